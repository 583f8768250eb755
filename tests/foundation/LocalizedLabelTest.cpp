#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/media/FontCache.h"
#include "platform/runtime/Device.h"
#include "platform/scene/Label.h"
#include "platform/store/FileUtils.h"
#include "tests/foundation/TextsFixture.h"

using engine::Label;
using engine::LanguageType;

namespace {

class LocalizedLabelTest : public textstest::TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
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
    GameManager::setLocalizedString(nullptr, "ok");
}

TEST_F(LocalizedLabelTest, LocalizedLabelsUseTheLanguagesFontAtSixtyScaledDown) {
    const engine::Color4B red{200, 10, 10, 255};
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
    EXPECT_EQ(GameManager::getFont(6), "BM-HANNA.ttf");
    EXPECT_EQ(GameManager::getFont(-1), "BM-HANNA.ttf");
}

}  // namespace
