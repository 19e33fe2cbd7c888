/*
 * Turns an SVG file into a Sprite that holds the drawing's text and its measures, without
 * rendering anything. Load reads the text, ReadMeasures takes the attributes from the root tag and
 * checks them, and a sprite that fails the check is logged and dropped. Parse resolves a sprite's
 * name in a data value, and Look::Add feeds a sprite into a look.
 */
#include "engine/render/Sprite.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Drawable.h"

namespace lapfield {
namespace {

constexpr float MAX_SIZE = 8192.0f;

/// Empty when the document has no root element, or is cut short.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos || svg.find("</svg>", start) == std::string_view::npos)
        return {};
    // The closing tag found above ends in '>', so this search cannot fail. The '>' itself is left
    // out.
    return svg.substr(start, svg.find('>', start) - start);
}

/// The numbers of an attribute. A word that is no number counts as -1, which no size or border may be.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
    const std::vector<std::string_view> pieces = Split(tag, '"');
    std::vector<float> numbers;
    // Splitting at the quotes leaves names in the even pieces and values in the odd ones:
    // width="64" height="32" gives width=, 64, height=, 32.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const std::string_view before = pieces[i];
        // The whole word before the quote has to match, so stroke-width is not taken for width.
        if (before.substr(before.find_last_of(" \t\n") + 1) != std::string(attribute) + '=')
            continue;
        for (const std::string_view word : Split(pieces[i + 1], ' '))
            numbers.push_back(ParseNumber<float>(word).value_or(-1.0f));
    }
    return numbers;
}

bool ReadMeasures(Sprite& sprite) {
    const std::string_view tag = RootTag(sprite.svg);
    const std::vector<float> width = Numbers(tag, "width");
    const std::vector<float> height = Numbers(tag, "height");
    std::vector<float> border = Numbers(tag, "data-border");
    if (border.empty())
        border.resize(4);
    if (width.size() != 1 || height.size() != 1 || border.size() != 4)
        return false;
    sprite.size = {width[0], height[0]};
    sprite.isSoft = Numbers(tag, "data-soft") == std::vector{1.0f};
    // The attribute lists left, top, right, bottom: "4 8 6 12" gives a borderMin of (4, 12) and a
    // borderMax of (6, 8).
    sprite.borderMin = {border[0], border[3]};
    sprite.borderMax = {border[2], border[1]};
    const auto fits = [&sprite](int axis) {
        const float size = sprite.size[axis];
        const float low = sprite.borderMin[axis];
        const float high = sprite.borderMax[axis];
        return size >= 1.0f && size <= MAX_SIZE && low >= 0.0f && high >= 0.0f && low + high <= size;
    };
    return fits(0) && fits(1);
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, std::string_view path) {
    std::optional<std::string> svg = assets.ReadText(std::string(path) + ".svg");
    if (!svg)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path.substr(path.rfind('/') + 1);
    sprite->svg = std::move(*svg);
    sprite->digest = StringHash()(sprite->svg);
    if (ReadMeasures(*sprite))
        return sprite;
    Log::Error("{}.svg: expected a whole <svg> element with a width, a height and a border that fits them", path);
    return nullptr;
}

bool Parse(const Data& data, const Sprite*& out) {
    const bool none = data.text == "none";
    const Sprite* sprite = none ? nullptr : Engine::Get().GetAssets().Get<Sprite>("Atlas/UI/" + data.text);
    if (!none && !sprite) {
        data.Report("there is no sprite \"" + data.text + "\"");
        return false;
    }
    // "none" gets here with null and succeeds; an unknown name has returned above and left `out`
    // as it was.
    out = sprite;
    return true;
}

void Look::Add(const Sprite* sprite) {
    Add(reinterpret_cast<std::uintptr_t>(sprite));
    if (!sprite)
        return;
    // With the contents added, a sprite that changes at the same address still changes the look.
    Add(sprite->digest);
    Add(sprite->size);
    Add(sprite->borderMin);
    Add(sprite->borderMax);
    Add(sprite->isSoft);
}

} // namespace lapfield
