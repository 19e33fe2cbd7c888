/*
 * Lays out short texts with a fake atlas and checks line breaks, shrinking and inline tags. LayOut
 * builds a layout in a rectangle centred on the origin, and Lines turns its items into a string
 * that is easy to compare. With this atlas letters and spaces are half the font size wide, which
 * is 10 at the size of 20 used here.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Sprite.h"
#include "support/FakeAtlas.h"

#include <gtest/gtest.h>

namespace lapfield {
namespace {

// The atlas lives only for this call, so a layout must not turn to it later. The sprites belong to
// the caller and have to outlive the layout.
TextLayout LayOut(std::string text, Vec2 size, bool wrap, std::vector<const Sprite*> sprites = {}) {
    FakeAtlas atlas;
    const TextStyle style{.fontSize = 20.0f, .wrap = wrap, .sprites = std::move(sprites)};
    return {std::move(text), style, {-size * 0.5f, size * 0.5f}, atlas};
}

/// The letters without their spaces; a bar where a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.Items().size(); ++i) {
        // Y points up, so a new line shows as a pen that is lower than the one before.
        if (i > 0 && layout.Items()[i].pen.y < layout.Items()[i - 1].pen.y)
            lines += U'|';
        lines += layout.Items()[i].sprite ? U'@' : layout.Items()[i].letter;
    }
    return lines;
}

TEST(TextLayoutTest, BreaksWhereEachLanguageAllows) {
    // Five letters of 10 fit into the width of 52. The full stop may not begin a line and pulls
    // the character before it down, Korean breaks at the space and not inside a word, and a long
    // word stays whole. A cut-off sequence and an invalid byte become one question mark each.
    const std::pair<const char*, std::u32string> cases[] = {
        {"ab cd ef", U"abcd|ef"},
        {"a\nb", U"a|b"},
        {"一二三四五六七", U"一二三四五|六七"},
        {"一二三四五。六", U"一二三四|五。六"},
        {"가나다 라마바", U"가나다|라마바"},
        {"abcdefghij", U"abcdefghij"},
        {"a\xE4\xB8 \xFF", U"a??"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(LayOut(text, {52.0f, 200.0f}, true)), lines) << text;
}

TEST(TextLayoutTest, ShrinksOnlyAsFarAsItsRectangleDemands) {
    EXPECT_FLOAT_EQ(LayOut("abcd", {100.0f, 40.0f}, false).FontSize(), 20.0f);
    EXPECT_FLOAT_EQ(LayOut("abcd", {20.0f, 40.0f}, false).FontSize(), 10.0f);
    EXPECT_FLOAT_EQ(LayOut("abcd", {100.0f, 12.0f}, false).FontSize(), 12.0f);
    // An empty rectangle puts no limit on the size, so the text is not shrunk to nothing.
    EXPECT_FLOAT_EQ(LayOut("abcd", {0.0f, 0.0f}, true).FontSize(), 20.0f);

    const TextLayout wrapped = LayOut("aaa bbb ccc ddd", {50.0f, 44.0f}, true);
    EXPECT_EQ(Lines(wrapped), U"aaabbb|cccddd");
    // Two words and their space are 3.5 times the font size wide, so they share a line of 50 from
    // about 14.3 downwards.
    EXPECT_NEAR(wrapped.FontSize(), 14.0f, 0.3f);
    // The line is centred: half of those 3.5 lies left of the origin.
    EXPECT_FLOAT_EQ(wrapped.Items().front().pen.x, -1.75f * wrapped.FontSize());
}

TEST(TextLayoutTest, ReadsSpritesAndNestedColours) {
    const Sprite coin;
    // A closing tag without an opening one and a sprite number beyond the list leave no item.
    // Colours work with or without the hash sign, and a "<" that opens no tag stays text.
    const TextLayout layout = LayOut("</color><sprite=0><sprite=7><color=#FF0000>a<color=00FF00>b</color>c</color>1<2",
                                     {500.0f, 40.0f}, false, {&coin});
    ASSERT_EQ(Lines(layout), U"@abc1<2");
    EXPECT_EQ(layout.Items()[2].color, Color::FromHex("00FF00"));
    // Closing the inner colour brings back the outer one, and after the outer one closes no colour
    // is set.
    EXPECT_EQ(layout.Items()[3].color, Color::FromHex("FF0000"));
    EXPECT_EQ(layout.Items()[4].color, std::nullopt);
}

} // namespace
} // namespace lapfield
