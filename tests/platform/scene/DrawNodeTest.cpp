/*
 * Checks the triangles that DrawNode builds from lines, segments, dots, rectangles and polygons,
 * and the index handling of PointArray. A test issues draw calls, visits the node with a recording
 * canvas through drawn, and compares the recorded batch with figures worked out by geometry:
 * triangle count, summed area, vertex positions and colours. Shapes gather in the node until clear
 * is called, so a single visit can show the result of several draw calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/scene/DrawNode.h"
#include "platform/scene/PointArray.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/scene/TriangleArea.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Distance from p to the segment a-b.
float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    Vec2 ab = b - a;
    // Clamping t makes a point beyond an end measure to that end, which is what a round cap needs.
    // The ends must differ, or this divides by zero.
    float t = std::clamp((p - a).dot(ab) / ab.dot(ab), 0.f, 1.f);
    return p.distance(a + ab * t);
}

using engine::testing::RecordingCanvas;
using scenetest::triangleArea;
using scenetest::triangleCount;

// Each call records into a new canvas, so the result holds the draw calls of this visit alone.
// Starting from the identity leaves only the transforms of root and the nodes below it in the
// vertices.
RecordingCanvas drawn(Node* root) {
    RecordingCanvas canvas;
    root->visit(canvas, AffineTransform::IDENTITY);
    return canvas;
}
}  // namespace

using DrawNodeTest = EngineTest;

TEST_F(DrawNodeTest, ALineIsAQuadOfTheLineWidth) {
    DrawNode* node = DrawNode::create();
    node->setLineWidth(10);
    node->drawLine(Vec2(0, 0), Vec2(100, 0), Color4F(49 / 255.f, 4 / 255.f, 2 / 255.f, 1));
    auto canvas = drawn(node);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& batch = canvas.calls[0];
    EXPECT_EQ(batch.texture, nullptr);
    EXPECT_EQ(triangleCount(batch), 2u);
    EXPECT_NEAR(triangleArea(batch), 100 * 10, 0.01);
    // A width of 10 puts the corners 5 above and 5 below the line. The colour's float channels
    // must come back as the same bytes they were made from.
    for (const Vertex& v : batch.vertices) {
        EXPECT_NEAR(std::fabs(v.position.y), 5, 1e-4);
        EXPECT_EQ(v.color, Color4B(49, 4, 2, 255));
    }
}

TEST_F(DrawNodeTest, ASegmentIsAQuadWithRoundEnds) {
    DrawNode* node = DrawNode::create();
    const Vec2 from(10, 10), to(70, 90);  // length 100
    node->drawSegment(from, to, 5, Color4F::RED);
    auto canvas = drawn(node);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& batch = canvas.calls[0];
    // Two triangles form the band, and the two half-circle caps share CIRCLE_SEGMENTS triangles
    // between them.
    EXPECT_EQ(triangleCount(batch), 2u + DrawNode::CIRCLE_SEGMENTS);
    // A capsule: the band plus one whole (polygonal) circle.
    float circle = 0.5f * DrawNode::CIRCLE_SEGMENTS * 25 * std::sin(2 * PI / DrawNode::CIRCLE_SEGMENTS);
    // The circle is summed from CIRCLE_SEGMENTS triangles with two sides of 5 and an angle of 2π /
    // CIRCLE_SEGMENTS between them, since the true circle area would be slightly too large.
    EXPECT_NEAR(triangleArea(batch), 100 * 10 + circle, 0.05);
    float farthest = 0;
    for (const Vertex& v : batch.vertices) farthest = std::max(farthest, distanceToSegment(v.position, from, to));
    EXPECT_NEAR(farthest, 5, 1e-3);
}

TEST_F(DrawNodeTest, ADotIsAFanAroundItsCentre) {
    DrawNode* node = DrawNode::create();
    node->drawDot(Vec2(50, 50), 8, Color4F(0, 0, 1, 0.5f));
    auto canvas = drawn(node);
    ASSERT_EQ(canvas.calls.size(), 1u);
    const auto& batch = canvas.calls[0];
    EXPECT_EQ(triangleCount(batch), static_cast<size_t>(DrawNode::CIRCLE_SEGMENTS));
    // Every triangle starts at the centre, and its second corner lies on the rim.
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
        EXPECT_EQ(batch.vertices[batch.indices[i]].position, Vec2(50, 50));
        EXPECT_NEAR(batch.vertices[batch.indices[i + 1]].position.distance(Vec2(50, 50)), 8, 1e-4);
    }
    // The polygon lies inside the circle and covers a little less, hence the two percent of slack.
    EXPECT_NEAR(triangleArea(batch), PI * 64, PI * 64 * 0.02);
    // Half opacity is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(batch.vertices[0].color, Color4B(0, 0, 255, 128));
}

TEST_F(DrawNodeTest, ShapesAccumulateInWorldSpaceTintedByTheNodeUntilCleared) {
    DrawNode* node = DrawNode::create();
    node->setPosition(100, 200);
    node->setOpacity(128);
    node->setColor(Color3B(255, 0, 255));
    scene->addChild(node);
    node->drawSolidRect(Vec2(0, 0), Vec2(10, 20), Color4F::WHITE);
    node->setLineWidth(2);
    node->drawRect(Vec2(0, 0), Vec2(10, 20), Color4F::WHITE);
    const Vec2 triangle[3] = {Vec2(0, 0), Vec2(30, 0), Vec2(0, 30)};
    // The border width of 0 adds no outline, so this is one triangle. The same points as an open
    // line below give two edges, without the closing third.
    node->drawPolygon(triangle, 3, Color4F::GREEN, 0, Color4F::BLACK);
    node->drawPoly(triangle, 3, false, Color4F::WHITE);

    auto canvas = drawn(scene);
    ASSERT_EQ(canvas.calls.size(), 1u);  // one batch for everything
    const auto& batch = canvas.calls[0];
    // 2 for the fill, 8 for the four outline edges, 1 for the polygon and 4 for the open line make
    // 15. The area sums them all in full, even where shapes overlap.
    EXPECT_EQ(triangleCount(batch), 2u + 4 * 2u + 1u + 2 * 2u);
    // fill 10×20, a 2-wide outline round 60, the triangle, two open edges 2 wide
    EXPECT_NEAR(triangleArea(batch), 200 + 60 * 2 + 450 + (30 + std::sqrt(1800.f)) * 2, 0.1);
    // The first vertex was drawn at (0, 0), so it lands on the node's position. White times the
    // node's colour gives that colour, and full alpha becomes the node's opacity.
    EXPECT_EQ(batch.vertices[0].position, Vec2(100, 200));
    EXPECT_EQ(batch.vertices[0].color, Color4B(255, 0, 255, 128));

    node->clear();
    EXPECT_TRUE(drawn(scene).calls.empty());
}

TEST_F(DrawNodeTest, DegenerateShapesAddNothing) {
    DrawNode* node = DrawNode::create();
    node->drawLine(Vec2(5, 5), Vec2(5, 5), Color4F::WHITE);
    node->drawDot(Vec2(5, 5), 0, Color4F::WHITE);
    const Vec2 two[2] = {Vec2(0, 0), Vec2(1, 1)};
    node->drawPolygon(two, 2, Color4F::WHITE, 1, Color4F::WHITE);
    // The null pointer has to be noticed despite the count of 5, before any point is read.
    node->drawPoly(nullptr, 5, true, Color4F::WHITE);
    EXPECT_TRUE(node->getIndices().empty());
    node->drawSegment(Vec2(5, 5), Vec2(5, 5), 3, Color4F::WHITE);  // a dot
    EXPECT_NEAR(triangleArea(drawn(node).calls.at(0)), PI * 9, PI * 9 * 0.02);
}

TEST(PointArray, KeepsPointsInOrder) {
    PointArray* points = PointArray::create(100);
    EXPECT_EQ(points->count(), 0u);
    // An index past the end gives the last point, as index 9 does below with two points stored; an
    // empty array has no last point and gives zero.
    EXPECT_EQ(points->getControlPointAtIndex(3), Vec2::ZERO);
    points->addControlPoint(Vec2(1, 2));
    points->addControlPoint(Vec2(3, 4));
    EXPECT_EQ(points->count(), 2u);
    EXPECT_EQ(points->getControlPointAtIndex(0), Vec2(1, 2));
    EXPECT_EQ(points->getControlPointAtIndex(9), Vec2(3, 4));
    points->release();
}
