/*
 * Measures letters in ems and draws them as white bitmaps grown by an outline, through SDL_ttf.
 * Typeface keeps the opened fonts in order of preference and hands each letter to the first that
 * has it, or to the first of all when none does. Measuring and drawing switch the size and stroke
 * of the same TTF_Font, which empties its cache, so advances are measured once for each pair of
 * letters and kept.
 */
#include "platform/graphics/Typeface.h"

#include "engine/core/Log.h"
#include "platform/StartupError.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace lapfield {
namespace {

struct FontFile {
    const char* path;
    const char* package; ///< Debian's, which installs it.

    /// Added to every side of a stroke, in ems: neither font is as heavy as the sprites' outlines.
    float extraWeight;
};

constexpr FontFile FONT_FILES[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand", 0.017f},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.012f}};

/// Widths come in whole pixels, so they are measured on very large letters.
constexpr int MEASURING_SIZE = 1000;

// The offsets move with the cut corner: with a top of 80 and the first ink in row 5, the new top
// is 75, as rows count down and top counts up. Without ink the limits stay crossed, and the size
// is clamped to zero.
GlyphBitmap CutToInk(const GlyphBitmap& glyph) {
    const Bitmap& bitmap = glyph.bitmap;
    int left = bitmap.width;
    int top = bitmap.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.Sample(x, y)[3] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {bitmap.Cut(left, top, std::max(right - left, 0), std::max(bottom - top, 0)), glyph.left + left,
            glyph.top - top};
}

} // namespace

class Typeface::Font {
public:
    Font(TTF_Font* font, const FontFile& file) : font_(font), file_(file), extraWeight_(file.extraWeight) {
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Font() { TTF_CloseFont(font_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] const FontFile& File() const { return file_; }

    [[nodiscard]] bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(font_, letter) != 0; }

    float Advance(char32_t letter, char32_t next) {
        Select(MEASURING_SIZE, 0);
        int advance = 0;
        TTF_GlyphMetrics32(font_, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        // Kerning shows only in shaped text. An "f" would be shaped into a ligature with what follows.
        if (letter < 0x7F && letter != U'f' && next > U' ' && next < 0x7F) {
            const std::string rest{static_cast<char>(next), 'H'};
            // The space before and the H after stand in both texts, so the difference is the
            // letter's advance with its kerning: for A before V, the width of " AVH" less that of
            // " VH". Both characters are below 0x7F, so each is one byte of UTF-8.
            advance = Width(' ' + (static_cast<char>(letter) + rest)) - Width(' ' + rest);
        }
        return static_cast<float>(advance) / MEASURING_SIZE + 1.5f * extraWeight_;
    }

    std::optional<GlyphBitmap> Rasterise(char32_t letter, int pixelsPerEm, float outlineEms) {
        const std::optional<Bitmap> plain = Render(letter, pixelsPerEm, 0);
        int minX = 0;
        int maxY = 0;
        // The metrics and the ascent are read while the font is still at stroke 0 from the render
        // above, before the outlines below change its state.
        if (!plain || TTF_GlyphMetrics32(font_, letter, &minX, nullptr, nullptr, &maxY, nullptr) != 0)
            return std::nullopt;
        const int baseline = std::max(TTF_FontAscent(font_), maxY);

        // Strokes come in whole pixels and are hollow: two are blended, and the plain letter fills them.
        const float growth = (extraWeight_ + outlineEms) * static_cast<float>(pixelsPerEm);
        // At 40 pixels per em, 0.017 + 0.05 ems make a growth of 2.68: strokes of 2 and 3 pixels
        // are rendered, and the thicker one weighs 0.68. Below one pixel the plain letter stands
        // in for the thinner stroke.
        const int inner = static_cast<int>(growth);
        const int outer = inner + 1;
        const std::optional<Bitmap> thin = inner == 0 ? plain : Render(letter, pixelsPerEm, inner);
        const std::optional<Bitmap> thick = Render(letter, pixelsPerEm, outer);
        if (!thin || !thick)
            return std::nullopt;
        Bitmap grown(thick->width, thick->height);
        for (int y = 0; y < grown.height; ++y) {
            for (int x = 0; x < grown.width; ++x) {
                // The thick bitmap sets the frame. The plain letter sits `outer` pixels further in
                // and the thin one a single pixel, so the edges ask Sample for points outside
                // those bitmaps.
                const int body = plain->Sample(x - outer, y - outer)[3];
                const int low = std::max<int>(body, thin->Sample(x - 1, y - 1)[3]);
                const int high = std::max<int>(body, thick->Sample(x, y)[3]);
                grown.At(x, y).fill(static_cast<std::uint8_t>(std::lerp(low, high, growth - std::floor(growth))));
            }
        }
        // The bitmap starts at the pen, or at minX when the letter reaches left of it, less the
        // stroke: with an outer of 3, a minX of -2 gives -5, and one of 4 gives -3.
        return CutToInk({std::move(grown), std::min(minX, 0) - outer, baseline + outer});
    }

private:
    /// Either change empties the font's own cache.
    void Select(int size, int stroke) {
        if (std::exchange(size_, size) != size)
            TTF_SetFontSize(font_, size);
        if (TTF_GetFontOutline(font_) != stroke)
            TTF_SetFontOutline(font_, stroke);
    }

    [[nodiscard]] int Width(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(font_, text.c_str(), &width, nullptr);
        return width;
    }

    std::optional<Bitmap> Render(char32_t letter, int size, int stroke) {
        Select(size, stroke);
        return Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font_, letter, {255, 255, 255, 255}));
    }

