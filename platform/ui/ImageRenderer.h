#pragma once
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/media/Texture.h"
#include "platform/ui/Widget.h"

namespace engine {
class Canvas;
}

namespace engine::ui {

// The picture of an image widget: an image file (through the texture cache) or a sprite frame (through the
// frame cache), drawn stretched over a rectangle, or in nine slices around cap insets (the corners keep their
// size, the edges stretch along, the centre both ways). Missing art gives the caches' placeholders.
// A plain value: copying it shares the texture.
class ImageRenderer {
public:
    // An empty name clears the picture.
    void load(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void clear() { load(""); }
    bool isLoaded() const { return texture_.get() != nullptr; }
    Texture* getTexture() const { return texture_.get(); }
    const std::string& getFile() const { return file_; }
    TextureResType getResType() const { return type_; }
    // The picture's own size in design units (a trimmed frame's untrimmed size); zero without one.
    Size getSize() const { return originalSize_; }

    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    // In the picture's units, from its top-left corner (as image editors show them). A zero rectangle means
    // the middle third on each axis.
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

    // Draws the picture over `dest` (node space) in `color`. `part` is the piece of the picture to show, in
    // 0..1 of its own size (x right, y up); scale-9 drawing always shows all of it.
    void draw(Canvas& canvas, const AffineTransform& transform, const Rect& dest, const Color4B& color,
              const Rect& part = Rect(0, 0, 1, 1)) const;

private:
    // The rectangle's place in the texture in 0..1, y down.
    Rect unitRect() const;
    void drawStretched(Canvas& canvas, const AffineTransform& transform, const Rect& dest, const Color4B& color,
                       const Rect& part) const;
    void drawNineSlices(Canvas& canvas, const AffineTransform& transform, const Rect& dest,
                        const Color4B& color) const;

    std::string file_;
    TextureResType type_ = TextureResType::LOCAL;
    RefPtr<Texture> texture_;
    Rect rect_;  // in the texture: pixels, origin top-left, y down
    Vec2 offset_;  // of a trimmed rectangle's centre from the original's centre, y up
    Size originalSize_;
    bool scale9_ = false;
    Rect capInsets_;
};

// The pictures of a widget's looks: the normal one; the pressed one while pressed; the disabled one when not
// bright. A look without a picture of its own shows the normal one (tinted grey when disabled).
struct StateImages {
    static constexpr Color4B DISABLED_TINT{128, 128, 128, 255};

    ImageRenderer normal, pressed, disabled;

    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& insets);
    // Over `dest` in the widget's node space, with its displayed colour and opacity.
    void draw(Canvas& canvas, const AffineTransform& transform, const Rect& dest, const Widget& widget) const;
};

}  // namespace engine::ui
