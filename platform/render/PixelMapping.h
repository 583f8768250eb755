#pragma once
#include "platform/base/Geometry.h"

namespace engine {

class View;

// A rectangle of whole pixels on a render target, row 0 at the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const;
    bool operator==(const PixelRect& o) const = default;
};

// Where world design units (y up) land on a target's pixels (y down, row 0 at the top).
struct PixelMapping {
    float scaleX = 1, scaleY = 1;    // pixels per design unit
    float offsetX = 0, offsetY = 0;  // the design origin, in pixels from the bottom-left corner
    int targetWidth = 0, targetHeight = 0;

    // One design unit per pixel, origin at the bottom-left corner.
    static PixelMapping identity(int width, int height);
    // The view's design-to-frame mapping, stretched from its frame size to the target's size (a window whose
    // drawable differs from its frame, e.g. on a high-density display). Without a view: identity.
    static PixelMapping forView(const View* view, int width, int height);

    Vec2 toPixels(const Vec2& design) const {
        return {design.x * scaleX + offsetX, static_cast<float>(targetHeight) - (design.y * scaleY + offsetY)};
    }
    // The pixels whose centres lie inside the rectangle (edges rounded to the nearest pixel boundary).
    PixelRect toPixelRect(const Rect& design) const;
};

}  // namespace engine
