#pragma once
#include <vector>

#include "platform/base/BlendFunc.h"
#include "platform/base/Geometry.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Node.h"

namespace engine {

// Shapes drawn in node space and kept until clear(): each call adds triangles, drawn in call order with the
// node's colour and opacity multiplied in. Lines and segments are quads, dots and caps are fans.
class DrawNode : public Node {
public:
    // Triangle fans approximate circles with this many sides.
    static constexpr int CIRCLE_SEGMENTS = 24;

    static DrawNode* create();

    // The width of drawLine, drawRect and drawPoly (design units; default 1).
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

    // A quad of the line width, square ends.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A quad of width 2 × radius with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // The outline in the line width, closed back to the first point when asked.
    void drawPoly(const Vec2* points, size_t count, bool closePolygon, const Color4F& color);
    // A convex polygon: filled as a fan, with a border of `borderWidth` when it is > 0.
    void drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor) {
        drawPolygon(points.data(), points.size(), fillColor, borderWidth, borderColor);
    }
    // Axis-aligned, between two opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // What has been drawn so far, in node space, before the node's colour is applied.
    const std::vector<Vertex>& getVertices() const { return vertices_; }
    const std::vector<int>& getIndices() const { return indices_; }

    void draw(Canvas& canvas, const AffineTransform& transform) override;

    DrawNode() = default;

private:
    int addVertex(const Vec2& position, const Color4F& color);
    void addTriangle(int a, int b, int c);
    // A quad of `width` along from → to.
    void addBand(const Vec2& from, const Vec2& to, float width, const Color4F& color);
    // A fan of `segments` triangles around `centre`, from `startAngle` over `sweep` radians.
    void addFan(const Vec2& centre, float radius, float startAngle, float sweep, int segments, const Color4F& color);

    float lineWidth_ = 1;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> worldVertices_;  // reused by draw()
};

}  // namespace engine
