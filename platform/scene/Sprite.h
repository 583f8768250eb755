#pragma once
#include <string>

#include "platform/base/BlendFunc.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture;

// A picture: a rectangle of a texture, drawn as two triangles. Its content size is the frame's original
// (untrimmed) size; the anchor is the middle. Missing files and frames give placeholder art, never null.
// A sprite without a texture but with a rectangle draws that rectangle in its colour.
class Sprite : public Node {
public:
    // No texture and an empty rectangle: draws nothing until given one.
    static Sprite* create();
    // A resource name; the whole image.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // A null texture gives an empty sprite.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    // A null frame gives an empty sprite.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

    // The whole image of a file.
    void setTexture(const std::string& filename);
    // Keeps the rectangle, except that a sprite without one takes the whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // The rectangle in the texture (pixels, origin top-left, y down); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);  // null is ignored
    // The frame shown: the one set, or a new one describing the texture and rectangle (null without a texture).
    SpriteFrame* getSpriteFrame() const;

    // Mirrors the picture inside the sprite's box.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    void draw(Canvas& canvas, const AffineTransform& transform) override;

    Sprite();  // use create(); public so that createAndInit can build subclasses
    ~Sprite() override;

private:
    void showRect(const Rect& rect, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;  // set when the picture came from a frame
    Rect rect_;
    Vec2 offset_;       // of the rectangle's centre from the original's centre, y up
    Size originalSize_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
