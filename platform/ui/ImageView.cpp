/*
 * Shows one picture over the whole content box, coloured by the widget's displayed colour and
 * opacity. Loading a picture refreshes the widget's size, and switching scale-9 also switches the
 * custom-size mode.
 */
#include "platform/ui/ImageView.h"

#include "platform/scene/DrawHelpers.h"

namespace engine::ui {

ImageView* ImageView::create() { return createAndInit<ImageView>(); }

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    return createAndInit<ImageView>(file, type);
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

bool ImageView::init(const std::string& file, TextureResType type) {
    if (!init()) return false;
    loadTexture(file, type);
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    image_.load(file, type);
    updateContentSizeToRenderer();
}

void ImageView::setScale9Enabled(bool enabled) {
    image_.setScale9Enabled(enabled);
    // Keeps the size mode in step with the drawing mode: slices are meant to fill a chosen size,
    // not the picture's own.
    setCustomSizeLocked(enabled);
}

void ImageView::draw(Canvas& canvas, const AffineTransform& transform) {
    image_.draw(canvas, transform, Rect(Vec2::ZERO, getContentSize()), modulate(Color4B::WHITE, *this));
}

void ImageView::copySpecialProperties(const Widget* model) {
    // Copies the renderer whole, so the file name, scale-9 flag and insets come along with the
    // shared texture.
    if (const auto* view = dynamic_cast<const ImageView*>(model)) image_ = view->image_;
}

}  // namespace engine::ui
