// Where the letters and sprites of a text go in a rectangle, and how large they can be there.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace lapfield {

class Atlas;

class TextLayout {
public:
    struct Item {
        char32_t letter = 0; ///< 0 for a sprite.
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
        float advance = 0.0f; ///< Ems.
        Vec2 pen{0.0f};       ///< On the baseline.
    };

    /// An empty rectangle sets no limit.
    TextLayout(std::string text, TextStyle style, const Rect& rect, Atlas& atlas);

    [[nodiscard]] bool IsFor(const std::string& text, const TextStyle& style, const Rect& rect) const {
        return text == text_ && style == style_ && rect == rect_;
    }

    /// After shrinking.
    [[nodiscard]] float FontSize() const { return fontSize_; }
    [[nodiscard]] const std::vector<Item>& Items() const { return items_; }

    /// Where a sprite is drawn, in ems from its pen.
    [[nodiscard]] static Rect SpriteBox(const Sprite& sprite);

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0.0f; ///< Ems.
    };

    void ReadItems();
    [[nodiscard]] std::vector<Line> BreakLines(float widthEms) const;
    [[nodiscard]] float OutlineEms() const;
    [[nodiscard]] float LargestSizeFor(const std::vector<Line>& lines) const;
    [[nodiscard]] std::vector<Line> ShrinkToFit();
    void Place(const std::vector<Line>& lines);

    std::string text_;
    TextStyle style_;
    Rect rect_;
    float fontSize_;
    std::vector<Item> items_;
};

} // namespace lapfield
