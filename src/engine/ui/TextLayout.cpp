/*
 * The constructor does all the work: it reads the text into items, measures them, searches for a
 * font size at which the broken lines fit, and then places each item. Widths stay in ems until the
 * placing, so trying another size takes new line breaks but no new measuring. Lines refer to items
 * by index, so the list must not change between breaking and placing.
 */
#include "engine/ui/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <bit>

namespace lapfield {
namespace {

// In ems. A line is centred on the middle of its capitals and digits, which is that of Chinese and Korean too.
constexpr float LINE_PITCH = 1.22f;
constexpr float LINE_MIDDLE = 0.35f;
constexpr float SPRITE_HEIGHT = 1.15f;
constexpr float SPRITE_GAP = 0.06f;

constexpr float SHRINK_STEP = 0.96f;
constexpr int MAX_SHRINK_STEPS = 60;
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

constexpr char32_t REPLACEMENT = U'?';
constexpr std::u32string_view NEVER_FIRST = U"，。、！？：；）」』》】…”,.!?:;)%";
constexpr std::u32string_view NEVER_LAST = U"（「『《【“(";

/// Takes one letter off the front of UTF-8 text.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE4 is 11100100, so three bytes. None
    // means plain ASCII, and a single one is a continuation byte without a start. The text must
    // not be empty here.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT;
    char32_t letter = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next letter, so one broken
        // sequence does not swallow what follows it.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return REPLACEMENT;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

/// Takes a tag that starts with `opening` off the front, and gives the rest of its inside.
std::optional<std::string_view> TakeTag(std::string_view& text, std::string_view opening) {
    // Without a closing bracket nothing is taken, and the caller goes on to read the tag as plain
    // letters.
    const std::size_t end = text.starts_with(opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = text.substr(opening.size(), end - opening.size());
    text.remove_prefix(end + 1);
    return value;
}

/// Chinese breaks between any two letters. Korean has spaces, and breaks there.
bool IsIdeograph(char32_t letter) {
    return (letter >= 0x3000 && letter <= 0x9FFF) || (letter >= 0xFF00 && letter <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so spaces stay at the end of their line: "a b" can break only
    // before the b.
    if (after == U' ' || NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos)
        return false;
    return before == U' ' || IsIdeograph(before) || IsIdeograph(after);
}

float BlockHeight(std::size_t lineCount) {
    // The first line counts one em and each further one a pitch, so three lines take 3.44 ems. The
    // count must be at least 1, which BreakLines ensures.
    return 1.0f + static_cast<float>(lineCount - 1) * LINE_PITCH;
}

} // namespace

TextLayout::TextLayout(std::string text, TextStyle style, const Rect& rect, Atlas& atlas)
    : text_(std::move(text)), style_(std::move(style)), rect_(rect), fontSize_(style_.fontSize) {
    // Written as a negation so that NaN stops here too. The layout then has no items, and nothing
    // is divided by the size.
    if (!(fontSize_ > 0.0f))
        return;
    ReadItems();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.sprite)
            item.advance = SpriteBox(*item.sprite).max.x + SPRITE_GAP;
        else if (item.letter != U'\n')
            item.advance = atlas.Advance(item.letter, i + 1 < items_.size() ? items_[i + 1].letter : 0);
    }
    Place(ShrinkToFit());
    // Blanks and line breaks have done their part by now. Removing them before Place would shift
    // the indices in the lines.
    std::erase_if(items_, [](const Item& item) { return !item.sprite && item.letter <= U' '; });
}

Rect TextLayout::SpriteBox(const Sprite& sprite) {
    // The box runs from 0.225 em below the baseline to 0.925 above it, around the middle of the
    // line. A sprite twice as wide as high becomes 2.3 ems wide.
    const Vec2 corner(SPRITE_GAP, LINE_MIDDLE - SPRITE_HEIGHT * 0.5f);
    return {corner, corner + sprite.size * (SPRITE_HEIGHT / sprite.size.y)};
}

void TextLayout::ReadItems() {
    // A stack of open colours whose bottom entry, no colour, is never removed, so back() is valid
    // even after a surplus closing tag.
    std::vector<std::optional<Color>> colors(1);
    for (std::string_view rest = text_; !rest.empty();) {
        if (const auto number = TakeTag(rest, "<sprite=")) {
            // A missing or negative number turns into a huge index and fails the bounds check. The
            // tag is used up all the same.
            const auto index = static_cast<std::size_t>(ParseNumber<int>(*number).value_or(-1));
            if (index < style_.sprites.size() && style_.sprites[index])
                items_.push_back({0, style_.sprites[index], std::nullopt});
        } else if (const auto hex = TakeTag(rest, "<color=")) {
            colors.push_back(Color::FromHex(hex->substr(hex->starts_with('#') ? 1 : 0)));
        } else if (TakeTag(rest, "</color")) {
            colors.resize(std::max<std::size_t>(colors.size() - 1, 1));
        } else if (const char32_t letter = TakeLetter(rest); letter >= U' ' || letter == U'\n') {
            items_.push_back({letter, nullptr, colors.back()});
        }
    }
}

// Fills each line as far as it goes. On overflow it returns to the last permitted break and reads
// the items after it again. A word with no break inside stays whole, however wide, and is left to
// the shrinking.
std::vector<TextLayout::Line> TextLayout::BreakLines(float widthEms) const {
    std::vector<Line> lines;
    Line line;
    float pen = 0.0f;
    std::optional<Line> upToBreak;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const char32_t letter = items_[i].letter;
        // Without the first test a break could fall before a line's first item, giving an empty
        // line and the same start again without end.
        if (i > line.first && MayBreakBetween(items_[i - 1].letter, letter))
            upToBreak = line;
        pen += items_[i].advance;
        line.end = i + 1;
        // Spaces at the end do not count, so they neither cause an overflow nor push centred text
        // aside.
        if (letter != U' ' && letter != U'\n')
            line.width = pen;
        if (const bool overflows = line.width > widthEms && upToBreak; overflows || letter == U'\n') {
            const std::size_t next = lines.emplace_back(overflows ? *upToBreak : line).end;
            line = {next, next, 0.0f};
            pen = 0.0f;
            upToBreak.reset();
            // The loop's increment then lands on the first item of the new line.
            i = next - 1;
        }
    }
    // Added even when empty, so there is at least one line, and a final line break adds to the
    // height.
    lines.push_back(line);
    return lines;
}

