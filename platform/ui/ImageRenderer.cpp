/*
 * Loads a picture as a texture plus a rectangle in it, and draws it either stretched or in nine
 * slices. Both ways of drawing work out a destination rectangle in node space (y up) and a source
 * rectangle in texture fractions (y down), then hand the pair to drawQuad(). StateImages sits on
 * top: it picks one of three pictures from the widget's state and draws that one.
 */
#include "platform/ui/ImageRenderer.h"

#include <algorithm>

#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/scene/DrawHelpers.h"

namespace engine::ui {
namespace {
// The overlap of two rectangles; empty (zero size) when they do not overlap.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect::ZERO;
}
}  // namespace

void ImageRenderer::load(const std::string& file, TextureResType type) {
    file_ = file;
    type_ = type;
    // Everything from the last picture is reset first, so an empty name leaves a cleared renderer.
    // The scale-9 flag and the cap insets are not touched and carry over to the next picture.
    texture_.reset();
    rect_ = Rect::ZERO;
    offset_ = Vec2::ZERO;
    originalSize_ = Size::ZERO;
    if (file.empty()) return;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(file);
        texture_ = frame->getTexture();
        rect_ = frame->getRect();
        offset_ = frame->getOffset();
        originalSize_ = frame->getOriginalSize();
    } else {
        texture_ = TextureCache::getInstance().addImage(file);
        originalSize_ = texture_->getContentSize();
        rect_ = Rect(Vec2::ZERO, originalSize_);
    }
}

// Needs a texture; draw() checks for one before either drawing path gets here. A rectangle 64 wide
// at x 32 in a texture 256 wide gives x 0.125 and width 0.25.
Rect ImageRenderer::unitRect() const {
    const float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
    // A placeholder stands in for any rectangle of the art it replaces.
    if (texture_->isPlaceholder() || w <= 0 || h <= 0) return Rect(0, 0, 1, 1);
    return Rect(rect_.getMinX() / w, rect_.getMinY() / h, rect_.size.width / w, rect_.size.height / h);
}

void ImageRenderer::draw(Canvas& canvas, const AffineTransform& transform, const Rect& dest, const Color4B& color,
                         const Rect& part) const {
    if (!texture_ || dest.size.width <= 0 || dest.size.height <= 0) return;
    // Both drawing paths divide by the rectangle's size, so an empty one must stop here.
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;
    if (scale9_)
        drawNineSlices(canvas, transform, dest, color);
    else
        drawStretched(canvas, transform, dest, color, part);
}

