// A label that shrinks until it fits its object's rectangle. It understands <sprite=N> and <color=#RRGGBB>...</color>.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

#include <string>
#include <vector>

namespace lapfield {

struct Sprite;
class TextLayout;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

/// What decides where the letters go.
struct TextStyle {
    float fontSize = 30.0f; ///< Before shrinking.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    bool wrap = false;
    float outlineWidth = 0.0f; ///< Shrinks with the letters.
    std::vector<const Sprite*> sprites;

    bool operator==(const TextStyle&) const = default;
};

class Text : public Drawable {
public:
    /// Cheap: the text is laid out when it is drawn.
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] const std::string& GetText() const { return text_; }

    void Draw(Painter& painter) override;
    [[nodiscard]] bool Describe(Look& look) const override;

    Color color;
    Color outlineColor{0.169f, 0.227f, 0.333f};
    TextStyle style;

protected:
    /// A subclass that reads more fields calls this first.
    void Load(Fields& fields) override;

private:
    std::string text_;
    std::shared_ptr<const TextLayout> layout_;
};

} // namespace lapfield
