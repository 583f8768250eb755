#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBMFont.h"
#include "platform/ui/TextField.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

using TextWidgets = engine::ui::test::UiTest;

TEST_F(TextWidgets, ATextMeasuresItselfAtOnce) {
    Text* text = Text::create("1", "GodoB.ttf", 25);
    const Size one = text->getContentSize();
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    text->setString("1,000,000");
    EXPECT_GT(text->getContentSize().width, one.width * 4);
    EXPECT_EQ(text->getContentSize().height, one.height);
    text->setString("1\n2");
    EXPECT_GT(text->getContentSize().height, one.height * 1.5f);
    // An outline widens the text on every side.
    text->setString("1");
    text->enableOutline(Color4B::BLACK, 3);
    EXPECT_EQ(text->getContentSize().width, one.width + 6);
    // The size set while adapting is only remembered.
    text->setContentSize(Size(500, 500));
    EXPECT_NE(text->getContentSize(), Size(500, 500));
}

TEST_F(TextWidgets, ACustomSizedTextIsABoxThatWraps) {
    const std::string paragraph = "a long tutorial line that cannot fit on one line of a narrow box";
    Text* text = Text::create(paragraph, "", 20);
    const float oneLine = text->getContentSize().height;
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(150, 500));
    EXPECT_EQ(text->getContentSize(), Size(150, 500));
    EXPECT_GT(text->getVirtualRenderer()->getStringNumLines(), 2);
    EXPECT_EQ(text->getVirtualRenderer()->getContentSize(), Size(150, 500));
    // A text area wraps while adapting; the height follows the lines.
    Text* area = Text::create(paragraph, "", 20);
    area->setTextAreaSize(Size(150, 0));
    EXPECT_EQ(area->getContentSize().width, 150);
    EXPECT_GT(area->getContentSize().height, oneLine * 2);
}

TEST_F(TextWidgets, ATextDrawsItsLabelInItsDisplayedColour) {
    Text* text = Text::create("Hello", "", 20);
    text->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    text->setPosition(10, 10);
    text->setOpacity(0);
    scene->addChild(text);
    engine::testing::RecordingCanvas canvas;
    scene->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].vertices[0].position, Vec2(10, 10));
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 0);
}

TEST_F(TextWidgets, CopiesOfTextsKeepTheirLook) {
    Text* text = Text::create("Gold", "GodoB.ttf", 30);
    text->setTextColor(Color4B(74, 66, 51, 255));
    text->enableOutline(Color4B::BLACK, 2);
    text->setTextHorizontalAlignment(TextHAlignment::CENTER);
    auto* copy = dynamic_cast<Text*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "Gold");
    EXPECT_EQ(copy->getFontName(), "GodoB.ttf");
    EXPECT_EQ(copy->getFontSize(), 30);
    EXPECT_EQ(copy->getTextColor(), Color4B(74, 66, 51, 255));
    EXPECT_TRUE(copy->isOutlineEnabled());
    EXPECT_EQ(copy->getOutlineSize(), 2);
    EXPECT_EQ(copy->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(copy->getContentSize(), text->getContentSize());

    TextBMFont* score = TextBMFont::create("123", "fonts/score.fnt");
    auto* scoreCopy = dynamic_cast<TextBMFont*>(score->clone());
    ASSERT_NE(scoreCopy, nullptr);
    EXPECT_EQ(scoreCopy->getFntFile(), "fonts/score.fnt");
    EXPECT_EQ(scoreCopy->getString(), "123");
    EXPECT_GT(scoreCopy->getContentSize().width, 0);
}

TEST_F(TextWidgets, AButtonWithoutAnImageTakesItsTitlesSize) {
    Button* button = Button::create();
    button->setTitleText("Share");
    const Size size = button->getContentSize();
    EXPECT_GT(size.width, 0);
    button->setTitleText("Share it now");
    EXPECT_GT(button->getContentSize().width, size.width);
}

namespace {

class TextFieldInput : public engine::ui::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = place(TextField::create("Input Text", "", 20), scene, Vec2(0, 0), Size(300, 40), "tfInput");
        field->addEventListener([this](Ref*, TextField::EventType type) {
            static const char* const kNames[] = {"attach", "detach", "insert", "delete"};
            journal.push_back(kNames[static_cast<int>(type)]);
        });
    }
    TextField* field = nullptr;
};

}  // namespace

TEST_F(TextFieldInput, ATapFocusesTheFieldAndTheHostTypesIntoIt) {
    EXPECT_EQ(TextField::getFocused(), nullptr);
    TextField::insertText("lost");  // nothing is focused
    EXPECT_EQ(field->getString(), "");

    tap(Vec2(150, 20));
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_EQ(TextField::getFocused(), field);
    TextField::insertText("Lion");
    TextField::insertText(" 사자");
    EXPECT_EQ(field->getString(), "Lion 사자");
    EXPECT_EQ(field->getStringLength(), 7u);
    TextField::deleteBackward();
    EXPECT_EQ(field->getString(), "Lion 사");
    TextField::insertText("!\nignored");  // the return key ends the input
    EXPECT_EQ(field->getString(), "Lion 사!");
    EXPECT_EQ(TextField::getFocused(), nullptr);
    EXPECT_THAT(journal, ElementsAre("attach", "insert", "insert", "delete", "insert", "detach"));

    // A touch that begins elsewhere ends the input too.
    tap(Vec2(150, 20));
    tap(Vec2(150, 200));
    EXPECT_EQ(TextField::getFocused(), nullptr);
}

TEST_F(TextFieldInput, TheMaxLengthCountsCharactersHoweverTheTextArrives) {
    field->setMaxLengthEnabled(true);
    field->setMaxLength(4);
    field->attachWithIME();
    TextField::insertText("ab");
    TextField::insertText("c가나");
    EXPECT_EQ(field->getString(), "abc가");
    journal.clear();
    TextField::insertText("x");  // full: nothing happens
    EXPECT_EQ(field->getString(), "abc가");
    EXPECT_TRUE(journal.empty());
    field->setString("123456");
    EXPECT_EQ(field->getString(), "1234");
    field->setMaxLength(2);
    EXPECT_EQ(field->getString(), "12");
    field->setMaxLengthEnabled(false);
    field->setString("123456");
    EXPECT_EQ(field->getString(), "123456");
}

TEST_F(TextFieldInput, AnEmptyFieldShowsItsPlaceholder) {
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "Input Text");
    EXPECT_EQ(field->getVirtualRenderer()->getTextColor(), field->getPlaceHolderColor());
    field->setString("Leo");
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "Leo");
    EXPECT_EQ(field->getVirtualRenderer()->getTextColor(), field->getTextColor());
    field->setString("");
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "Input Text");
}

TEST_F(TextFieldInput, AHandlerMayRemoveTheFieldWhileTheHostTypes) {
    field->addEventListener([this](Ref*, TextField::EventType type) {
        if (type == TextField::EventType::INSERT_TEXT) field->removeFromParent();
    });
    field->attachWithIME();
    stepFrames(1);  // only the scene holds the field now
    TextField::insertText("bye");
    EXPECT_EQ(TextField::getFocused(), nullptr);
    TextField::insertText("more");
    TextField::deleteBackward();
}
