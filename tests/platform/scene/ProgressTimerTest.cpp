/*
 * Draws a progress timer into a recording canvas and measures the first draw call: its share of
 * the picture, its bounding box, and the colours and texture coordinates of its vertices. The
 * timer stands at the world origin, so recorded positions read directly as picture coordinates
 * from (0, 0) to (100, 60). The helpers visit the scene anew on each call, so they show the
 * settings as they are at that moment. Settings carry over between the steps of a test, so the
 * order of those steps matters.
 */
#include <gtest/gtest.h>

#include "platform/media/Texture.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/scene/TriangleArea.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {
constexpr float W = 100, H = 60;

// A timer over a 100 × 60 sprite (the right half of the top half of a 200 × 120 texture), its bottom-left
// corner at the world origin.
class ProgressTimerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        texture = Texture::create(mediatest::flatImage(200, 120, Color4B::WHITE));
        // In texture coordinates this rectangle runs from 100/200 = 0.5 to 1 across and from 0 to
        // 60/120 = 0.5 down. Being off the texture's own edges, it shows up code that maps the
        // whole texture by mistake.
        timer = ProgressTimer::create(Sprite::createWithTexture(texture, Rect(100, 0, W, H)));
        timer->setAnchorPoint(Vec2::ZERO);
        scene->addChild(timer);
    }

    engine::testing::RecordingCanvas draw() {
        engine::testing::RecordingCanvas canvas;
        scene->visit(canvas, AffineTransform::IDENTITY);
        return canvas;
    }
    // The drawn share of the picture, from 0 to 1. No draw call counts as 0. Overlapping triangles
    // are summed twice, so an overlap pushes the result above the expected share.
    float coverage() {
        auto canvas = draw();
        return canvas.calls.empty() ? 0 : scenetest::triangleArea(canvas.calls[0]) / (W * H);
    }
    // The bounding box of what is drawn.
    Rect drawnBounds() {
        auto canvas = draw();
        // The limits start inside out, so the first vertex replaces them. With no draw call, at(0)
        // throws and the test fails instead of measuring nothing.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vertex& v : canvas.calls.at(0).vertices) {
            minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        }
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }

    Texture* texture = nullptr;
    ProgressTimer* timer = nullptr;
};

// Compares edges, not position and size, with a tolerance for float rounding.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3);
    EXPECT_NEAR(actual.getMaxX(), expected.getMaxX(), 1e-3);
    EXPECT_NEAR(actual.getMaxY(), expected.getMaxY(), 1e-3);
}
}  // namespace

TEST_F(ProgressTimerTest, RadialCoversItsShareOfThePicture) {
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    EXPECT_EQ(timer->getContentSize(), Size(W, H));
    struct Case {
        float percentage, coverage;
    };
    for (const Case& c : {Case{0, 0}, Case{25, 0.25f}, Case{50, 0.5f}, Case{75, 0.75f}, Case{100, 1}}) {
        timer->setPercentage(c.percentage);
        EXPECT_NEAR(coverage(), c.coverage, 1e-4) << c.percentage;
    }
    // Zero coverage could also come from triangles without area; this asks for no draw call at
    // all.
    timer->setPercentage(0);
    EXPECT_TRUE(draw().calls.empty());
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOClockOrBackWhenReversed) {
    timer->setPercentage(25);
    // A quarter turn clockwise from straight up sweeps x from 50 to 100 and y from 30 to 60.
    expectRect(drawnBounds(), Rect(W / 2, H / 2, W / 2, H / 2));  // the top-right quarter
    timer->setPercentage(50);
    expectRect(drawnBounds(), Rect(W / 2, 0, W / 2, H));  // the right half
    timer->setReverseDirection(true);
    timer->setPercentage(25);
    expectRect(drawnBounds(), Rect(0, H / 2, W / 2, H / 2));  // the top-left quarter
    // An eighth ends at the corner of the unit square it is measured in.
    timer->setReverseDirection(false);
    // In the unit square 12.5% is 45°, so the sweep ends at the corner (1, 1). The triangle (0.5,
    // 0.5), (0.5, 1), (1, 1) has area 0.125, and its box is already that of the full quarter.
    timer->setPercentage(12.5f);
    EXPECT_NEAR(coverage(), 0.125f, 1e-4);
    expectRect(drawnBounds(), Rect(W / 2, H / 2, W / 2, H / 2));
}

