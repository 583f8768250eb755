/*
 * Checks how a label measures, wraps, aligns, colours and draws its text. Size and line layout are
 * current as soon as a setter returns, whereas pixels are redrawn only when getTexture is called
 * after a change that shows in them. The texture's version number counts those redraws, so tests
 * call getTexture first and then compare versions. The node's colour and opacity stay out of the
 * pixels and tint the quad when the scene is visited.
 */
#include <gtest/gtest.h>

#include "platform/scene/Label.h"
#include "tests/platform/media/TextTestSupport.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/scene/TriangleArea.h"

using namespace engine;
using texttest::TextTest;

namespace {
// The face that Korean and Japanese text must resolve to. The comparison is by path, so that test
// needs the font at this place.
const std::string NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
}

using LabelTest = TextTest;

TEST_F(LabelTest, ContentSizeFollowsTheTextAtOnce) {
    Label* label = Label::createWithTTF("a", "DejaVuSans.ttf", 25);
    Size one = label->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    label->setString("aaaaaa");
    // Six letters should be about six times as wide as one; asking only for more than three times
    // leaves room for rounding and side space.
    EXPECT_GT(label->getContentSize().width, one.width * 3);
    EXPECT_EQ(label->getContentSize().height, one.height);
    label->setString("a");
    // Going back to the first text gives exactly the first size, so nothing of the longer text
    // lingers in the measurement.
    EXPECT_EQ(label->getContentSize(), one);
    // Empty text has no height either, not the height of one blank line.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
}

TEST_F(LabelTest, LineBreaksAndWrappingMakeLines) {
    Label* label = Label::createWithTTF("first line", "DejaVuSans.ttf", 25);
    Size single = label->getContentSize();
    label->setString("first line\nsecond");
    EXPECT_EQ(label->getStringNumLines(), 2);
    // The widest line sets the width, and here that is still the first one.
    EXPECT_EQ(label->getContentSize().width, single.width);
    EXPECT_GT(label->getContentSize().height, single.height * 1.5f);

    label->setString("the quick brown fox jumps over the lazy dog");
    float unwrapped = label->getContentSize().width;
    // This is an upper limit: the label shrinks to its widest wrapped line, so the width may stay
    // below 150. Setting 0 removes the limit and gives back the single line.
    label->setMaxLineWidth(150);
    EXPECT_GT(label->getStringNumLines(), 2);
    EXPECT_LE(label->getContentSize().width, 150);
    EXPECT_GT(label->getContentSize().width, 0);
    label->setMaxLineWidth(0);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getContentSize().width, unwrapped);

    label->setWidth(150);  // a fixed width wraps too, and is the width
    EXPECT_GT(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize().width, 150);

    // The last argument acts as a maximum line width too, not as a fixed width, so the result may
    // be narrower than 120.
    Label* fromConfig = Label::createWithTTF(TTFConfig("DejaVuSans.ttf", 25), "the quick brown fox jumps over",
                                             TextHAlignment::CENTER, 120);
    EXPECT_GT(fromConfig->getStringNumLines(), 1);
    EXPECT_LE(fromConfig->getContentSize().width, 120);
    EXPECT_EQ(fromConfig->getHorizontalAlignment(), TextHAlignment::CENTER);
}

TEST_F(LabelTest, AlignmentShiftsTheShorterLine) {
    // The long first line sets the label's width, which leaves the short second line room to move.
    // Only 20 pixel rows from the second line's top are scanned, so ink of the first line does not
    // count.
    auto secondLineInk = [&](TextHAlignment alignment) {
        Label* label = Label::createWithTTF("a much wider line\nab", "DejaVuSans.ttf", 25);
        label->setHorizontalAlignment(alignment);
        const TextLine& second = label->getTextLayout().lines.at(1);
        return texttest::inkColumns(*label->getTexture(), second.y, second.y + 20);
    };
    texttest::InkSpan left = secondLineInk(TextHAlignment::LEFT);
    texttest::InkSpan centre = secondLineInk(TextHAlignment::CENTER);
    texttest::InkSpan right = secondLineInk(TextHAlignment::RIGHT);
    // A span whose first column is not past its last means ink was found; without ink the
    // comparisons below would say nothing.
    ASSERT_LE(left.first, left.last);
    EXPECT_LT(left.first, 5);
    // Centring moves the line by half of the free width and right alignment by all of it, so each
    // step must add a clear distance.
    EXPECT_GT(centre.first, left.first + 40);
    EXPECT_GT(right.first, centre.first + 40);

    Label* boxed = Label::createWithTTF("ab", "DejaVuSans.ttf", 25, Size(200, 120), TextHAlignment::LEFT,
                                        TextVAlignment::BOTTOM);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 120));
    // Taken before the alignment changes, since that lays the text out anew. Line positions count
    // downwards from the top of the box: 0 at the top, and past the middle of the 120 high box
    // when aligned to the bottom.
    int bottomY = boxed->getTextLayout().lines[0].y;
    boxed->setVerticalAlignment(TextVAlignment::TOP);
    EXPECT_EQ(boxed->getTextLayout().lines[0].y, 0);
    EXPECT_GT(bottomY, 60);
}

