/*
 * Helpers shared by drawable nodes: one turns a rectangle into a single canvas call, the other
 * folds a node's displayed tint and opacity into a colour.
 */
#include "platform/scene/DrawHelpers.h"

#include "platform/render/Canvas.h"
#include "platform/scene/Node.h"

namespace engine {

void drawQuad(Canvas& canvas, const AffineTransform& transform, const Rect& localRect, const Rect& texRect,
              const Color4B& color, const Texture* texture, const BlendFunc& blend) {
    const float u0 = texRect.getMinX(), u1 = texRect.getMaxX();
    const float v0 = texRect.getMinY(), v1 = texRect.getMaxY();  // v0 is the top row
    // Counter-clockwise from the bottom left in node space; the index list relies on this order to
    // split the quad along its 0-2 diagonal.
    const Vertex vertices[4] = {
        {transform.apply(Vec2(localRect.getMinX(), localRect.getMinY())), Vec2(u0, v1), color},
        {transform.apply(Vec2(localRect.getMaxX(), localRect.getMinY())), Vec2(u1, v1), color},
        {transform.apply(Vec2(localRect.getMaxX(), localRect.getMaxY())), Vec2(u1, v0), color},
        {transform.apply(Vec2(localRect.getMinX(), localRect.getMaxY())), Vec2(u0, v0), color},
    };
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    canvas.drawTriangles(texture, vertices, 4, indices, 6, blend);
}

Color4B modulate(const Color4B& color, const Node& node) {
    const Color3B& tint = node.getDisplayedColor();
    // Adding 127 rounds to the nearest value: 128 * 129 gives 65, where plain division gives 64. A
    // factor of 255 leaves the other unchanged.
    auto times = [](unsigned char a, unsigned char b) { return static_cast<unsigned char>((a * b + 127) / 255); };
    return Color4B(times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b),
                   times(color.a, node.getDisplayedOpacity()));
}

}  // namespace engine
