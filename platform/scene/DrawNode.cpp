/*
 * Turns shape calls into one growing triangle list. Outlines go through addBand(), dots and round
 * caps through addFan(), and filled polygons build their own fan. Everything is stored in node
 * space, and draw() transforms and tints a copy, so moving or recolouring the node needs no
 * rebuilding of shapes.
 */
#include "platform/scene/DrawNode.h"

#include <cmath>
#include <numbers>

#include "platform/base/Ref.h"
#include "platform/scene/DrawHelpers.h"

namespace engine {

DrawNode* DrawNode::create() { return createAndInit<DrawNode>(); }

// The returned index counts from the start of the whole list, so triangles stay right when earlier
// shapes are already stored.
int DrawNode::addVertex(const Vec2& position, const Color4F& color) {
    vertices_.push_back({position, Vec2::ZERO, Color4B(color)});
    return static_cast<int>(vertices_.size() - 1);
}

void DrawNode::addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void DrawNode::addBand(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    Vec2 along = to - from;
    float length = along.length();
    // Tested before any vertex is added; a zero length would also divide by zero below.
    if (length == 0 || width <= 0) return;
    // The perpendicular, scaled to half the width: from (0, 0) to (10, 0) with width 4 it is (0,
    // 2), so the corners lie at y = 2 and y = -2.
    Vec2 side = Vec2(-along.y, along.x) * (width / 2 / length);
    int a = addVertex(from + side, color), b = addVertex(from - side, color);
    int c = addVertex(to - side, color), d = addVertex(to + side, color);
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void DrawNode::addFan(const Vec2& centre, float radius, float startAngle, float sweep, int segments,
                      const Color4F& color) {
    if (radius <= 0 || segments <= 0) return;
    int middle = addVertex(centre, color);
    int previous = -1;
    // The end is included because n triangles need n + 1 rim points. On a full circle the last
    // point falls back on the first and closes it.
    for (int i = 0; i <= segments; ++i) {
        float angle = startAngle + sweep * static_cast<float>(i) / static_cast<float>(segments);
        int rim = addVertex(centre + Vec2(std::cos(angle), std::sin(angle)) * radius, color);
        if (previous >= 0) addTriangle(middle, previous, rim);
        previous = rim;
    }
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    addBand(from, to, lineWidth_, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    constexpr float pi = std::numbers::pi_v<float>;
    addBand(from, to, radius * 2, color);
    Vec2 along = to - from;
    // Half circles facing away from the segment; a zero-length segment is a dot.
    float heading = along.isZero() ? 0 : std::atan2(along.y, along.x);
    int halfSegments = CIRCLE_SEGMENTS / 2;
    // For a segment pointing right the heading is 0, so this cap sweeps from -90 to 90 degrees and
    // the next from 90 to 270.
    addFan(to, radius, heading - pi / 2, pi, halfSegments, color);
    addFan(from, radius, heading + pi / 2, pi, halfSegments, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    addFan(position, radius, 0, 2 * std::numbers::pi_v<float>, CIRCLE_SEGMENTS, color);
}

void DrawNode::drawPoly(const Vec2* points, size_t count, bool closePolygon, const Color4F& color) {
    if (!points) return;
    // Written as i + 1 < count because count is unsigned: count - 1 would wrap around for an empty
    // list.
    for (size_t i = 0; i + 1 < count; ++i) addBand(points[i], points[i + 1], lineWidth_, color);
    // With two points the closing band would only cover the first one again, blending twice where
    // the colour is translucent.
    if (closePolygon && count > 2) addBand(points[count - 1], points[0], lineWidth_, color);
}

void DrawNode::drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!points || count < 3) return;
    int first = addVertex(points[0], fillColor);
    int previous = addVertex(points[1], fillColor);
    // Each further point adds one triangle anchored at the first: four points give (0, 1, 2) and
    // (0, 2, 3).
    for (size_t i = 2; i < count; ++i) {
        int next = addVertex(points[i], fillColor);
        addTriangle(first, previous, next);
        previous = next;
    }
    if (borderWidth <= 0) return;
    for (size_t i = 0; i < count; ++i) addBand(points[i], points[(i + 1) % count], borderWidth, borderColor);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPoly(corners, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawPolygon(corners, 4, color, 0, color);
}

void DrawNode::clear() {
    // Both lists go together, since the indices refer to positions in vertices_.
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Canvas& canvas, const AffineTransform& transform) {
    if (indices_.empty()) return;
    worldVertices_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        worldVertices_[i] = {transform.apply(v.position), v.texCoord, modulate(v.color, *this)};
    }
    canvas.drawTriangles(nullptr, worldVertices_.data(), worldVertices_.size(), indices_.data(), indices_.size(),
                         blend_);
}

}  // namespace engine