TEST_F(LabelTest, AMissingFontFallsBackOnceLoggedAndStillMeasures) {
    Label* wanted = Label::createWithTTF("Score 100", "GodoB.ttf", 25);
    Label* another = Label::createWithTTF("Score 100", "GodoB.ttf", 25);
    Label* fallback = Label::createWithTTF("Score 100", "DejaVuSans.ttf", 25);
    // Both labels ask for the same missing file before the count is taken, so a message per label
    // would give 2.
    EXPECT_EQ(countLogs("GodoB.ttf"), 1);
    EXPECT_EQ(wanted->getContentSize(), fallback->getContentSize());
    EXPECT_EQ(another->getContentSize(), fallback->getContentSize());
    EXPECT_EQ(wanted->getTTFConfig().fontFilePath, "GodoB.ttf");  // the name asked for is kept

    // A system font name ends up with the same measurements here, but without a log line.
    Label* system = Label::createWithSystemFont("Score 100", "Arial", 25);
    EXPECT_EQ(system->getContentSize(), fallback->getContentSize());
    EXPECT_TRUE(system->usesSystemFont());
    EXPECT_EQ(countLogs("Arial"), 0);
}

TEST_F(LabelTest, KoreanAndJapaneseTextMeasureWithTheCjkFallback) {
    struct Case {
        std::string text, font;
    };
    const Case cases[] = {
        {"생명의 나무", "GodoB.ttf"},
        {"どうぶつの森", "NotoSansCJKjp-Bold.otf"},
        {"나무 Lv.3", "DejaVuSans.ttf"},
        {"ありがとう", "Arial"},
    };
    // The third case names a font that does load but lacks Korean letters. The layout has one face
    // for the whole text, so its Latin part moves to the CJK face as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, c.font, 25);
        EXPECT_GT(label->getContentSize().width, 50);
        EXPECT_GT(label->getContentSize().height, 20);
        EXPECT_EQ(label->getTextLayout().face.path, NOTO);
        texttest::InkSpan ink = texttest::inkColumns(*label->getTexture());
        EXPECT_LE(ink.first, ink.last);  // glyphs, not blanks
    }
}

TEST_F(LabelTest, TheOutlineWidensTheBitmapByItsWidthOnEachSide) {
    Label* label = Label::createWithTTF("Hi", "DejaVuSans.ttf", 40);
    // Kept as numbers because later redraws can change the pixels of the same texture object.
    const int plainWidth = label->getTexture()->getPixelsWide(), plainHeight = label->getTexture()->getPixelsHigh();
    label->enableOutline(Color4B::BLACK, 8);
    Texture* outlined = label->getTexture();
    // 8 pixels on the left and 8 on the right make 16, and likewise for top and bottom.
    EXPECT_EQ(outlined->getPixelsWide(), plainWidth + 16);
    EXPECT_EQ(outlined->getPixelsHigh(), plainHeight + 16);
    EXPECT_EQ(label->getContentSize(), outlined->getContentSize());
    // Sizes of zero or less count as an outline of 1, which adds 2 pixels to the width.
    for (int unset : {-1, 0}) {
        label->enableOutline(Color4B::BLACK, unset);
        EXPECT_EQ(label->getOutlineSize(), 1);
        EXPECT_EQ(label->getTexture()->getPixelsWide(), plainWidth + 2);
    }
    label->disableOutline();
    EXPECT_EQ(label->getTexture()->getPixelsWide(), plainWidth);
}

TEST_F(LabelTest, PixelsAreRebuiltOnlyAfterAChangeThatShowsInThem) {
    Label* label = Label::createWithTTF("Hello", "DejaVuSans.ttf", 25);
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    const auto first = texture->getVersion();
    EXPECT_EQ(label->getTexture()->getVersion(), first);
    // None of these four calls touches the bitmap: colour, opacity and position apply when
    // drawing, and the string is the one already set.
    label->setColor(Color3B::RED);
    label->setOpacity(100);
    label->setString("Hello");
    label->setPosition(10, 10);
    EXPECT_EQ(label->getTexture()->getVersion(), first);

    label->setTextColor(Color4B(0, 255, 0, 255));
    EXPECT_EQ(label->getTexture(), texture);  // the same texture, new pixels
    // Read after the getTexture call above, because that call does the redraw and raises the
    // version.
    const auto recoloured = texture->getVersion();
    EXPECT_GT(recoloured, first);
    label->setString("World");
    label->setTextColor(Color4B(0, 0, 255, 255));  // two changes, one redraw when asked
    EXPECT_EQ(label->getTexture()->getVersion(), recoloured + 1);
    label->setString("");
    // Empty text has no texture at all, so callers must expect null here.
    EXPECT_EQ(label->getTexture(), nullptr);
}

