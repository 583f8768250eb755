/*
 * Renders widgets into a canvas that records draw calls and checks what came out: how many calls,
 * in which order, with which texture, rectangle and colour. A test builds a widget, adds it to the
 * scene, calls render and reads canvas.calls; quadOf reduces a call's vertices to rectangles that
 * expectRect compares. World y grows upwards while texture v grows downwards from the picture's
 * top, so the two run opposite ways in the expected values. Touches stay in force between renders,
 * which is how the pressed and scrolling states are captured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;
using engine::testing::RecordingCanvas;

namespace {

// The world rectangle a draw call covers and the texture region it samples.
struct Quad {
    Rect world, tex;
    Color4B color;
};

// Takes the bounding box of the positions and of the texture coordinates, so vertex order does not
// matter. The colour is that of the first vertex and speaks for the whole call only when it has
// one colour. The call must have at least one vertex, since front() on an empty list is undefined.
Quad quadOf(const RecordingCanvas::Call& call) {
    // Each minimum starts far above and each maximum far below real coordinates, so the first
    // vertex replaces them all.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    for (const Vertex& v : call.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        u0 = std::min(u0, v.texCoord.x), u1 = std::max(u1, v.texCoord.x);
        v0 = std::min(v0, v.texCoord.y), v1 = std::max(v1, v.texCoord.y);
    }
    return {Rect(x0, y0, x1 - x0, y1 - y0), Rect(u0, v0, u1 - u0, v1 - v0), call.vertices.front().color};
}

// The tolerance absorbs float rounding in values such as 10/30.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

class WidgetDrawing : public engine::ui::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writeImage("pic.png", 30, 30);
        writeImage("pressed.png", 30, 30);
        writeImage("disabled.png", 30, 30);
    }
    void render() {
        // A fresh canvas per render keeps the counts to one frame; otherwise calls, clips and pops
        // would add up.
        canvas = RecordingCanvas();
        scene->visit(canvas, AffineTransform::IDENTITY);
    }
    // Gives the cached texture for a file, so comparing pointers tells which picture was drawn.
    Texture* texture(const std::string& name) { return TextureCache::getInstance().addImage(name); }

    RecordingCanvas canvas;
};

}  // namespace

TEST_F(WidgetDrawing, AnImageIsOneTexturedQuadWithItsDisplayedColour) {
    ImageView* image = ImageView::create("pic.png");
    image->setPosition(100, 100);  // anchor in the middle
    image->setOpacity(128);
    image->setColor(Color3B(200, 100, 50));
    scene->addChild(image);
    render();
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].texture, texture("pic.png"));
    const Quad q = quadOf(canvas.calls[0]);
    expectRect(q.world, Rect(85, 85, 30, 30));
    expectRect(q.tex, Rect(0, 0, 1, 1));
    EXPECT_EQ(q.color, Color4B(200, 100, 50, 128));

    // Custom size stretches the picture.
    image->ignoreContentAdaptWithSize(false);
    // The centre stays at (100, 100): 100 - 60/2 = 70 and 100 - 10/2 = 95.
    image->setContentSize(Size(60, 10));
    render();
    expectRect(quadOf(canvas.calls[0]).world, Rect(70, 95, 60, 10));
}

TEST_F(WidgetDrawing, ASpriteFramePictureSamplesItsRectangle) {
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture("pic.png"), Rect(15, 0, 15, 10));
    SpriteFrameCache::getInstance().addSpriteFrame(frame, "half.png");
    ImageView* image = ImageView::create("half.png", TextureResType::PLIST);
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(image->getContentSize(), Size(15, 10));
    scene->addChild(image);
    render();
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].texture, texture("pic.png"));
    expectRect(quadOf(canvas.calls[0]).world, Rect(0, 0, 15, 10));
    // The frame starts at 15 of 30 pixels across, hence 0.5, and is 10 of 30 high, hence a third.
    expectRect(quadOf(canvas.calls[0]).tex, Rect(0.5f, 0, 0.5f, 1.f / 3));
}

TEST_F(WidgetDrawing, ScaleNineKeepsTheCornersAndStretchesTheRest) {
    ImageView* image = ImageView::create("pic.png");
    image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    image->setScale9Enabled(true);
    image->setCapInsets(Rect(10, 5, 10, 20));  // left 10, top 5, right 10, bottom 5
    // The middle cell gets what the caps leave: 100 - 10 - 10 = 80 wide and 50 - 5 - 5 = 40 high.
    image->setContentSize(Size(100, 50));
    scene->addChild(image);
    render();
    ASSERT_EQ(canvas.calls.size(), 9u);
    // Bottom row first, left to right.
    expectRect(quadOf(canvas.calls[0]).world, Rect(0, 0, 10, 5));
    expectRect(quadOf(canvas.calls[0]).tex, Rect(0, 25.f / 30, 10.f / 30, 5.f / 30));
    expectRect(quadOf(canvas.calls[4]).world, Rect(10, 5, 80, 40));
    expectRect(quadOf(canvas.calls[4]).tex, Rect(10.f / 30, 5.f / 30, 10.f / 30, 20.f / 30));
    expectRect(quadOf(canvas.calls[8]).world, Rect(90, 45, 10, 5));
    expectRect(quadOf(canvas.calls[8]).tex, Rect(20.f / 30, 0, 10.f / 30, 5.f / 30));

    // Narrower than its caps: they shrink together and the middle column goes.
    image->setContentSize(Size(10, 50));
    render();
    // Caps of 10 + 10 in a width of 10 are halved to 5 each. Two columns by three rows leave 6
    // calls, and the cap height stays 5 because 50 has room for both.
    ASSERT_EQ(canvas.calls.size(), 6u);
    expectRect(quadOf(canvas.calls[0]).world, Rect(0, 0, 5, 5));
}

TEST_F(WidgetDrawing, ALoadingBarShowsThePartUpToItsPercent) {
    LoadingBar* bar = LoadingBar::create("pic.png", 40);
    bar->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(bar);
    render();
    ASSERT_EQ(canvas.calls.size(), 1u);
    // 40 percent of 30 is 12; the picture is cut, not squeezed, so the texture is cut at 0.4 too.
    expectRect(quadOf(canvas.calls[0]).world, Rect(0, 0, 12, 30));
    expectRect(quadOf(canvas.calls[0]).tex, Rect(0, 0, 0.4f, 1));

    bar->setDirection(LoadingBar::Direction::RIGHT);
    render();
    // Filled from the right, the part starts at 30 - 12 = 18 and samples from 0.6.
    expectRect(quadOf(canvas.calls[0]).world, Rect(18, 0, 12, 30));
    expectRect(quadOf(canvas.calls[0]).tex, Rect(0.6f, 0, 0.4f, 1));

    bar->setPercent(0);
    render();
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(WidgetDrawing, AButtonShowsTheImageOfItsState) {
    Button* button = Button::create("pic.png", "pressed.png", "disabled.png");
    button->setPosition(15, 15);
    scene->addChild(button);
    render();
    EXPECT_EQ(canvas.calls.at(0).texture, texture("pic.png"));

    events().dispatchTouchBegan(1, Vec2(15, 15));
    render();
    EXPECT_EQ(canvas.calls.at(0).texture, texture("pressed.png"));
    expectRect(quadOf(canvas.calls[0]).world, Rect(0, 0, 30, 30));  // a pressed image does not zoom
    events().dispatchTouchEnded(1, Vec2(15, 15));

    button->setEnabled(false);
    render();
    EXPECT_EQ(canvas.calls.at(0).texture, texture("disabled.png"));

    // Without images of their own: the normal one, grey when disabled and zoomed while pressed.
    button->loadTextures("pic.png", "", "");
    render();
    EXPECT_EQ(canvas.calls.at(0).texture, texture("pic.png"));
    EXPECT_EQ(quadOf(canvas.calls[0]).color, StateImages::DISABLED_TINT);
    button->setEnabled(true);
    events().dispatchTouchBegan(1, Vec2(15, 15));
    render();
    // The zoom is a tenth: 30 becomes 33, spread evenly around the centre, so 1.5 goes over each
    // edge.
    expectRect(quadOf(canvas.calls[0]).world, Rect(-1.5f, -1.5f, 33, 33));
    events().dispatchTouchEnded(1, Vec2(15, 15));
}

TEST_F(WidgetDrawing, AButtonTitleIsDrawnInTheMiddle) {
    Button* button = Button::create("pic.png");
    button->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    button->setTitleText("OK");
    button->setTitleFontSize(12);
    scene->addChild(button);
    render();
    // The picture comes first and the title second, so the title lies on top.
    ASSERT_EQ(canvas.calls.size(), 2u);
    const Quad title = quadOf(canvas.calls[1]);
    EXPECT_GT(title.world.size.width, 0);
    EXPECT_NEAR(title.world.getMidX(), 15, 0.5);
    EXPECT_NEAR(title.world.getMidY(), 15, 0.5);
}

TEST_F(WidgetDrawing, ACheckBoxDrawsItsCrossWhenSelected) {
    writeImage("cross.png", 30, 30);
    CheckBox* box = CheckBox::create("pic.png", "cross.png");
    scene->addChild(box);
    render();
    ASSERT_EQ(canvas.calls.size(), 1u);
    box->setSelected(true);
    render();
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].texture, texture("cross.png"));
}

TEST_F(WidgetDrawing, APanelDrawsItsBackgroundAndClipsItsChildren) {
    Layout* panel = place(Layout::create(), scene, Vec2(10, 20), Size(100, 50), "panel");
    panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B(10, 20, 30));
    panel->setBackGroundColorOpacity(100);
    panel->addChild(ImageView::create("pic.png"));
    render();
    ASSERT_EQ(canvas.calls.size(), 2u);
    // A plain colour fill has no texture; it is drawn before the child so that it lies behind.
    EXPECT_EQ(canvas.calls[0].texture, nullptr);
    EXPECT_EQ(quadOf(canvas.calls[0]).color, Color4B(10, 20, 30, 100));
    expectRect(quadOf(canvas.calls[0]).world, Rect(10, 20, 100, 50));
    EXPECT_TRUE(canvas.clips.empty());

    panel->setClippingEnabled(true);
    render();
    ASSERT_EQ(canvas.clips.size(), 1u);
    expectRect(canvas.clips[0], Rect(10, 20, 100, 50));
    // Each clip pushed must be popped, or it would go on cutting whatever is drawn next.
    EXPECT_EQ(canvas.pops, 1);

    // A gradient runs from the start colour at the top to the end colour at the bottom.
    panel->setClippingEnabled(false);
    panel->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
    panel->setBackGroundColorOpacity(255);
    panel->setBackGroundColor(Color3B::WHITE, Color3B::BLACK);
    render();
    // The panel spans y 20 to 70, so 40 separates the bottom vertices from the top ones.
    for (const Vertex& v : canvas.calls[0].vertices)
        EXPECT_EQ(v.color.r, v.position.y > 40 ? 255 : 0) << v.position.y;
}

TEST_F(WidgetDrawing, AScrollViewShowsItsBarOnlyWhileScrolling) {
    ScrollView* view = place(ScrollView::create(), scene, Vec2(0, 0), Size(200, 300), "view");
    view->setInnerContainerSize(Size(200, 1200));
    render();
    EXPECT_TRUE(canvas.calls.empty());
    events().dispatchTouchBegan(1, Vec2(100, 100));
    render();
    EXPECT_TRUE(canvas.calls.empty());  // a finger at rest is not a scroll
    events().dispatchTouchMoved(1, Vec2(100, 100.9f));
    render();
    ASSERT_EQ(canvas.calls.size(), 1u);  // near the top of the list: the bar near the top
    // The bar is 300 * 300/1200 = 75 long and has 225 to travel. The list can scroll 900, so a
    // move of 0.9 shifts the bar by 0.225, from 225 to 224.775.
    expectRect(quadOf(canvas.calls[0]).world, Rect(194, 224.775f, 4, 75));
    events().dispatchTouchMoved(1, Vec2(100, 400));  // a third of the way down the list
    render();
    ASSERT_EQ(canvas.calls.size(), 1u);
    // A move of 300 is a third of 900, so the bar goes down 75 from 225. The finger is now above
    // the view's top edge, and the scroll still follows it.
    expectRect(quadOf(canvas.calls[0]).world, Rect(194, 150, 4, 75));
    view->setScrollBarEnabled(false);
    render();
    EXPECT_TRUE(canvas.calls.empty());
    events().dispatchTouchEnded(1, Vec2(100, 400));
}
