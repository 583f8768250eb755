/*
 * Paints a panel's background and clips its subtree. visit decides whether a clip is needed and
 * leaves the traversal to Widget::visit; draw puts down the colour or gradient first and the image
 * over it, within or around the local rectangle that runs from the origin to the content size.
 * Each background colour goes through modulate with this node before it reaches the canvas.
 */
#include "platform/ui/Layout.h"

#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/scene/DrawHelpers.h"

namespace engine::ui {

Layout* Layout::create() { return createAndInit<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    // Comes after Widget::init so that this anchor wins over one set there.
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    startColor_ = start;
    endColor_ = end;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) { background_.load(file, type); }

void Layout::visit(Canvas& canvas, const AffineTransform& parentTransform) {
    // An invisible panel pushes no clip, and the early return keeps pushClip and popClip below
    // paired.
    if (!clippingEnabled_ || !isVisible()) {
        Widget::visit(canvas, parentTransform);
        return;
    }
    const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    canvas.pushClip(transform.apply(Rect(Vec2::ZERO, getContentSize())));
    Widget::visit(canvas, parentTransform);
    canvas.popClip();
}

void Layout::draw(Canvas& canvas, const AffineTransform& transform) {
    const Rect rect(Vec2::ZERO, getContentSize());
    if (colorType_ == BackGroundColorType::SOLID)
        drawQuad(canvas, transform, rect, Rect(0, 0, 1, 1), modulate(Color4B(color_, colorOpacity_), *this), nullptr,
                 BlendFunc::ALPHA_NON_PREMULTIPLIED);
    else if (colorType_ == BackGroundColorType::GRADIENT)
        drawGradient(canvas, transform, rect);

    if (!background_.isLoaded()) return;
    const Color4B color = modulate(Color4B::WHITE, *this);
    if (background_.isScale9Enabled()) {
        background_.draw(canvas, transform, rect, color);
    } else {
        // An image larger than the panel overhangs evenly: one 140 wide in a panel 100 wide starts
        // at 50 - 70 = -20.
        const Size size = background_.getSize();
        const Rect centred(rect.getMidX() - size.width / 2, rect.getMidY() - size.height / 2, size.width, size.height);
        background_.draw(canvas, transform, centred, color);
    }
}

void Layout::drawGradient(Canvas& canvas, const AffineTransform& transform, const Rect& rect) const {
    // Each corner takes the colour of its place along the vector: the start where the vector begins.
    const float length = colorVector_.length();
    const Vec2 dir = length > 0 ? colorVector_ / length : Vec2(0, -1);
    // The farthest a corner of the unit square lies from its centre along dir, so t runs from 0 to
    // 1 over the corners. For (0, -1) it is 0.5: the top edge gives (-0.5 + 0.5) / 1 = 0, the
    // start colour, and the bottom edge gives 1, the end colour.
    const float half = (std::fabs(dir.x) + std::fabs(dir.y)) / 2;
    auto colorAt = [&](float u, float v) {
        const float t = (Vec2(u - 0.5f, v - 0.5f).dot(dir) + half) / (2 * half);
        auto mix = [t](unsigned char a, unsigned char b) {
            return static_cast<unsigned char>(std::lround(a + (b - a) * t));
        };
        const Color4B c(mix(startColor_.r, endColor_.r), mix(startColor_.g, endColor_.g),
                        mix(startColor_.b, endColor_.b), colorOpacity_);
        return modulate(c, *this);
    };
    const Vertex vertices[4] = {
        {transform.apply(Vec2(rect.getMinX(), rect.getMinY())), Vec2(0, 1), colorAt(0, 0)},
        {transform.apply(Vec2(rect.getMaxX(), rect.getMinY())), Vec2(1, 1), colorAt(1, 0)},
        {transform.apply(Vec2(rect.getMaxX(), rect.getMaxY())), Vec2(1, 0), colorAt(1, 1)},
        {transform.apply(Vec2(rect.getMinX(), rect.getMaxY())), Vec2(0, 0), colorAt(0, 1)},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    canvas.drawTriangles(nullptr, vertices, 4, kIndices, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

// A model that is not a Layout changes nothing here. A field added to the class must be copied
// here too, or clones keep its default.
void Layout::copySpecialProperties(const Widget* model) {
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    clippingEnabled_ = layout->clippingEnabled_;
    colorType_ = layout->colorType_;
    color_ = layout->color_;
    startColor_ = layout->startColor_;
    endColor_ = layout->endColor_;
    colorVector_ = layout->colorVector_;
    colorOpacity_ = layout->colorOpacity_;
    background_ = layout->background_;
}

}  // namespace engine::ui
