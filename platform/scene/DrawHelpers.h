#pragma once
#include "platform/base/BlendFunc.h"
#include "platform/base/Geometry.h"

namespace engine {

class Canvas;
class Node;
class Texture;

// Two triangles covering `localRect` (node space, y up), sampling `texRect` of the texture (0..1, y down as
// images are stored: the rectangle's top edge samples texRect's top). One colour for all four corners.
void drawQuad(Canvas& canvas, const AffineTransform& transform, const Rect& localRect, const Rect& texRect,
              const Color4B& color, const Texture* texture, const BlendFunc& blend);

// A colour multiplied by a node's displayed colour and opacity.
Color4B modulate(const Color4B& color, const Node& node);

}  // namespace engine
