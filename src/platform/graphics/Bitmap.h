// Pixels in memory, and their way to and from SDL's surfaces.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace lapfield {

/// Red, green, blue and alpha; premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

struct Bitmap {
    Bitmap(int pixelsWide, int pixelsHigh);

    /// Frees the surface. Nothing for a null one.
    [[nodiscard]] static std::optional<Bitmap> FromSurface(SDL_Surface* surface);

    /// The height follows from the drawing's proportions. Nothing when it cannot be read.
    [[nodiscard]] static std::optional<Bitmap> FromSvg(const std::string& svg, int pixelsWide);

    /// Without alpha. A failure is logged.
    [[nodiscard]] bool SavePng(const std::string& path) const;

    /// From the top left.
    [[nodiscard]] Pixel& At(int x, int y) { return pixels[y * width + x]; }

    /// Clear outside the bitmap.
    [[nodiscard]] Pixel Sample(int x, int y) const;

    /// A part of the bitmap, which may reach beyond its edges.
    [[nodiscard]] Bitmap Cut(int left, int top, int pixelsWide, int pixelsHigh) const;

    /// OpenGL counts rows from the bottom.
    void TurnUpsideDown();

    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace lapfield
