/*
 * Turns a rectangle of a texture into a textured quad. The factories end in one of the init forms,
 * and every change of picture passes through showRect, which keeps rectangle, trim offset,
 * original size and content size in step. frame_ remembers the frame the picture came from and is
 * dropped as soon as a texture or rectangle is set directly. draw derives corners and texture
 * coordinates from that state each time, so setters need not rebuild geometry.
 */
#include "platform/scene/Sprite.h"

#include <utility>

#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/render/Canvas.h"

namespace engine {
namespace {
// The texture must not be null, since it is dereferenced at once.
Rect wholeOf(const Texture* texture) { return Rect(Vec2::ZERO, texture->getContentSize()); }
}  // namespace

// Defined here, where SpriteFrame and Texture are complete types; the header only forward-declares
// them for its RefPtr members.
Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& filename) {
    return createWithTexture(TextureCache::getInstance().addImage(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(filename), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithTexture(texture, texture ? wholeOf(texture) : Rect::ZERO);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createAndInit<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createAndInit<Sprite>(frame); }

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

// Virtual, and called by both other init forms, so a subclass's override runs whichever way the
// sprite is built.
bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    if (!init()) return false;
    texture_ = texture;
    // Without a texture the rectangle is ignored too, which leaves the sprite empty.
    if (texture) setTextureRect(rect);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& filename) {
    Texture* texture = TextureCache::getInstance().addImage(filename);
    setTexture(texture);
    // Needed because setTexture(Texture*) keeps an existing rectangle, and returns early when the
    // texture is unchanged.
    setTextureRect(wholeOf(texture));
}

void Sprite::setTexture(Texture* texture) {
    if (texture == texture_.get()) return;
    texture_ = texture;
    // The frame describes the old texture, so getSpriteFrame must not return it any more.
    frame_.reset();
    // A null texture leaves the rectangle alone, and draw then fills it with the plain colour.
    if (texture && (rect_.size.width <= 0 || rect_.size.height <= 0)) setTextureRect(wholeOf(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    frame_.reset();
    // A bare rectangle counts as untrimmed: no offset, and the original size is its own size.
    showRect(rect, Vec2::ZERO, rect.size);
}

void Sprite::setSpriteFrame(const std::string& name) { setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name)); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the frame alive through the updates below, until the reference moves into frame_.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = frame->getTexture();
    // setTextureRect would not do here: it discards the offset and the original size.
    showRect(frame->getRect(), frame->getOffset(), frame->getOriginalSize());
    frame_ = std::move(keep);
}

void Sprite::showRect(const Rect& rect, const Vec2& offset, const Size& originalSize) {
    rect_ = rect;
    offset_ = offset;
    originalSize_ = originalSize;
    // The untrimmed size is used so that frames trimmed differently keep the same box and do not
    // shift in an animation.
    setContentSize(originalSize);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (frame_) return frame_.get();
    // The new frame is not stored in frame_, so each call without a set frame builds another one.
    return SpriteFrame::createWithTexture(texture_.get(), rect_, offset_, originalSize_);
}

void Sprite::draw(Canvas& canvas, const AffineTransform& transform) {
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return;

    // The picture's corners in the sprite's own space: centred in the original box, moved by the trim offset.
    const Vec2 offset(flippedX_ ? -offset_.x : offset_.x, flippedY_ ? -offset_.y : offset_.y);
    // With an original width of 100, a rectangle 60 wide and an offset of 5, the picture spans 25
    // to 85. Flipped, the offset becomes -5 and the span 15 to 75, its mirror image about the
    // middle at 50.
    const float x0 = (originalSize_.width - rect_.size.width) / 2 + offset.x;
    const float y0 = (originalSize_.height - rect_.size.height) / 2 + offset.y;
    const float x1 = x0 + rect_.size.width, y1 = y0 + rect_.size.height;

    // Texture coordinates, y down. A placeholder stands in for any rectangle of the art it replaces.
    float left = 0, right = 0, top = 0, bottom = 0;
    if (texture_ && texture_->isPlaceholder()) {
        right = bottom = 1;
    } else if (texture_ && texture_->getPixelsWide() > 0 && texture_->getPixelsHigh() > 0) {
        const float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
        // Pixels become fractions of the texture: in one 256 wide, a rectangle from 64 to 128
        // gives 0.25 to 0.5.
        left = rect_.getMinX() / w;
        right = rect_.getMaxX() / w;
        top = rect_.getMinY() / h;
        bottom = rect_.getMaxY() / h;
    }
    // Flipping exchanges coordinates and leaves the corners in place, so the triangles keep their
    // winding.
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);

    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // Bottom left, bottom right, top left, top right. Positions have y up and coordinates y down,
    // so the lower corners at y0 take the bottom value.
    const Vertex vertices[4] = {
        {transform.apply(Vec2(x0, y0)), {left, bottom}, color},
        {transform.apply(Vec2(x1, y0)), {right, bottom}, color},
        {transform.apply(Vec2(x0, y1)), {left, top}, color},
        {transform.apply(Vec2(x1, y1)), {right, top}, color},
    };
    // Two triangles sharing the diagonal from corner 1 to corner 2, both wound the same way.
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    canvas.drawTriangles(texture_.get(), vertices, 4, kIndices, 6, blend_);
}

}  // namespace engine
