/*
 * Checks which font file FontCache picks for a name and a text, and which handles it opens.
 * faceForText looks the name up, tests whether the font suits the text and otherwise chooses a
 * Latin or a CJK fallback; open then turns the chosen face into an SDL_ttf font of a given size
 * and outline. The messages are counted as well, since a name that keeps failing must not fill the
 * log.
 */
#include <gtest/gtest.h>
#include <SDL_ttf.h>

#include <fstream>

#include "platform/media/FontCache.h"
#include "tests/platform/media/TextTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;
using texttest::TextTest;

namespace {
// These tests need both fonts installed at exactly these paths.
const std::string DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
}  // namespace

using FontChoice = TextTest;

TEST_F(FontChoice, FontFilesAreFoundThroughTheSearchPathsWithoutLogging) {
    FontCache& fonts = FontCache::getInstance();
    EXPECT_EQ(fonts.faceForText("DejaVuSans.ttf", "Hello").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText("truetype/dejavu/DejaVuSans.ttf", "Hello").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText("NotoSansCJK-Bold.ttc", "안녕 こんにちは").path, NOTO);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(FontChoice, AMissingFontFallsBackPerTextWithOneLogLinePerName) {
    FontCache& fonts = FontCache::getInstance();
    EXPECT_EQ(fonts.faceForText("GodoB.ttf", "Hello").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText("GodoB.ttf", "Hello again").path, DEJAVU);
    // The fallback depends on the text and not just on the name: the same missing font gives
    // DejaVu for "Hello" and Noto for Korean, with one message for all three lookups.
    EXPECT_EQ(fonts.faceForText("GodoB.ttf", "생명의 나무").path, NOTO);
    EXPECT_EQ(fonts.faceForText("NotoSansCJKjp-Bold.otf", "ありがとう").path, NOTO);
    EXPECT_EQ(countLogs("\"GodoB.ttf\" not found"), 1);
    EXPECT_EQ(countLogs("\"NotoSansCJKjp-Bold.otf\" not found"), 1);
    EXPECT_EQ(logs.lines.size(), 2u);
}

TEST_F(FontChoice, SystemFontNamesMeanTheFallbackSilently) {
    FontCache& fonts = FontCache::getInstance();
    // "Arial" and the empty name are not treated as missing files, so unlike "GodoB.ttf" they log
    // nothing.
    EXPECT_EQ(fonts.faceForText("Arial", "Score").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText("", "Score").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText("Arial", "점수").path, NOTO);
    EXPECT_TRUE(logs.lines.empty());
}

TEST_F(FontChoice, AFontWithoutTheTextsCjkCharactersGivesWayToTheCjkFallback) {
    FontCache& fonts = FontCache::getInstance();
    EXPECT_EQ(fonts.faceForText("DejaVuSans.ttf", "Lv. 3").path, DEJAVU);
    // The face is chosen for the whole text, so two Korean characters move "Lv. 3" to the CJK font
    // with them.
    EXPECT_EQ(fonts.faceForText("DejaVuSans.ttf", "Lv. 3 나무").path, NOTO);
    EXPECT_EQ(countLogs("lacks CJK"), 1);
}

TEST_F(FontChoice, UnsafeNamesAndFilesThatAreNoFontsFallBack) {
    testsupport::TempDir dir;
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // the font is opened.
    std::ofstream(dir.file("broken.ttf")) << "not a font";
    FileUtils::getInstance().setResourceRoot(dir.path());
    FontCache& fonts = FontCache::getInstance();
    EXPECT_EQ(fonts.faceForText("broken.ttf", "x").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText("../broken.ttf", "x").path, DEJAVU);
    EXPECT_EQ(fonts.faceForText(DEJAVU, "x").path, DEJAVU);  // refused as a name, then the fallback
    EXPECT_EQ(countLogs("\"broken.ttf\" is not a usable font"), 1);
    EXPECT_EQ(countLogs("\"../broken.ttf\" not found"), 1);
}

TEST_F(FontChoice, EachFallbackStandsInForTheOtherAndNoneLeavesAnEmptyFace) {
    FontCache& fonts = FontCache::getInstance();
    fonts.setFallbackFonts("/nonexistent/latin.ttf", NOTO);
    EXPECT_EQ(fonts.faceForText("Arial", "Hello").path, NOTO);
    fonts.setFallbackFonts(DEJAVU, "/nonexistent/cjk.ttc");
    EXPECT_EQ(fonts.faceForText("Arial", "나무").path, DEJAVU);
    fonts.setFallbackFonts("/nonexistent/latin.ttf", "/nonexistent/cjk.ttc");
    // This repeats the first lookup and now gets an empty face, so changing the fallbacks also
    // drops choices made earlier.
    EXPECT_TRUE(fonts.faceForText("Arial", "Hello").empty());
    // An empty face may be passed to open, which answers null.
    EXPECT_EQ(fonts.open(FontFace{}, 12), nullptr);
    EXPECT_EQ(countLogs("no fallback font"), 1);
}

TEST_F(FontChoice, OneHandlePerFileAndOutlineServesEverySize) {
    FontCache& fonts = FontCache::getInstance();
    FontFace face{DEJAVU, 0};
    auto* plain = fonts.open(face, 20);
    ASSERT_NE(plain, nullptr);
    const int height20 = TTF_FontHeight(plain);
    // One handle serves all sizes, so code that keeps it must call open again with its own size
    // before drawing.
    EXPECT_EQ(fonts.open(face, 40), plain) << "the file is not opened again for another size";
    // Twice the size should give about twice the height; asking for only one and a half times
    // leaves room for rounding.
    EXPECT_GT(TTF_FontHeight(plain), height20 * 3 / 2) << "the handle is set to the size asked for";
    EXPECT_EQ(fonts.open(face, 20), plain);
    EXPECT_EQ(TTF_FontHeight(plain), height20);
    auto* stroked = fonts.open(face, 20, 2);
    // The outline is a property of the handle, so sharing one would put a stroke on the plain text
    // too.
    EXPECT_NE(stroked, plain);
    EXPECT_EQ(TTF_GetFontOutline(stroked), 2);
    EXPECT_EQ(TTF_GetFontOutline(plain), 0);
}