float TextLayout::OutlineEms() const {
    return style_.outlineWidth / style_.fontSize;
}

float TextLayout::LargestSizeFor(const std::vector<Line>& lines) const {
    Vec2 ems(0.0f, BlockHeight(lines.size()));
    for (const Line& line : lines)
        ems.x = std::max(ems.x, line.width + 2.0f * OutlineEms());
    float size = style_.fontSize;
    // The second axis starts from the size the first one left, so the tighter limit wins. At size
    // 30, 12 ems in a width of 300 give 25.
    for (int axis = 0; axis < 2; ++axis) {
        if (const float room = rect_.Size()[axis]; room > 0.0f && ems[axis] * size > room)
            size = room / ems[axis];
    }
    return size;
}

// Without wrapping the breaks do not depend on the size, so one pass is exact. With it, a smaller
// size puts more ems on a line: a width of 300 holds 10 ems at size 30 and about 10.4 at 28.8. So
// the lines are broken again at each try. After the last step, the size that fits the lines at
// hand is taken.
std::vector<TextLayout::Line> TextLayout::ShrinkToFit() {
    const bool wraps = style_.wrap && rect_.Size().x > 0.0f;
    for (int step = 0;; ++step, fontSize_ *= SHRINK_STEP) {
        std::vector<Line> lines = BreakLines(wraps ? rect_.Size().x / fontSize_ - 2.0f * OutlineEms() : UNLIMITED);
        const float largest = LargestSizeFor(lines);
        if (!wraps || largest >= fontSize_ || step == MAX_SHRINK_STEPS) {
            fontSize_ = largest;
            return lines;
        }
    }
}

void TextLayout::Place(const std::vector<Line>& lines) {
    // Both enumerations run start, middle, end.
    const float across = static_cast<float>(style_.align) * 0.5f;
    const float down = static_cast<float>(style_.verticalAlign) * 0.5f;
    const float outline = OutlineEms() * fontSize_;
    const float top = rect_.max.y - (rect_.Size().y - BlockHeight(lines.size()) * fontSize_) * down;
    // The first line's middle is half an em below the top, and its baseline 0.35 em below that: 17
    // units at size 20.
    Vec2 pen(0.0f, top - (0.5f + LINE_MIDDLE) * fontSize_);
    for (const Line& line : lines) {
        // The outline is kept free at both sides. In an empty rectangle the spare width is
        // negative, and centred text spreads evenly about the point.
        pen.x = rect_.min.x + outline + (rect_.Size().x - 2.0f * outline - line.width * fontSize_) * across;
        for (std::size_t i = line.first; i < line.end; ++i) {
            items_[i].pen = pen;
            pen.x += items_[i].advance * fontSize_;
        }
        pen.y -= LINE_PITCH * fontSize_;
    }
}

} // namespace lapfield
