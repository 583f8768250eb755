#pragma once
#include <cstddef>

#include "platform/base/BlendFunc.h"
#include "platform/base/Geometry.h"

namespace engine {

class Texture;

// One corner of a triangle: where it lands (world design units), where it samples the texture (0..1, y down
// as the image is stored) and its colour (multiplied with the texture; straight alpha).
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

// What nodes draw on. The renderer implements it over SDL (window or offscreen surface); tests can record.
// Everything is triangles: sprites are two, labels are a sprite of their rendered text, draw nodes tessellate.
class Canvas {
public:
    virtual ~Canvas() = default;
    // `texture` may be null: flat colour from the vertices.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                               size_t indexCount, const BlendFunc& blend) = 0;
    // Drawing is limited to the rectangle (world design units), intersected with the clip already in force.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
