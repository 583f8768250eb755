#include "platform/ui/Button.h"

namespace engine::ui {

Button* Button::create() { return createAndInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return createAndInit<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    normal_.load(file, type);
    updateContentSizeToRenderer();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) { pressed_.load(file, type); }

void Button::loadTextureDisabled(const std::string& file, TextureResType type) { disabled_.load(file, type); }

void Button::setScale9Enabled(bool enabled) {
    for (ImageRenderer* image : {&normal_, &pressed_, &disabled_}) image->setScale9Enabled(enabled);
    setCustomSizeLocked(enabled);
}

void Button::setCapInsets(const Rect& insets) {
    for (ImageRenderer* image : {&normal_, &pressed_, &disabled_}) image->setCapInsets(insets);
}

Button::Look Button::getLook() const {
    if (!isBright()) return Look::DISABLED;
    return isHighlighted() ? Look::PRESSED : Look::NORMAL;
}

float Button::getDrawScale() const {
    bool zoom = getLook() == Look::PRESSED && (pressedActionEnabled_ || !pressed_.isLoaded());
    return zoom ? 1 + zoomScale_ : 1;
}

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    normal_ = button->normal_;
    pressed_ = button->pressed_;
    disabled_ = button->disabled_;
    pressedActionEnabled_ = button->pressedActionEnabled_;
    zoomScale_ = button->zoomScale_;
    titleText_ = button->titleText_;
    titleFontName_ = button->titleFontName_;
    titleFontSize_ = button->titleFontSize_;
    titleColor_ = button->titleColor_;
}

}  // namespace engine::ui
