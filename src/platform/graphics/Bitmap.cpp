/*
 * Converts between SDL surfaces and a tightly packed array of premultiplied RGBA pixels, and cuts
 * and flips that array. Loading an SVG ends in FromSurface, which takes over the surface and
 * multiplies the colours by alpha.
 */
#include "platform/graphics/Bitmap.h"

#include "engine/core/Log.h"

#include <SDL_image.h>

#include <memory>

namespace lapfield {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

} // namespace

Bitmap::Bitmap(int pixelsWide, int pixelsHigh)
    : width(pixelsWide), height(pixelsHigh), pixels(static_cast<std::size_t>(pixelsWide) * pixelsHigh) {}

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
    // Owned from the first line, so that a failed conversion frees it too.
    const SurfacePtr owned(surface);
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4) != 0)
        return std::nullopt;
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to nearest: 200 at alpha 130 gives 26127 / 255 = 102, where plain
        // division gives 101. Alpha itself stays as it is.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(const std::string& svg, int pixelsWide) {
    // The stream reads the string in place, so it is closed before `svg` can go away. A null
    // surface from a drawing that fails to load passes on to FromSurface.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source)
        return std::nullopt;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, pixelsWide, 0);
    SDL_RWclose(source);
    return FromSurface(surface);
}

bool Bitmap::SavePng(const std::string& path) const {
    // Premultiplied colours are written as they are, so translucent parts look as if laid over
    // black. SDL may pad the rows of the surface, hence its own pitch for the target.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    const bool saved = surface &&
                       SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4,
                                         SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
                       IMG_SavePNG(surface.get(), path.c_str()) == 0;
    if (!saved)
        Log::Error("Cannot write {}: {}", path, SDL_GetError());
    return saved;
}

Pixel Bitmap::Sample(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : Pixel{};
}

// With `left` at -2, the first two columns come out clear.
Bitmap Bitmap::Cut(int left, int top, int pixelsWide, int pixelsHigh) const {
    Bitmap part(pixelsWide, pixelsHigh);
    for (int y = 0; y < pixelsHigh; ++y) {
        for (int x = 0; x < pixelsWide; ++x)
            part.At(x, y) = Sample(left + x, top + y);
    }
    return part;
}

void Bitmap::TurnUpsideDown() {
    // Half the rows suffice, as each swap settles two: of 5 rows, 0 and 1 trade with 4 and 3, and
    // 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

} // namespace lapfield
