add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)

# Each compiler is given only the warnings it knows, for warnings are errors. A local that hides another is caught by
# both; Clang's -Wshadow also catches one that hides a member or a variable of the namespace.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow>)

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
