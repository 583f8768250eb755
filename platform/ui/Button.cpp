/*
 * Draws a button from a set of images with a title label centred on top. `init` makes the label;
 * the texture and title setters then feed `images_` and `title_`, and the title's settings are
 * also kept in fields so that a copy can replay them. The natural size is the normal image's, or
 * the title's when there is none, so setters that can change it call
 * `updateContentSizeToRenderer`.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

Button* Button::create() { return createAndInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return createAndInit<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    if (!Widget::init()) return false;
    title_ = Label::create();
    title_->setHorizontalAlignment(TextHAlignment::CENTER);
    // The label must exist by now: the font, text and colour setters use `title_` without a null
    // test.
    applyTitleFont();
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
    images_.normal.load(file, type);
    updateContentSizeToRenderer();
}

// Only the normal image feeds the natural size, so the pressed and disabled loaders skip the size
// update.
void Button::loadTexturePressed(const std::string& file, TextureResType type) { images_.pressed.load(file, type); }

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    images_.disabled.load(file, type);
}

void Button::setScale9Enabled(bool enabled) {
    images_.setScale9Enabled(enabled);
    setCustomSizeLocked(enabled);
}

float Button::getDrawScale() const {
    // A pressed button zooms if that action is enabled or if it has no pressed image to show
    // instead. With `zoomScale_` at 0.1 the result is 1.1.
    bool zoom = isBright() && isHighlighted() && (pressedActionEnabled_ || !images_.pressed.isLoaded());
    return zoom ? 1 + zoomScale_ : 1;
}

// ---------------------------------------------------------------- title

void Button::applyTitleFont() {
    title_->setTTFConfig(TTFConfig(titleFontName_, titleFontSize_));
    updateContentSizeToRenderer();
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    title_->setString(text);
    updateContentSizeToRenderer();
}

void Button::setTitleFontName(const std::string& fontName) {
    titleFontName_ = fontName;
    applyTitleFont();
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    applyTitleFont();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    title_->setTextColor(Color4B(color, 255));
}

Size Button::getVirtualRendererSize() const {
    if (images_.normal.isLoaded()) return images_.normal.getSize();
    // `title_` may be null until `init` has made the label; the size is then zero.
    return title_ ? title_->getContentSize() : Size::ZERO;
}

// ---------------------------------------------------------------- drawing

void Button::draw(Canvas& canvas, const AffineTransform& transform) {
    const Size& size = getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    AffineTransform t = transform;
    // Scales about the centre: on a button 100 wide at zoom 1.1 the edges land at -5 and 105,
    // while the content size stays 100.
    if (const float zoom = getDrawScale(); zoom != 1)
        t = transform.concat(AffineTransform::translation(centre.x, centre.y))
                .concat(AffineTransform::scaling(zoom, zoom))
                .concat(AffineTransform::translation(-centre.x, -centre.y));
    images_.draw(canvas, t, Rect(Vec2::ZERO, size), *this);
    if (titleText_.empty()) return;
    // A title 40 wide on a button 100 wide starts at 30; one 140 wide starts at -20 and overhangs
    // both sides equally.
    const Size& titleSize = title_->getContentSize();
    title_->setColor(getDisplayedColor());
    title_->setOpacity(getDisplayedOpacity());
    title_->draw(canvas, t.concat(AffineTransform::translation(centre.x - titleSize.width / 2,
                                                              centre.y - titleSize.height / 2)));
}

// ---------------------------------------------------------------- copies

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    // Images go first, because the title calls below update the size, which depends on the normal
    // image.
    images_ = button->images_;
    pressedActionEnabled_ = button->pressedActionEnabled_;
    zoomScale_ = button->zoomScale_;
    titleFontName_ = button->titleFontName_;
    titleFontSize_ = button->titleFontSize_;
    applyTitleFont();
    setTitleColor(button->titleColor_);
    setTitleText(button->titleText_);
}

}  // namespace engine::ui
