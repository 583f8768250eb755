/*
 * Checks how GameManager puts localized texts and fonts on labels and widgets. SetUp loads a small
 * sheet; the tests switch the language through the shared Device and compare what the object
 * reports afterwards. The label form of setLocalizedString changes the text alone, while the
 * widget forms also bring the language's font when the text changes. Other helpers break lines to
 * a width, build ready-made labels, change a label's font and look fonts up by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/media/FontCache.h"
#include "platform/runtime/Device.h"
#include "platform/scene/Label.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBMFont.h"
#include "tests/foundation/TextsFixture.h"

using engine::Label;
using engine::LanguageType;

namespace {

class LocalizedLabelTest : public textstest::TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        // ok and same share the English text OK but differ in Korean and Japanese, which lets a
        // test show that texts are compared, not keys.
        loadSheet("key,korean,japanese,english\r\nok,확인,了解,OK\r\nsame,같음,同じ,OK");
    }
};

TEST_F(LocalizedLabelTest, TheLabelFormShowsTheTextOnlyWhenItChanges) {
    Label* label = Label::createWithTTF("old", "custom.ttf", 20);
    GameManager::setLocalizedString(label, "ok");
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "custom.ttf");  // the label form never touches the font
    engine::Device::setLanguage(LanguageType::KOREAN);
    GameManager::setLocalizedString(label, "ok");
    EXPECT_EQ(label->getString(), "확인");
    GameManager::setLocalizedString(label, "no such key");
    EXPECT_EQ(label->getString(), "no such key");
    // The cast selects the label overload, because a bare nullptr would fit label and widget
    // pointers alike.
    GameManager::setLocalizedString(static_cast<Label*>(nullptr), "ok");
}

TEST_F(LocalizedLabelTest, TheWidgetFormsSetTheLanguagesFontOnlyWithANewText) {
    engine::Device::setLanguage(LanguageType::JAPANESE);
    auto* widget = engine::ui::Text::create("old", "Layout.ttf", 20);
    GameManager::setLocalizedString("ok", widget);
    EXPECT_EQ(widget->getString(), "了解");
    EXPECT_EQ(widget->getFontName(), "NotoSansCJKjp-Bold.otf");
    // The same text again: the font stays whatever it is now.
    widget->setFontName("Layout.ttf");
    GameManager::setLocalizedString(widget, "ok");
    EXPECT_EQ(widget->getFontName(), "Layout.ttf");
    // Two keys with the same text count as the same text.
    engine::Device::setLanguage(LanguageType::ENGLISH);
    // A plain setString leaves the font alone, so the widget now shows OK while still in
    // Layout.ttf.
    widget->setString("OK");
    GameManager::setLocalizedString(widget, "same");
    EXPECT_EQ(widget->getFontName(), "Layout.ttf");
    // The key stands in for the missing text. It differs from OK, so it counts as a change and
    // brings the font for English.
    GameManager::setLocalizedString(widget, "missing key");
    EXPECT_EQ(widget->getString(), "missing key");
    EXPECT_EQ(widget->getFontName(), "GodoB.ttf");
    // A ready text, not a key.
    GameManager::setStringWithLocalizedFont("ok", widget);
    EXPECT_EQ(widget->getString(), "ok");
    GameManager::setLocalizedString("ok", static_cast<engine::ui::Text*>(nullptr));
    GameManager::setStringWithLocalizedFont("ok", nullptr);
}

// Limits are measured from the widget itself, so the expected breaks do not depend on particular
// glyph sizes.
TEST_F(LocalizedLabelTest, AutoLineBreaksKeepEveryCharacter) {
    engine::FontCache::getInstance().setFallbackFonts("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                      "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    auto* widget = engine::ui::TextBMFont::create("", "game.fnt");
    widget->setString("aaa bbb");
    // One unit over the measured width lets these seven characters fit without leaving room for
    // another word.
    const float width = widget->getContentSize().width + 1;
    GameManager::SetStringWithAutoLineBreak(widget, "aaa bbb ccc ddd", width);
    EXPECT_EQ(widget->getString(), "aaa bbb\nccc ddd");
    // Without spaces the line breaks before the character that overflows.
    widget->setString("aaaa");
    const float four = widget->getContentSize().width + 1;
    GameManager::SetStringWithAutoLineBreak(widget, "aaaaaaaaaa", four);
    EXPECT_EQ(widget->getString(), "aaaa\naaaa\naa");
    // Two scaled down, the same width holds twice as much.
    widget->setScaleX(0.5f);
    GameManager::SetStringWithAutoLineBreak(widget, "aaaaaaaaaa", four);
    EXPECT_EQ(widget->getString(), "aaaaaaaa\naa");
    // The scale must be back at 1 before the next limit is used, or six Korean characters would
    // fit on a line instead of three.
    widget->setScaleX(1);
    widget->setString("사바나");
    const float three = widget->getContentSize().width + 1;
    // Each of these characters takes three bytes in UTF-8, so breaks must be placed by character
    // and not by byte: eight characters split into 3, 3 and 2.
    GameManager::SetStringWithAutoLineBreak(widget, "사바나사바나사바", three);
    EXPECT_EQ(widget->getString(), "사바나\n사바나\n사바");
    GameManager::SetStringWithAutoLineBreak(nullptr, "x", 10);
}

// Size 60 and scale 0.08 belong together: 60 * 0.08 gives an effective size of 4.8, and changing
// one alone changes how large the text appears.
TEST_F(LocalizedLabelTest, LocalizedLabelsUseTheLanguagesFontAtSixtyScaledDown) {
    const engine::Color4B red{200, 10, 10, 255};
    // std::pair deduces const char* for the literals despite their different lengths, so the three
    // pairs have one type and can form the list.
    for (auto [device, font] : {std::pair{LanguageType::JAPANESE, "NotoSansCJKjp-Bold.otf"},
                                std::pair{LanguageType::KOREAN, "GodoB.ttf"},
                                std::pair{LanguageType::FRENCH, "GodoB.ttf"}}) {
        engine::Device::setLanguage(device);
        Label* label = GameManager::getLocalizedLabel("hello", red);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "hello");
        EXPECT_EQ(label->getTTFConfig().fontFilePath, font);
        EXPECT_EQ(label->getTTFConfig().fontSize, 60);
        EXPECT_EQ(label->getTextColor(), red);
        EXPECT_FLOAT_EQ(label->getScaleX(), 0.08f);
        EXPECT_FLOAT_EQ(label->getScaleY(), 0.08f);
        EXPECT_EQ(label->getDimensions(), engine::Size::ZERO);
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
        EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
    }
    Label* plain = GameManager::getLocalizedLabel();
    EXPECT_EQ(plain->getString(), "label");
    EXPECT_EQ(plain->getTextColor(), engine::Color4B::WHITE);
}

TEST_F(LocalizedLabelTest, FontSizeAndFontNameChanges) {
    // The file's presence is what counts: the content is no font, yet the name is accepted below.
    writeAsset("fonts/Mine.ttf", "not really a font");
    engine::FileUtils::getInstance().addSearchPath("fonts");
    Label* label = GameManager::getLocalizedLabel();
    GameManager::setFontSize(label, 40);
    EXPECT_EQ(label->getTTFConfig().fontSize, 40);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "GodoB.ttf");
    // A file that exists becomes the label's font, with the size.
    GameManager::setFontName(label, "Mine.ttf", 22);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "Mine.ttf");
    EXPECT_EQ(label->getTTFConfig().fontSize, 22);
    EXPECT_FALSE(label->usesSystemFont());
    // Any other name is a system font, and the size is not applied.
    GameManager::setFontName(label, "Arial", 90);
    EXPECT_TRUE(label->usesSystemFont());
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_EQ(label->getTTFConfig().fontSize, 22);
    // Seen from the fonts search path this leads to the file written above, but a name that climbs
    // out with .. is handled as a system font name.
    GameManager::setFontName(label, "../fonts/Mine.ttf", 30);
    EXPECT_EQ(label->getSystemFontName(), "../fonts/Mine.ttf");
}

TEST_F(LocalizedLabelTest, TheFixedFontTableAsksTheDeviceLanguage) {
    GameManager::setLanguageType(GameManager::LANGUAGE_KOREAN);  // kind 0 ignores the stored choice
    EXPECT_EQ(GameManager::getFont(0), "bitdust1.ttf");
    engine::Device::setLanguage(LanguageType::KOREAN);
    EXPECT_EQ(GameManager::getFont(0), "BM-HANNA.ttf");
    EXPECT_EQ(GameManager::getFont(1), "bitdust1.ttf");
    EXPECT_EQ(GameManager::getFont(2), "bitdust2.ttf");
    EXPECT_EQ(GameManager::getFont(3), "Arial");
    EXPECT_EQ(GameManager::getFont(4), "NotoSansCJKjp-Bold.otf");
    EXPECT_EQ(GameManager::getFont(5), "BMDOHYEON_ttf.ttf");
    // 6 and -1 lie on either side of the numbered kinds, and both get BM-HANNA.ttf, which kind 0
    // also returns while the device is Korean.
    EXPECT_EQ(GameManager::getFont(6), "BM-HANNA.ttf");
    EXPECT_EQ(GameManager::getFont(-1), "BM-HANNA.ttf");
}

}  // namespace
