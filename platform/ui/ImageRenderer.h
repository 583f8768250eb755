#pragma once
#include <string>

#include "platform/base/Geometry.h"
#include "platform/ui/Widget.h"

namespace engine {
class Canvas;
}

namespace engine::ui {

// The picture of an image widget: an image file or a sprite frame, drawn stretched over a rectangle, or in
// nine slices around cap insets (the corners keep their size, the edges stretch along, the centre both ways).
// A plain value: copying it shares the texture.
class ImageRenderer {
public:
    // An empty name clears the picture.
    void load(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void clear() { load(""); }
    bool isLoaded() const { return !file_.empty(); }
    const std::string& getFile() const { return file_; }
    TextureResType getResType() const { return type_; }
    // The picture's own size in design units; zero without one.
    Size getSize() const { return size_; }

    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }
    // In the picture's units, from its top-left corner (as image editors show them). A zero rectangle means
    // the middle third on each axis.
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }

private:
    std::string file_;
    TextureResType type_ = TextureResType::LOCAL;
    Size size_;
    bool scale9_ = false;
    Rect capInsets_;
};

}  // namespace engine::ui
