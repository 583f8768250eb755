/*
 * Tests that a layout file's members reach the widgets built from it. The fixture writes the
 * pictures and registers the sprite frame first, then loads one shared layout; the tests find
 * widgets by path and read their properties back through getters. Sizes get special care, as they
 * come either from a picture or from the file. The last two tests write layouts of their own, one
 * for wrong members and one for a timeline that swaps pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBMFont.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TimelineAction.h"
#include "tests/platform/ui/LayoutTestSupport.h"

using namespace engine;
using namespace engine::ui;

namespace {

// fixtures/widgets.csb, one node of each widget kind, read with its pictures: icon.png is 40×20, btn.png
// 100×50, bar.png 200×20, box.png 32×32 and the frame "star0.png" 16×12.
class WidgetKinds : public uitest::LayoutTest {
protected:
    // The order matters: pictures and the sprite sheet must be in place before createNode, because
    // widgets without a custom size measure their picture while loading. The layout is copied next
    // to them in the temporary directory, and copy_file throws if the target already exists, so a
    // second copy in one test would fail.
    void SetUp() override {
        LayoutTest::SetUp();
        std::filesystem::copy_file(uitest::fixturesDir() + "/widgets.csb", temp.file("widgets.csb"));
        writeImage("icon.png", 40, 20);
        writeImage("btn.png", 100, 50);
        for (const char* name : {"btnDown.png", "btnOff.png", "progress.png"}) writeImage(name, 100, 50);
        writeImage("bar.png", 200, 20);
        for (const char* name : {"ball.png", "ballDown.png", "ballOff.png"}) writeImage(name, 30, 30);
        for (const char* name : {"box.png", "boxOn.png", "cross.png", "boxOff.png", "crossOff.png"}) writeImage(name, 32, 32);
        writeImage("panel.png", 16, 16);
        writeImage("sheet.png", 64, 64);
        // The frame covers only 16 by 12 of the 64 by 64 sheet, so a widget that measured the
        // whole texture would show up by its size.
        useFiles({{"sheet.plist", R"({"texture": "sheet.png", "frames": {"star0.png": {"x": 0, "y": 0, "w": 16, "h": 12}}})"}});
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
        root = LayoutLoader::createNode("widgets.csb");
        ASSERT_NE(root, nullptr);
        // Counts only lines with the loader's own prefix; other messages do not fail the setup.
        EXPECT_EQ(linesWith("layout \""), 0u);
    }
    Node* root = nullptr;
};

// The panel is the root of the file itself, hence the cast instead of a lookup by path. The cap
// insets (2, 2, 12, 12) leave a border of 2 on each side of the 16 by 16 picture: 2 + 12 + 2 = 16.
TEST_F(WidgetKinds, APanelHasItsBackgroundAndClipping) {
    auto* panel = dynamic_cast<Layout*>(root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(750, 1334));
    EXPECT_EQ(panel->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 128);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_EQ(panel->getBackGroundImageFile(), "panel.png");
    EXPECT_TRUE(panel->isBackGroundImageScale9Enabled());
    EXPECT_EQ(panel->getBackGroundImageCapInsets(), Rect(2, 2, 12, 12));
}

// Compares the two sources of a size. "sptIcon" has no custom size and takes the 40 by 20 of its
// picture; "sptSized" and "frame_0" keep the size given in the file. The touch flag is checked
// both off and on, so a fixed default cannot pass.
TEST_F(WidgetKinds, ImageViewsTakeTheirPicturesSizeUnlessInCustomSize) {
    auto* icon = findByPath<ImageView>(root, "sptIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTextureFile(), "icon.png");
    EXPECT_EQ(icon->getContentSize(), Size(40, 20));
    EXPECT_FALSE(icon->isTouchEnabled());

    auto* sized = findByPath<ImageView>(root, "sptSized");
    EXPECT_EQ(sized->getContentSize(), Size(92, 92));
    EXPECT_FALSE(sized->isIgnoreContentAdaptWithSize());
    EXPECT_TRUE(sized->isTouchEnabled());

    auto* nine = findByPath<ImageView>(root, "frame_0");
    EXPECT_TRUE(nine->isScale9Enabled());
    EXPECT_EQ(nine->getCapInsets(), Rect(4, 4, 32, 12));
    EXPECT_EQ(nine->getContentSize(), Size(300, 120));

    // A picture from the frame cache is named by its frame, and the size is the frame's 16 by 12.
    auto* star = findByPath<ImageView>(root, "sptStar");
    EXPECT_EQ(star->getTextureResType(), TextureResType::PLIST);
    EXPECT_EQ(star->getTextureFile(), "star0.png");
    EXPECT_EQ(star->getContentSize(), Size(16, 12));
}

// The size of "btnOk" is that of its normal picture, 100 by 50, while "btnWide" stretches to the
// 260 by 80 of the file. The two also differ in enabled state, which shows that the flag is read
// for each button.
TEST_F(WidgetKinds, ButtonsHaveTheirImagesTitleAndState) {
    auto* ok = findByPath<Button>(root, "btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), 3);
    EXPECT_EQ(ok->getNormalFile(), "btn.png");
    EXPECT_EQ(ok->getPressedFile(), "btnDown.png");
    EXPECT_EQ(ok->getDisabledFile(), "btnOff.png");
    EXPECT_EQ(ok->getContentSize(), Size(100, 50));
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleFontName(), "title.ttf");
    EXPECT_EQ(ok->getTitleFontSize(), 30);
    EXPECT_EQ(ok->getTitleColor(), Color3B(1, 2, 3));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(ok->isPressedActionEnabled());
    // A button can have child nodes from the file, and they are found by a path through it.
    EXPECT_NE(findByPath<Text>(root, "btnOk/lblPrice"), nullptr);

    auto* wide = findByPath<Button>(root, "btnWide");
    EXPECT_TRUE(wide->isScale9Enabled());
    EXPECT_EQ(wide->getCapInsets(), Rect(10, 10, 80, 30));
    EXPECT_EQ(wide->getContentSize(), Size(260, 80));
    EXPECT_FALSE(wide->isSwallowTouches());
    EXPECT_TRUE(wide->isEnabled());
}

// Covers the three text kinds, from plain labels to the input field. A text area with height 0
// fixes only the width, so the content is 300 wide whatever the string measures.
TEST_F(WidgetKinds, TextsHaveTheirFontColourOutlineAreaAndAlignment) {
    auto* title = findByPath<Text>(root, "lblTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Hello\nthere");
    EXPECT_EQ(title->getFontName(), "body.ttf");
    EXPECT_EQ(title->getFontSize(), 28);
    EXPECT_EQ(title->getTextColor(), Color4B(255, 0, 0, 200));
    EXPECT_TRUE(title->isOutlineEnabled());
    EXPECT_EQ(title->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(title->getOutlineSize(), 2);
    EXPECT_EQ(title->getTextAreaSize(), Size(300, 0));
    EXPECT_EQ(title->getTextHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(title->getTextVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(title->getContentSize().width, 300);

    auto* order = findByPath<Text>(root, "lblOrder");
    EXPECT_EQ(order->getContentSize(), Size(750, 500));  // a text area in custom size

    auto* score = findByPath<TextBMFont>(root, "lblScore");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getFntFile(), "score.fnt");
    EXPECT_EQ(score->getString(), "123");

    auto* input = findByPath<TextField>(root, "tfInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getPlaceHolder(), "Input Text");
    EXPECT_EQ(input->getPlaceHolderColor(), Color4B(9, 9, 9, 255));
    EXPECT_TRUE(input->isMaxLengthEnabled());
    EXPECT_EQ(input->getMaxLength(), 5);
    EXPECT_EQ(input->getString(), "abcde");  // the length limit holds for the file's text too
    EXPECT_EQ(input->getFontSize(), 20);
}

// Children in the file belong to the scroll view, but they are put in its inner container. The
// path "svSkill/sanhoItem" still finds the row without naming that container.
TEST_F(WidgetKinds, AScrollViewsChildrenLiveInItsInnerContainer) {
    auto* view = findByPath<ScrollView>(root, "svSkill");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), Size(750, 400));
    EXPECT_EQ(view->getInnerContainerSize(), Size(750, 1540));
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_FALSE(view->isBounceEnabled());
    EXPECT_FALSE(view->isClippingEnabled());
    EXPECT_FALSE(view->isScrollBarEnabled());
    EXPECT_TRUE(view->isIgnoreEarlyMoves());

    auto* row = findByPath<ImageView>(root, "svSkill/sanhoItem");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), view->getInnerContainer());
    // Placed against the inner container: its top-left corner at (12, 1540).
    EXPECT_EQ(row->getPosition(), Vec2(12, 1540));
    // The row is tied to the top of the container, so its y follows the height from 1540 to 2000
    // while x stays 12. The new size alone is not relied on to move it: doLayout runs first.
    view->setInnerContainerSize(Size(750, 2000));
    doLayout(root);
    EXPECT_EQ(row->getPosition(), Vec2(12, 2000));
}

// Slider and check box take their size from the bar and the background picture, 200 by 20 and 32
// by 32.
TEST_F(WidgetKinds, ValueWidgetsHaveTheirPicturesAndValues) {
    auto* slider = findByPath<Slider>(root, "sliderR");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getBarFile(), "bar.png");
    EXPECT_EQ(slider->getProgressBarFile(), "progress.png");
    EXPECT_EQ(slider->getBallNormalFile(), "ball.png");
    EXPECT_EQ(slider->getBallPressedFile(), "ballDown.png");
    EXPECT_EQ(slider->getBallDisabledFile(), "ballOff.png");
    EXPECT_EQ(slider->getMaxPercent(), 200);
    EXPECT_EQ(slider->getPercent(), 150);  // the maximum comes first, so 150 is not cut to 100
    EXPECT_EQ(slider->getContentSize(), Size(200, 20));

    auto* bar = findByPath<LoadingBar>(root, "lbProgress");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getTextureFile(), "bar.png");
    // 40.5 has an exact binary form, so the float can be compared with EXPECT_EQ. A slider's
    // percent is an integer, and the next test has 12.5 refused there.
    EXPECT_EQ(bar->getPercent(), 40.5f);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);

    auto* box = findByPath<CheckBox>(root, "chkMusic");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getBackGroundFile(), "box.png");
    EXPECT_EQ(box->getBackGroundSelectedFile(), "boxOn.png");
    EXPECT_EQ(box->getFrontCrossFile(), "cross.png");
    EXPECT_EQ(box->getBackGroundDisabledFile(), "boxOff.png");
    EXPECT_EQ(box->getFrontCrossDisabledFile(), "crossOff.png");
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(box->getContentSize(), Size(32, 32));
}

// Each case is the only child of a small layout and has one wrong member. The node must still be
// created, with one line logged for the file. A member inside an object is named by its path, as
// in "outline.width", and names are checked by widget type, so "title" is unknown to an ImageView.
TEST_F(WidgetKinds, AWrongWidgetMemberIsReportedAndIgnored) {
    struct Case {
        const char* node;
        const char* line;
    } cases[] = {
        {R"({"type": "ScrollView", "direction": "diagonal"})",
         R"("direction" should be one of "none", "vertical", "horizontal", "both"; ignored)"},
        {R"({"type": "ImageView", "source": "web"})", R"("source" should be one of "file", "frame"; ignored)"},
        {R"({"type": "Button", "titleColor": [1, 2, 3, 4]})", R"("titleColor" should be [r, g, b])"},
        {R"({"type": "Text", "outline": {"width": 0}})", R"("outline.width" should be at least 1)"},
        {R"({"type": "Text", "outline": {"colour": [1, 2, 3]}})", R"("outline.colour" is not a known member)"},
        {R"({"type": "TextField", "maxLength": -3})", R"("maxLength" should not be negative)"},
        {R"({"type": "Slider", "percent": 12.5})", R"("percent" should be an integer)"},
        {R"({"type": "LoadingBar", "percent": "full"})", R"("percent" should be a number)"},
        {R"({"type": "CheckBox", "selected": "yes"})", R"("selected" should be true or false)"},
        {R"({"type": "ImageView", "title": "x"})", R"("title" is not a known member)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        useFiles({{"wrong.csb", std::string(R"({"root": {"children": [)") + c.node + "]}}"}});
        log.lines.clear();
        ASSERT_NE(LayoutLoader::createNode("wrong.csb"), nullptr);
        // Asserted before the text is checked, since the message below reads lines[0] and needs it
        // to exist.
        ASSERT_EQ(linesWith("layout \"wrong.csb\""), 1u);
        EXPECT_EQ(linesWith(c.line), 1u) << log.lines[0];
    }
}

// Shows that a picture track works on widgets as well as on plain sprites, and that the size
// follows: the image view goes from 40 by 20 to the 32 by 32 of box.png. On a button the track
// changes the normal picture, and a "spriteFrame" value is looked up among the frames registered
// in SetUp.
TEST_F(WidgetKinds, ATimelineChangesAnImageWidgetsPicture) {
    useFiles({{"swap.csb", R"({"root": {"children": [
            {"type": "ImageView", "name": "img", "image": "icon.png"},
            {"type": "Button", "name": "btn", "normal": "btn.png"}]},
        "timeline": {"tracks": [
            {"node": "img", "property": "image", "keys": [{"frame": 0, "value": "icon.png"}, {"frame": 2, "value": "box.png"}]},
            {"node": "btn", "property": "spriteFrame", "keys": [{"frame": 2, "value": "star0.png"}]}]}})"}});
    Node* swap = LayoutLoader::createNode("swap.csb");
    ASSERT_NE(swap, nullptr);
    scene->addChild(swap);
    TimelineAction* timeline = LayoutLoader::createTimeline("swap.csb");
    swap->runAction(timeline);
    // No goto is needed, as running the action starts it. Two steps reach frame 2, where both
    // tracks have their last key.
    stepFrames(2);
    EXPECT_EQ(findByPath<ImageView>(swap, "img")->getTextureFile(), "box.png");
    EXPECT_EQ(findByPath<ImageView>(swap, "img")->getContentSize(), Size(32, 32));
    EXPECT_EQ(findByPath<Button>(swap, "btn")->getNormalFile(), "star0.png");
}

}  // namespace