// Pages refresh their texts by setting text and font together: settings that are already in force neither
// measure nor draw the text again.
TEST_F(LabelTest, TheSameFontOrOutlineSetAgainKeepsThePixels) {
    Label* label = Label::createWithTTF("Hello", "DejaVuSans.ttf", 25);
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    Texture* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    const auto drawn = texture->getVersion();
    label->setString("Hello");
    label->setTTFConfig(TTFConfig("DejaVuSans.ttf", 25));
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    // If one of the repeated settings had marked the pixels as stale, this getTexture call would
    // redraw them and the version below would differ.
    EXPECT_EQ(label->getTexture(), texture);
    EXPECT_EQ(texture->getVersion(), drawn);
    label->enableOutline(Color4B(255, 0, 0, 255), 2);  // another colour does show
    EXPECT_EQ(label->getTexture()->getVersion(), drawn + 1);
    label->setTTFConfig(TTFConfig("DejaVuSans.ttf", 30));  // and so does another size
    EXPECT_EQ(label->getTexture()->getVersion(), drawn + 2);

    // The size is stored first and takes effect when the name switches the label to the system
    // font. Both changes lead to a single redraw, hence drawn + 3.
    label->setSystemFontSize(20);
    label->setSystemFontName("Arial");
    const auto system = label->getTexture()->getVersion();
    EXPECT_EQ(system, drawn + 3);
    const Size measured = label->getContentSize();
    label->setSystemFontName("Arial");
    label->setSystemFontSize(20);
    EXPECT_EQ(label->getTexture()->getVersion(), system);
    // With the system font already in use, a new size changes measurement and pixels straight
    // away.
    label->setSystemFontSize(40);
    EXPECT_GT(label->getContentSize().height, measured.height);
    EXPECT_EQ(label->getTexture()->getVersion(), system + 1);
}

TEST_F(LabelTest, DrawsOneQuadOfItsContentSizeTintedByTheNode) {
    Label* label = Label::createWithTTF("Hello", "DejaVuSans.ttf", 25);
    label->setTextColor(Color4B(0, 255, 0, 255));
    label->setColor(Color3B(255, 128, 0));
    label->setOpacity(128);
    label->setPosition(100, 100);
    label->setScale(2);
    scene->addChild(label);

    engine::testing::RecordingCanvas canvas;
    scene->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& quad = canvas.calls[0];
    EXPECT_EQ(quad.texture, label->getTexture());
    EXPECT_EQ(scenetest::triangleCount(quad), 2u);
    Size size = label->getContentSize();
    // A scale of 2 doubles both sides, so the area is four times the content size.
    EXPECT_NEAR(scenetest::triangleArea(quad), size.width * size.height * 4, 1);
    EXPECT_EQ(quad.vertices[0].color, Color4B(255, 128, 0, 128));
    // Half the size, doubled by the scale, is one full width and height to the left of and below
    // (100, 100).
    EXPECT_EQ(quad.vertices[0].position, Vec2(100 - size.width, 100 - size.height));  // anchored at the middle
    EXPECT_EQ(quad.vertices[0].texCoord, Vec2(0, 1));  // bottom-left samples the last row

    // The text's own colour is in the pixels.
    const Texture* texture = label->getTexture();
    int green = 0, other = 0;
    // Four bytes make one pixel, with alpha last. Transparent pixels are skipped; all others,
    // including the partly covered glyph edges, must hold the pure text colour, so only alpha
    // varies along the edges.
    for (size_t i = 0; i < texture->getDataLen(); i += 4) {
        const std::uint8_t* p = texture->getData() + i;
        if (p[3] == 0) continue;
        (p[0] == 0 && p[1] == 255 && p[2] == 0 ? green : other)++;
    }
    EXPECT_GT(green, 0);
    EXPECT_EQ(other, 0);

    label->setString("");
    // The canvas still holds the first visit's call, which would hide whether the empty label
    // draws.
    canvas.calls.clear();
    scene->visit(canvas, AffineTransform::IDENTITY);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(LabelTest, FontSettingsSwitchBetweenFileAndSystemFonts) {
    Label* label = Label::createWithTTF("Hello", "DejaVuSans.ttf", 20);
    float small = label->getContentSize().height;
    TTFConfig config = label->getTTFConfig();
    EXPECT_EQ(config.fontFilePath, "DejaVuSans.ttf");
    EXPECT_EQ(config.fontSize, 20);
    config.fontSize = 40;
    EXPECT_TRUE(label->setTTFConfig(config));
    // Twice the font size should give about twice the height; 1.8 allows for rounding to whole
    // pixels.
    EXPECT_GT(label->getContentSize().height, small * 1.8f);

    label->setSystemFontSize(10);  // kept for when the system font is used
    EXPECT_GT(label->getContentSize().height, small * 1.8f);
    label->setSystemFontName("Arial");
    EXPECT_TRUE(label->usesSystemFont());
    // The size of 10 stored earlier now applies, so the text is lower than it was at 20.
    EXPECT_LT(label->getContentSize().height, small);
    label->setTTFConfig(TTFConfig("DejaVuSans.ttf", 20));
    EXPECT_FALSE(label->usesSystemFont());
    EXPECT_EQ(label->getContentSize().height, small);
}
