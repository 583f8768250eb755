/*
 * Runs font lookup and label layout against the assets folder of the build instead of the
 * temporary folder the base fixture sets up. One test resolves both font names and checks that
 * each font is picked for a mixed-script sample; the other loads the built language sheet and lays
 * out a Korean and a Japanese text.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/media/FontCache.h"
#include "platform/scene/Label.h"
#include "platform/store/FileUtils.h"
#include "tests/foundation/TextsFixture.h"

// The two fonts the language sheet names, as the build stages them into its assets folder.
namespace {

// Holds Latin, Hangul, katakana, hiragana and a kanji, so one lookup per font covers these scripts
// together.
const char* const SAMPLE = "Savanna 사바나를 지켜 주세요 サバンナを守って ひらがな";

class StagedFontTest : public textstest::TextsTest {
protected:
    // The base SetUp resets FileUtils and points it at its temporary folder, so the root and
    // search path have to be set after it. The base TearDown resets them again.
    void SetUp() override {
        TextsTest::SetUp();
        engine::FileUtils::getInstance().setResourceRoot(MQ_BUILT_ASSETS);
        engine::FileUtils::getInstance().addSearchPath("fonts");
    }
};

TEST_F(StagedFontTest, BothFontsAreFoundAndCoverLatinHangulAndKana) {
    for (const char* font : {GameManager::FONT_DEFAULT, GameManager::FONT_JAPANESE}) {
        SCOPED_TRACE(font);
        const std::string path = engine::FileUtils::getInstance().fullPathForFilename(font);
        ASSERT_FALSE(path.empty()) << "not staged into " << MQ_BUILT_ASSETS;
        // The font itself draws the sample: no fallback is chosen for it.
        EXPECT_EQ(engine::FontCache::getInstance().faceForText(font, SAMPLE).path, path);
    }
    // The fixture collects log lines, so a message containing "fonts:" from the lookups above
    // fails the test.
    for (const std::string& line : logs.lines) EXPECT_EQ(line.find("fonts:"), std::string::npos) << line;
}

TEST_F(StagedFontTest, LocalizedLabelsMeasureKoreanAndJapanese) {
    engine::FileUtils::getInstance().setResourceRoot(MQ_BUILT_ASSETS);
    // The base fixture clears the sheet, so it has to be loaded again before getText can find
    // anything.
    GameManager::loadLanguageSheet();
    for (auto [language, key] : {std::pair{engine::LanguageType::KOREAN, "prologue 1"},
                                 std::pair{engine::LanguageType::JAPANESE, "prologue 1"}}) {
        engine::Device::setLanguage(language);
        const std::string text = GameManager::getText(key);
        // Getting the key back would mean there is no translation, and measuring it would say
        // nothing about the scripts.
        ASSERT_NE(text, key);
        engine::Label* label = GameManager::getLocalizedLabel(text, engine::Color4B::BLACK);
        EXPECT_GT(label->getContentSize().width, 0);
        EXPECT_GT(label->getContentSize().height, 0);
        EXPECT_EQ(label->getStringNumLines(), 2);
        EXPECT_NE(label->getTexture(), nullptr);
    }
}

}  // namespace
