// The game's lettering: a rounded Latin font, with a second one behind it for Chinese and Korean.
#pragma once

#include "platform/graphics/Bitmap.h"

#include <map>
#include <memory>

namespace lapfield {

/// A white letter, cut to its ink.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0; ///< Pixels right of the pen.
    int top = 0;  ///< Pixels above the baseline.
};

class Typeface {
public:
    /// A font that cannot be opened is logged, and a StartupError thrown where none opens.
    Typeface();
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// The same fonts opened again, for another thread: a font serves one at a time. Null when one will not open.
    [[nodiscard]] std::unique_ptr<Typeface> Twin() const;

    /// As Atlas::Advance.
    [[nodiscard]] float Advance(char32_t letter, char32_t next);

    /// The letter, grown on every side by the outline. Nothing for one without ink.
    [[nodiscard]] std::optional<GlyphBitmap> Rasterise(char32_t letter, int pixelsPerEm, float outlineEms);

private:
    class Font;
    struct Unopened {};

    explicit Typeface(Unopened);

    [[nodiscard]] Font& FontFor(char32_t letter) const;

    std::vector<std::unique_ptr<Font>> fonts_;
    std::map<std::pair<char32_t, char32_t>, float> advances_;
};

} // namespace lapfield