void ImageRenderer::drawStretched(Canvas& canvas, const AffineTransform& transform, const Rect& dest,
                                  const Color4B& color, const Rect& part) const {
    // Picture space: the untrimmed picture, y up. A trimmed rectangle sits in it moved by its offset.
    const Size original = originalSize_.width > 0 && originalSize_.height > 0 ? originalSize_ : rect_.size;
    // The offset is between centres, hence the halved difference. A 60x40 rectangle from a 100x100
    // original with offset (10, -5) lands at x 20 + 10 = 30 and y 30 - 5 = 25.
    const Rect trimmed((original.width - rect_.size.width) / 2 + offset_.x,
                       (original.height - rect_.size.height) / 2 + offset_.y, rect_.size.width, rect_.size.height);
    const Rect shown(part.getMinX() * original.width, part.getMinY() * original.height,
                     part.size.width * original.width, part.size.height * original.height);
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    const Rect visible = intersection(trimmed, shown);
    // Reached when the asked part holds nothing but trimmed-off margin. Testing the width is
    // enough, since intersection() gives zero for both sides or neither.
    if (visible.size.width <= 0) return;

    // The scale comes from the shown part, not the visible one, so trimmed margins stay as empty
    // space in the destination. With the picture above, the left half (50 wide) drawn 50 wide has
    // scale 1: the visible piece runs from 30 to 50 and leaves the first 30 units blank.
    const float sx = dest.size.width / shown.size.width, sy = dest.size.height / shown.size.height;
    const Rect local(dest.getMinX() + (visible.getMinX() - shown.getMinX()) * sx,
                     dest.getMinY() + (visible.getMinY() - shown.getMinY()) * sy, visible.size.width * sx,
                     visible.size.height * sy);
    // The visible piece as fractions of the trimmed rectangle, then of the texture (y down).
    const Rect unit = unitRect();
    const float fx0 = (visible.getMinX() - trimmed.getMinX()) / trimmed.size.width;
    const float fx1 = (visible.getMaxX() - trimmed.getMinX()) / trimmed.size.width;
    const float fy0 = (visible.getMinY() - trimmed.getMinY()) / trimmed.size.height;
    const float fy1 = (visible.getMaxY() - trimmed.getMinY()) / trimmed.size.height;
    // Picture space has y up and the texture y down, so the top edge fy1 becomes the start, 1 -
    // fy1. The lower half of the rectangle (0 to 0.5) samples from 0.5 with height 0.5.
    const Rect tex(unit.getMinX() + fx0 * unit.size.width, unit.getMinY() + (1 - fy1) * unit.size.height,
                   (fx1 - fx0) * unit.size.width, (fy1 - fy0) * unit.size.height);
    drawQuad(canvas, transform, local, tex, color, texture_.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

void ImageRenderer::drawNineSlices(Canvas& canvas, const AffineTransform& transform, const Rect& dest,
                                   const Color4B& color) const {
    const Size picture = rect_.size;
    // The insets name the centre piece; zero means the middle third.
    Rect centre = capInsets_;
    // A zero-sized rectangle away from the origin is not replaced: it splits the picture at that
    // point, leaving a centre piece with no source width or height.
    if (centre.size.width <= 0 && centre.size.height <= 0 && centre.origin.isZero())
        centre = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
    const float left = std::clamp(centre.getMinX(), 0.0f, picture.width);
    // The upper bound is what the left cap leaves over, so insets reaching outside the picture
    // cannot make the caps overlap. A picture 30 wide with a centre at x 10, width 10, gets a left
    // and a right cap of 10 each.
    const float right = std::clamp(picture.width - centre.getMaxX(), 0.0f, picture.width - left);
    const float top = std::clamp(centre.getMinY(), 0.0f, picture.height);
    const float bottom = std::clamp(picture.height - centre.getMaxY(), 0.0f, picture.height - top);

    // Caps wider than the drawing shrink together; the centre then vanishes.
    const float kx = left + right > dest.size.width ? dest.size.width / (left + right) : 1;
    // Caps of 10 and 10 in a drawing 10 high get factor 0.5 and become 5 each. Two zero caps never
    // reach the division, because draw() has already required a positive height.
    const float ky = top + bottom > dest.size.height ? dest.size.height / (top + bottom) : 1;
    // Source edges in the picture from its top-left (y down); destination edges from the bottom-left (y up).
    const float srcX[4] = {0, left, picture.width - right, picture.width};
    const float srcY[4] = {0, top, picture.height - bottom, picture.height};
    const float dstX[4] = {dest.getMinX(), dest.getMinX() + left * kx, dest.getMaxX() - right * kx, dest.getMaxX()};
    const float dstY[4] = {dest.getMinY(), dest.getMinY() + bottom * ky, dest.getMaxY() - top * ky, dest.getMaxY()};

    const Rect unit = unitRect();
    for (int row = 0; row < 3; ++row) {  // bottom row first; it samples the picture's bottom row
        // Destination rows count upwards and source edges downwards, so the index is turned round:
        // row 0 takes srcY[2] to srcY[3], row 2 takes srcY[0] to srcY[1].
        const float v0 = srcY[2 - row], v1 = srcY[3 - row];
        for (int col = 0; col < 3; ++col) {
            const Rect local(dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]);
            // Skips slices with no area, such as the sides of a zero inset or a centre squeezed
            // out by its caps.
            if (local.size.width <= 0 || local.size.height <= 0) continue;
            const Rect tex(unit.getMinX() + srcX[col] / picture.width * unit.size.width,
                           unit.getMinY() + v0 / picture.height * unit.size.height,
                           (srcX[col + 1] - srcX[col]) / picture.width * unit.size.width,
                           (v1 - v0) / picture.height * unit.size.height);
            drawQuad(canvas, transform, local, tex, color, texture_.get(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
        }
    }
}

void StateImages::setScale9Enabled(bool enabled) {
    // Set on all three, loaded or not, so a change of state keeps the same way of slicing.
    for (ImageRenderer* image : {&normal, &pressed, &disabled}) image->setScale9Enabled(enabled);
}

void StateImages::setCapInsets(const Rect& insets) {
    for (ImageRenderer* image : {&normal, &pressed, &disabled}) image->setCapInsets(insets);
}

void StateImages::draw(Canvas& canvas, const AffineTransform& transform, const Rect& dest,
                       const Widget& widget) const {
    const ImageRenderer* picture = &normal;
    Color4B tint = Color4B::WHITE;
    // Not bright is tested first, so it wins over a press. The grey tint is used only without a
    // disabled picture; a picture made for that state keeps its own colours.
    if (!widget.isBright()) {
        if (disabled.isLoaded())
            picture = &disabled;
        else
            tint = DISABLED_TINT;
    } else if (widget.isHighlighted() && pressed.isLoaded()) {
        picture = &pressed;
    }
    picture->draw(canvas, transform, dest, modulate(tint, widget));
}

}  // namespace engine::ui
