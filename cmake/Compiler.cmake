add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual)

# GCC 12 sees overlaps in plain string concatenation that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# The same seed must give the same game on every machine.
add_compile_options(-ffp-contract=off)

add_compile_definitions(GLM_ENABLE_EXPERIMENTAL)

if(LAPFIELD_SANITIZE)
    add_compile_options(-fsanitize=${LAPFIELD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LAPFIELD_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
