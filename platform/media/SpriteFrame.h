#pragma once
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

class Texture;

// A picture inside a texture: its rectangle in the texture (pixels, origin top-left, y down, as the image is
// stored) and, for art trimmed of transparent edges, the size it had before trimming and the offset of the
// rectangle's centre from that original's centre (design units, y up). Frames are never stored rotated.
class SpriteFrame : public Ref {
public:
    // The texture of an image file (a placeholder when missing), `rect` inside it.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    // Null when the texture is null.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);
    bool init(Texture* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);
    SpriteFrame* clone() const;

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture);  // ignored when null
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

    SpriteFrame() = default;  // use create(); public so that createAndInit can build it

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
