/*
 * Builds frames through one chain: both shorter create variants end in the four-argument
 * createWithTexture, which passes its values to init. A null texture is refused there and ignored
 * by setTexture, so a frame that passed init keeps a non-null one.
 */
#include "platform/media/SpriteFrame.h"

#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance().addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    // Untrimmed art: no offset, and the original is as large as the rectangle.
    return createWithTexture(texture, rect, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, const Vec2& offset,
                                            const Size& originalSize) {
    return createAndInit<SpriteFrame>(texture, rect, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, const Vec2& offset, const Size& originalSize) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

// The copy shares the texture but has its own rectangle, offset and size.
SpriteFrame* SpriteFrame::clone() const { return createWithTexture(texture_.get(), rect_, offset_, originalSize_); }

void SpriteFrame::setTexture(Texture* texture) {
    if (texture) texture_ = texture;
}

}  // namespace engine
