/*
 * Keeps the string, font, colours, outline and box as fields and mirrors them into a Label, which
 * does the measuring and drawing. Setters store a value, then push it to the label, and those that
 * can alter the measured size update the content size last. init has to create the label first,
 * because setters such as setFontName use it unchecked.
 */
#include "platform/ui/Text.h"

#include <algorithm>

namespace engine::ui {

Text* Text::create() { return createAndInit<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createAndInit<Text>(text, fontName, fontSize);
}

bool Text::init() {
    if (!Widget::init()) return false;
    label_ = Label::create();
    applyFont();
    ignoreContentAdaptWithSize(true);
    return true;
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!init()) return false;
    // Sets both fields directly so that the font is applied once, not once for each setter.
    fontName_ = fontName;
    fontSize_ = fontSize;
    applyFont();
    setString(text);
    return true;
}

void Text::setString(const std::string& text) {
    text_ = text;
    refreshDisplay();
}

// Setters reach the label through this virtual step, so a subclass can show something other than
// text_.
void Text::refreshDisplay() { showText(text_, textColor_); }

void Text::showText(const std::string& shown, const Color4B& color) {
    label_->setTextColor(color);
    label_->setString(shown);
    updateContentSizeToRenderer();
}

void Text::applyFont() {
    label_->setTTFConfig(TTFConfig(fontName_, fontSize_));
    updateContentSizeToRenderer();
}

void Text::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    applyFont();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    applyFont();
}

void Text::setTextColor(const Color4B& color) {
    textColor_ = color;
    refreshDisplay();
}

void Text::enableOutline(const Color4B& color, int width) {
    outlineEnabled_ = true;
    outlineColor_ = color;
    outlineWidth_ = std::max(1, width);
    label_->enableOutline(color, outlineWidth_);
    updateContentSizeToRenderer();
}

void Text::disableOutline() {
    outlineEnabled_ = false;
    label_->disableOutline();
    updateContentSizeToRenderer();
}

void Text::setTextAreaSize(const Size& size) {
    textAreaSize_ = size;
    // The label needs the new box before it is measured; the other way round, the content size
    // would come from the old box.
    onSizeChanged();
    updateContentSizeToRenderer();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    hAlign_ = alignment;
    label_->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    vAlign_ = alignment;
    label_->setVerticalAlignment(alignment);
}

// The label is still null while Widget::init runs, hence the check here and in onSizeChanged.
Size Text::getVirtualRendererSize() const { return label_ ? label_->getContentSize() : Size::ZERO; }

void Text::onSizeChanged() {
    if (!label_) return;
    // Custom size: the content size is the text's box. Adapting: the text area, if any.
    const Size box = isIgnoreContentAdaptWithSize() ? textAreaSize_ : getContentSize();
    label_->setDimensions(box.width, box.height);
}

void Text::draw(Canvas& canvas, const AffineTransform& transform) {
    label_->setColor(getDisplayedColor());
    label_->setOpacity(getDisplayedOpacity());
    label_->draw(canvas, transform);
}

void Text::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    fontName_ = text->fontName_;
    fontSize_ = text->fontSize_;
    applyFont();
    setTextColor(text->textColor_);
    if (text->outlineEnabled_) enableOutline(text->outlineColor_, text->outlineWidth_);
    setTextHorizontalAlignment(text->hAlign_);
    setTextVerticalAlignment(text->vAlign_);
    textAreaSize_ = text->textAreaSize_;
    onSizeChanged();
    // Comes last so that the final measurement sees the font, outline and box set above. The call
    // is virtual, so a text field also applies its length limit here.
    setString(text->text_);
}

}  // namespace engine::ui
