#pragma once
#include <string>

#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A picture. It takes its texture's size unless it is in custom-size mode (scale-9 on, or adaptation switched
// off with `ignoreContentAdaptWithSize(false)`); in that mode the content size is the size drawn, and loading
// another texture keeps it. Not touch-enabled by default.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& file, TextureResType type);

    // "" clears the picture.
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return image_.getFile(); }
    TextureResType getTextureResType() const { return image_.getResType(); }

    // Scale-9 drawing puts the widget in custom-size mode; turning it off restores the mode from before.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return image_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { image_.setCapInsets(insets); }
    const Rect& getCapInsets() const { return image_.getCapInsets(); }

    Size getVirtualRendererSize() const override { return image_.getSize(); }
    void draw(Canvas& canvas, const AffineTransform& transform) override;

    ImageView() = default;

protected:
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    ImageRenderer image_;
};

}  // namespace engine::ui
