// lapfield_icons: draws the game's icon at the sizes that desktops look for.
// lapfield_icons SVG FOLDER NAME SIZE... writes FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Succeeds only if the picture came out at exactly size by size pixels. A size word that is no
// number arrives here as 0, which no loaded surface matches, so it fails too.
bool Draw(const char* svg, int size, const std::filesystem::path& png) {
    SDL_RWops* source = SDL_RWFromFile(svg, "rb");
    if (!source)
        return false;
    const SurfacePtr icon(IMG_LoadSizedSVG_RW(source, size, size), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here whether or not the drawing loaded.
    SDL_RWclose(source);
    // The error is not looked at: without its folder the picture cannot be saved, and that gives
    // false below.
    std::error_code error;
    std::filesystem::create_directories(png.parent_path(), error);
    return icon && icon->w == size && icon->h == size && IMG_SavePNG(icon.get(), png.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SVG FOLDER NAME SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    // The first failure ends the run, and icons already written stay.
    for (int size = 4; size < argc; ++size) {
        const int pixels = std::atoi(argv[size]);
        const std::string folder = std::to_string(pixels) + "x" + std::to_string(pixels);
        const std::filesystem::path png =
            std::filesystem::path(argv[2]) / folder / "apps" / (std::string(argv[3]) + ".png");
        if (!Draw(argv[1], pixels, png)) {
            std::fprintf(stderr, "%s: cannot draw %s: %s\n", argv[0], png.c_str(), SDL_GetError());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
