/*
 * Checks how text is split, wrapped, aligned and finally drawn, using DejaVu and Noto fonts
 * installed on the machine. A test fills in a TextStyle and a TextBox, passes them to layoutText
 * and examines the returned lines and overall size; the outline and missing-font tests carry the
 * layout on into rasterizeText. Glyph sizes come from the installed font, so layouts are compared
 * with each other where exact widths matter. The fixture destroys the font cache before and after
 * each test, so fonts are opened afresh.
 */
#include <gtest/gtest.h>

#include "platform/media/TextLayout.h"
#include "platform/media/TextRasterizer.h"
#include "tests/platform/media/TextTestSupport.h"

using namespace engine;
using texttest::TextTest;

namespace {
TextStyle dejavu(float size = 20) {
    TextStyle style;
    style.fontName = "DejaVuSans.ttf";
    style.fontSize = size;
    return style;
}

std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const TextLine& line : layout.lines) texts.push_back(line.text);
    return texts;
}
}  // namespace

using TextLayoutTest = TextTest;

TEST_F(TextLayoutTest, LineBreaksSplitLinesAndStackThem) {
    TextLayout one = layoutText("Hello", dejavu(), {});
    TextLayout two = layoutText("Hello\nWorld", dejavu(), {});
    TextLayout crlf = layoutText("Hello\r\nWorld", dejavu(), {});
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(lineTexts(two), (std::vector<std::string>{"Hello", "World"}));
    EXPECT_EQ(lineTexts(crlf), lineTexts(two));
    // Line positions grow downwards, so the second line has the larger y.
    EXPECT_GT(two.lines[1].y, two.lines[0].y);
    EXPECT_GT(two.height, one.height);
    // Two breaks in a row keep the empty line between them: "a", "" and "b" make three. Empty text
    // is different and gives no line at all, with zero size.
    EXPECT_EQ(layoutText("a\n\nb", dejavu(), {}).lines.size(), 3u);
    TextLayout empty = layoutText("", dejavu(), {});
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
}

TEST_F(TextLayoutTest, WrappingKeepsEveryLineWithinTheWidth) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"words", "the quick brown fox jumps over the lazy dog again and again"},
        {"one long word", "Supercalifragilisticexpialidocious"},
        {"korean without spaces", "생명의나무가자라고동물들이모여듭니다"},
        {"japanese without spaces", "どうぶつたちがあつまってきました"},
        {"mixed", "Lv.10 생명의 나무 tree of life"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextBox box;
        box.maxLineWidth = 120;
        TextLayout wrapped = layoutText(c.text, dejavu(), box);
        TextLayout single = layoutText(c.text, dejavu(), {});
        ASSERT_EQ(single.lines.size(), 1u);
        // Each sample must be wider than the limit when unwrapped, or the case would prove nothing
        // about wrapping.
        ASSERT_GT(single.width, 120);
        EXPECT_GT(wrapped.lines.size(), 1u);
        EXPECT_LE(wrapped.width, 120);
        std::string joined;
        for (const TextLine& line : wrapped.lines) {
            EXPECT_LE(line.width, 120);
            EXPECT_FALSE(line.text.empty());
            EXPECT_NE(line.text.front(), ' ');
            EXPECT_NE(line.text.back(), ' ');
            joined += line.text;
        }
        // Spaces are removed from both sides before comparing, so this covers the presence and
        // order of all other bytes but not the spacing inside a line.
        std::string compact = c.text;
        std::erase(compact, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, compact);  // nothing but the spaces at the breaks is lost
    }
}