    TTF_Font* font_;
    const FontFile& file_;
    float extraWeight_;
    // Must match the size the font was opened at, since Select skips TTF_SetFontSize when the size
    // seems unchanged.
    int size_ = MEASURING_SIZE;
};

Typeface::Typeface(Unopened) {
    TTF_Init();
}

// Once the delegated constructor is done the object counts as constructed, so a StartupError
// thrown here still runs the destructor, and TTF_Quit answers TTF_Init.
Typeface::Typeface() : Typeface(Unopened{}) {
    std::vector<std::string> missing;
    for (const FontFile& file : FONT_FILES) {
        if (TTF_Font* font = TTF_OpenFont(file.path, MEASURING_SIZE)) {
            fonts_.push_back(std::make_unique<Font>(font, file));
            continue;
        }
        Log::Error("Cannot open the font {} of the package {}: {}", file.path, file.package, TTF_GetError());
        missing.push_back(fmt::format("{} (of the package {})", file.path, file.package));
    }
    if (fonts_.empty())
        throw StartupError(fmt::format("Lapfield needs its fonts, and found none of {}. Install one of those packages.",
                                       fmt::join(missing, " or ")));
}

std::unique_ptr<Typeface> Typeface::Twin() const {
    std::unique_ptr<Typeface> twin(new Typeface(Unopened{}));
    for (const auto& font : fonts_) {
        TTF_Font* opened = TTF_OpenFont(font->File().path, MEASURING_SIZE);
        // A twin short of one font could draw a letter from another font than this one does, so it
        // is all or nothing.
        if (!opened)
            return nullptr;
        twin->fonts_.push_back(std::make_unique<Font>(opened, font->File()));
    }
    return twin;
}

Typeface::~Typeface() {
    // The fonts must be closed while the library is still up, hence before TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

float Typeface::Advance(char32_t letter, char32_t next) {
    const auto [entry, isNew] = advances_.try_emplace({letter, next});
    if (isNew)
        entry->second = FontFor(letter).Advance(letter, next);
    return entry->second;
}

std::optional<GlyphBitmap> Typeface::Rasterise(char32_t letter, int pixelsPerEm, float outlineEms) {
    std::optional<GlyphBitmap> glyph = FontFor(letter).Rasterise(letter, pixelsPerEm, outlineEms);
    return glyph && !glyph->bitmap.pixels.empty() ? std::move(glyph) : std::nullopt;
}

Typeface::Font& Typeface::FontFor(char32_t letter) const {
    const auto found = std::ranges::find_if(fonts_, [letter](const auto& font) { return font->Has(letter); });
    return found == fonts_.end() ? *fonts_.front() : **found;
}

} // namespace lapfield
