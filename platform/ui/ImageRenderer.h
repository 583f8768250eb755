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

private:
    std::string file_;
    TextureResType type_ = TextureResType::LOCAL;
    RefPtr<Texture> texture_;
    Rect rect_;  // in the texture: pixels, origin top-left, y down
    Vec2 offset_;  // of a trimmed rectangle's centre from the original's centre, y up
    Size originalSize_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine::ui