TEST_F(TextLayoutTest, WordsMoveWholeAndLeadingSpacesStay) {
    TextBox box;
    // The limit is measured from the text itself plus 2, so "alpha beta" fits and "gamma" has to
    // move down, whatever the font's metrics are.
    box.maxLineWidth = static_cast<float>(layoutText("alpha beta", dejavu(), {}).width + 2);
    EXPECT_EQ(lineTexts(layoutText("alpha beta gamma", dejavu(), box)),
              (std::vector<std::string>{"alpha beta", "gamma"}));
    EXPECT_EQ(lineTexts(layoutText("  alpha", dejavu(), box)), (std::vector<std::string>{"  alpha"}));
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    const std::string text = "wide line here\nab";
    auto narrowLine = [&](TextHAlignment h) {
        TextBox box;
        // Without dimensions the layout is as wide as its widest line, so only the short "ab" has
        // room to move.
        box.hAlign = h;
        return layoutText(text, dejavu(), box);
    };
    TextLayout left = narrowLine(TextHAlignment::LEFT);
    TextLayout centre = narrowLine(TextHAlignment::CENTER);
    TextLayout right = narrowLine(TextHAlignment::RIGHT);
    EXPECT_EQ(left.lines[0].x, 0);
    EXPECT_EQ(left.lines[1].x, 0);
    EXPECT_EQ(centre.lines[1].x, (centre.width - centre.lines[1].width) / 2);
    EXPECT_EQ(right.lines[1].x + right.lines[1].width, right.width);
    EXPECT_EQ(right.lines[0].x, 0);  // the widest line sets the width

    auto inBox = [&](TextVAlignment v) {
        TextBox box;
        // With fixed dimensions the layout reports the size of the box, 300 by 200, and not that
        // of the text.
        box.dimensions = Size(300, 200);
        box.vAlign = v;
        return layoutText("ab", dejavu(), box);
    };
    TextLayout top = inBox(TextVAlignment::TOP), middle = inBox(TextVAlignment::CENTER),
               bottom = inBox(TextVAlignment::BOTTOM);
    EXPECT_EQ(top.width, 300);
    EXPECT_EQ(top.height, 200);
    EXPECT_EQ(top.lines[0].y, 0);
    EXPECT_GT(middle.lines[0].y, top.lines[0].y);
    EXPECT_GT(bottom.lines[0].y, middle.lines[0].y);
    EXPECT_LT(bottom.lines[0].y, 200);
}

TEST_F(TextLayoutTest, TheOutlineWidensEverySideAndDrawsInItsColour) {
    TextStyle plain = dejavu(30);
    plain.textColor = Color4B(255, 255, 255, 255);
    TextStyle outlined = plain;
    outlined.outlineWidth = 4;
    outlined.outlineColor = Color4B(0, 0, 255, 255);
    TextLayout a = layoutText("Hi", plain, {}), b = layoutText("Hi", outlined, {});
    // An outline of 4 is added on both sides, 4 + 4 = 8, and the line starts at x 4 to leave room
    // for its left edge.
    EXPECT_EQ(b.width, a.width + 8);
    EXPECT_EQ(b.height, a.height + 8);
    EXPECT_EQ(b.lines[0].x, 4);

    RefPtr<Image> pixels = rasterizeText(b, outlined);
    ASSERT_EQ(pixels->getWidth(), b.width);
    ASSERT_EQ(pixels->getHeight(), b.height);
    int blue = 0, white = 0;
    for (size_t i = 0; i < pixels->getDataLen(); i += 4) {
        const std::uint8_t* p = pixels->getData() + i;
        // Blended edge pixels are skipped, so only nearly opaque ones count as outline or text
        // colour.
        if (p[3] < 250) continue;
        if (p[2] > 200 && p[0] < 50) ++blue;
        if (p[0] > 250 && p[1] > 250) ++white;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(white, 0);
    texttest::InkSpan ink = texttest::inkColumns(*pixels);
    texttest::InkSpan plainInk = texttest::inkColumns(*rasterizeText(a, plain));
    // Comparing last minus first ignores the shift of the outlined text and shows that ink really
    // fills the extra room.
    EXPECT_GT(ink.last - ink.first, plainInk.last - plainInk.first);
}

TEST_F(TextLayoutTest, WithoutAnyFontTheTextHasNoLines) {
    // Both fallbacks lead nowhere, so from here on only the font named by the style can supply
    // glyphs.
    FontCache::getInstance().setFallbackFonts("/nonexistent/a.ttf", "/nonexistent/b.ttc");
    TextLayout layout = layoutText("Hello", dejavu(), {});
    EXPECT_FALSE(layout.lines.empty());  // the named file is still there
    TextStyle missing = dejavu();
    missing.fontName = "GodoB.ttf";
    TextLayout none = layoutText("Hello", missing, {});
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(none.width, 0);
    // A layout without lines still gives an image object, an empty one, which is why the result
    // can be dereferenced directly.
    EXPECT_TRUE(rasterizeText(none, missing)->isEmpty());
}