TEST_F(ProgressTimerTest, RadialAroundAnOffCentreMidpoint) {
    timer->setMidpoint(Vec2(0, 0));  // the bottom-left corner: a quarter turn covers it all
    timer->setPercentage(25);
    EXPECT_NEAR(coverage(), 1, 1e-4);
    // Half of the quarter turn reaches the diagonal, which cuts the picture into two equal halves.
    timer->setPercentage(12.5f);
    EXPECT_NEAR(coverage(), 0.5f, 1e-4);
    timer->setPercentage(60);  // nothing more to cover
    EXPECT_NEAR(coverage(), 1, 1e-4);
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongTheChangingAxes) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0, 0.5f));
    // An axis with rate 0 keeps its full extent, so the bar is 30% of 100 wide and still 60 high.
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(30);
    expectRect(drawnBounds(), Rect(0, 0, 30, H));
    timer->setReverseDirection(true);  // from the right
    expectRect(drawnBounds(), Rect(70, 0, 30, H));

    timer->setReverseDirection(false);
    timer->setMidpoint(Vec2(0.5f, 0));
    timer->setBarChangeRate(Vec2(0, 1));
    // 40% of the height 60 is 24, measured up from the midpoint at the bottom edge.
    timer->setPercentage(40);
    expectRect(drawnBounds(), Rect(0, 0, W, 24));

    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setBarChangeRate(Vec2(1, 1));
    // Both axes shrink to a half around the centre: 50 × 30, starting at (25, 15). The area is
    // therefore 0.5 × 0.5 = 0.25 of the picture, not 0.5.
    timer->setPercentage(50);
    expectRect(drawnBounds(), Rect(25, 15, 50, 30));
    EXPECT_NEAR(coverage(), 0.25f, 1e-4);
}

TEST_F(ProgressTimerTest, PercentageAndSettingsAreClamped) {
    timer->setPercentage(150);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0);
    // Each component is clamped to 0..1 by itself: 2 becomes 1 and -1 becomes 0.
    timer->setMidpoint(Vec2(2, -1));
    EXPECT_EQ(timer->getMidpoint(), Vec2(1, 0));
    timer->setBarChangeRate(Vec2(-1, 3));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(0, 1));
}

TEST_F(ProgressTimerTest, DrawsTheSpritesRectangleInItsColourTimesTheTimers) {
    timer->getSprite()->setColor(Color3B(128, 128, 128));
    timer->setOpacity(200);
    timer->setPercentage(100);
    auto canvas = draw();
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].texture, texture);
    for (const Vertex& v : canvas.calls[0].vertices) {
        EXPECT_EQ(v.color, Color4B(128, 128, 128, 200));
        // At x = 0 this gives 0.5 and at x = 100 it gives 1, the rectangle's own share of the
        // texture.
        EXPECT_NEAR(v.texCoord.x, 0.5f + v.position.x / W / 2, 1e-5);
        EXPECT_NEAR(v.texCoord.y, (1 - v.position.y / H) / 2, 1e-5);  // down the stored image
    }
    // Flipping mirrors within the sprite's rectangle, not the whole texture: u now runs from 1
    // down to 0.5, and v from 0 at the bottom to 0.5 at the top.
    timer->getSprite()->setFlippedX(true);
    timer->getSprite()->setFlippedY(true);
    auto flipped = draw();
    for (const Vertex& v : flipped.calls.at(0).vertices) {
        EXPECT_NEAR(v.texCoord.x, 1 - v.position.x / W / 2, 1e-5);
        EXPECT_NEAR(v.texCoord.y, v.position.y / H / 2, 1e-5);
    }
    // A timer without a sprite is still a valid object; even at 100% it emits no draw call.
    ProgressTimer* empty = ProgressTimer::create(nullptr);
    empty->setPercentage(100);
    engine::testing::RecordingCanvas none;
    empty->visit(none, AffineTransform::IDENTITY);
    EXPECT_TRUE(none.calls.empty());
}
