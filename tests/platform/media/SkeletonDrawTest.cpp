#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/platform/media/SkeletonTestSupport.h"

using namespace engine;
using skeletontest::RecordingCanvas;
using skeletontest::SkeletonTest;

namespace {

// One bone carrying a 20×10 bar centred 5 above it; "slide" moves the bone 100 right over 1 s, "turn" rotates it
// a quarter turn clockwise, "hide" takes the bar away at 0.5 s.
const char* const kBar = R"({
  "size": [20, 10],
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "slots": [{"name": "bar", "bone": "arm", "attachment": "bar",
             "attachments": {"bar": {"type": "rectangle", "y": 5, "width": 20, "height": 10, "color": [200, 100, 50]}}}],
  "animations": {
    "slide": {"duration": 1, "bones": {"arm": {"translate": [[0, 0, 0], [1, 100, 0]]}}},
    "turn": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}},
    "hide": {"duration": 1, "slots": {"bar": {"attachment": [[0.5, null]]}}}
  }
})";

// Two slots: a flat square and a half-transparent additive circle.
const char* const kTwoSlots = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "square", "bone": "root", "attachment": "square",
     "attachments": {"square": {"type": "rectangle", "width": 10, "height": 10, "color": [255, 0, 0]}}},
    {"name": "glow", "bone": "root", "attachment": "glow", "blend": "additive", "color": [255, 255, 255, 128],
     "attachments": {"glow": {"type": "circle", "x": 20, "radius": 5, "color": [0, 255, 0]}}}
  ]
})";

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

}  // namespace

TEST_F(SkeletonTest, BoundingBoxIsTheCurrentPoseInTheParentsSpace) {
    SkeletonAnimation* node = fromText(kBar);
    expectRect(node->getBoundingBox(), Rect(-10, 0, 20, 10));

    struct Case {
        const char* animation;
        float time;
        Rect box;  // node at its origin, unscaled
    };
    const Case cases[] = {
        {"slide", 0.5f, Rect(40, 0, 20, 10)},
        {"slide", 1.0f, Rect(90, 0, 20, 10)},
        {"turn", 1.0f, Rect(0, -10, 10, 20)},   // clockwise: the bar now hangs to the right of the bone
        {"hide", 0.25f, Rect(-10, 0, 20, 10)},
        {"hide", 0.75f, Rect(0, 0, 0, 0)},     // nothing shows: an empty box at the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.time));
        node->setAnimation(0, c.animation, false);
        node->update(c.time);
        expectRect(node->getBoundingBox(), c.box);
    }

    // The node's own placement: position, scale with a mirrored x (the facing) and the anchor over the size.
    node->setAnimation(0, "slide", false);
    node->update(0.5f);
    node->setPosition(300, 100);
    node->setScale(-2, 2);
    expectRect(node->getBoundingBox(), Rect(300 - 120, 100, 40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0));
    expectRect(node->getBoundingBox(), Rect(300 - 120 + 20, 100, 40, 20));
}

TEST_F(SkeletonTest, DrawEmitsThePoseAsTrianglesWithTheNodesOpacityAndColour) {
    SkeletonAnimation* node = fromText(kTwoSlots);
    scene->addChild(node);
    node->setPosition(100, 50);
    node->setOpacity(128);
    node->setColor(Color3B(255, 128, 255));

    RecordingCanvas canvas;
    scene->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 2u);  // the blend changes between the slots

    const auto& square = canvas.calls[0];
    EXPECT_EQ(square.texture, nullptr);
    EXPECT_EQ(square.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    ASSERT_EQ(square.vertices.size(), 4u);
    EXPECT_EQ(square.indices.size(), 6u);
    EXPECT_EQ(square.vertices[0].position, Vec2(95, 45));  // world coordinates
    EXPECT_EQ(square.vertices[2].position, Vec2(105, 55));
    for (const Vertex& v : square.vertices) EXPECT_EQ(v.color, Color4B(255, 0, 0, 128));

    const auto& glow = canvas.calls[1];
    EXPECT_EQ(glow.blend, BlendFunc::ADDITIVE);
    EXPECT_GE(glow.vertices.size(), 16u);
    EXPECT_EQ(glow.indices.size(), 3 * (glow.vertices.size() - 2));
    for (int index : glow.indices) EXPECT_LT(static_cast<size_t>(index), glow.vertices.size());
    // green × node green 128, alpha 128 (slot) × 128 (node)
    for (const Vertex& v : glow.vertices) {
        EXPECT_EQ(v.color, Color4B(0, 128, 0, 64));
        EXPECT_NEAR(v.position.distance(Vec2(120, 50)), 5, 1e-3f);
    }

    // A parent fading its children reaches every attachment; a fully transparent skeleton draws nothing.
    scene->setCascadeOpacityEnabled(true);
    scene->setOpacity(128);
    canvas.calls.clear();
    scene->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 64);
    node->setOpacity(0);
    canvas.calls.clear();
    scene->visit(canvas, AffineTransform::IDENTITY);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(SkeletonTest, DrawFollowsTheAnimationAndShowsImageRegionsFlat) {
    SkeletonAnimation* node = walker();
    RecordingCanvas canvas;
    node->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 1u);  // every slot blends alike: one batch
    // The six attachments: two legs (4), the body and head outlines, the ear (3), the eye (4).
    const size_t setupVertices = canvas.calls[0].vertices.size();
    const Color4B eyeColor(30, 30, 30, 255);  // the region's flat colour: no image is drawn
    // The eye's height on screen, from its vertices.
    auto eyeHeight = [&] {
        float low = 1e9f, high = -1e9f;
        int count = 0;
        for (const Vertex& v : canvas.calls[0].vertices) {
            if (v.color != eyeColor) continue;
            ++count;
            low = std::min(low, v.position.y);
            high = std::max(high, v.position.y);
        }
        EXPECT_EQ(count, 4);
        return high - low;
    };
    EXPECT_NEAR(eyeHeight(), 8, 1e-3f);

    // "hurt" tints the body's slot towards red and lowers its alpha: (200,150,90) × (255,80,80,200).
    node->setAnimation(0, "hurt", false);
    node->update(0.25f);
    canvas.calls.clear();
    node->visit(canvas, AffineTransform::IDENTITY);
    const Color4B hurtBody(200, 47, 28, 200);
    EXPECT_TRUE(std::any_of(canvas.calls[0].vertices.begin(), canvas.calls[0].vertices.end(),
                            [&](const Vertex& v) { return v.color == hurtBody; }));

    // "idle2" closes the eye for a moment: another region, same quad count.
    node->setAnimation(0, "idle2", false);
    node->update(1.85f);
    canvas.calls.clear();
    node->visit(canvas, AffineTransform::IDENTITY);
    EXPECT_EQ(canvas.calls[0].vertices.size(), setupVertices);
    EXPECT_LT(eyeHeight(), 3);  // the 8×2 region, turned a little with the head
}
