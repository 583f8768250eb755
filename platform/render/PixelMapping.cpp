/*
 * Works out how design units land on a target's pixels and does the whole-pixel rectangle
 * arithmetic for it. forView combines the view's own scale and offset with the ratio of target to
 * frame, and toPixelRect applies the result to rectangles.
 */
#include "platform/render/PixelMapping.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/View.h"

namespace engine {

// Rectangles that do not meet give a zero width or height, never a negative one: x 0 to 10 against
// 20 to 25 gives width 0 at x 20.
PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelMapping PixelMapping::identity(int width, int height) { return {1, 1, 0, 0, width, height}; }

PixelMapping PixelMapping::forView(const View* view, int width, int height) {
    PixelMapping mapping = identity(width, height);
    if (!view) return mapping;
    const Size& frame = view->getFrameSize();
    // An empty frame would mean dividing by zero below, so the identity stays.
    if (frame.width <= 0 || frame.height <= 0) return mapping;
    // designToFrame is a scale and an offset: read both off two points.
    const Vec2 origin = view->designToFrame(Vec2::ZERO);
    const Vec2 unit = view->designToFrame(Vec2(1, 1)) - origin;
    const float stretchX = static_cast<float>(width) / frame.width;
    const float stretchY = static_cast<float>(height) / frame.height;
    // With 2 frame pixels per unit and a target twice the frame's width, the scale is 4; an origin
    // at 100 becomes 200.
    mapping.scaleX = unit.x * stretchX;
    mapping.scaleY = unit.y * stretchY;
    mapping.offsetX = origin.x * stretchX;
    mapping.offsetY = origin.y * stretchY;
    return mapping;
}

PixelRect PixelMapping::toPixelRect(const Rect& design) const {
    const Vec2 a = toPixels(design.origin);
    const Vec2 b = toPixels(Vec2(design.getMaxX(), design.getMaxY()));
    // Min and max keep the order right even if an axis is flipped. Edges are rounded, not the
    // size: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
    const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
    const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
    const int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine
