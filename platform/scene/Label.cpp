/*
 * Keeps a text's measurements and bitmap in step with its settings. Setters skip values already in
 * place; a change that can affect the size goes through relayout(), which measures at once, while
 * a pure colour change only marks the texture stale. The bitmap is made in getTexture(), which
 * draw() calls, so several changes between two draws cost one rasterization.
 */
#include "platform/scene/Label.h"

#include "platform/base/Ref.h"
#include "platform/media/TextRasterizer.h"
#include "platform/scene/DrawHelpers.h"

namespace engine {

Label* Label::create() { return createAndInit<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    label->initWith(text, dimensions, hAlign, vAlign);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign,
                            float maxLineWidth) {
    Label* label = create();
    label->setTTFConfig(config);
    label->setMaxLineWidth(maxLineWidth);
    label->initWith(text, Size::ZERO, hAlign, TextVAlignment::TOP);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    // Set directly so that setSystemFontName() applies name and size together. It compares the
    // size too, so a new size takes effect even when the name is the default one.
    label->systemFontSize_ = fontSize;
    label->setSystemFontName(fontName);
    label->initWith(text, dimensions, hAlign, vAlign);
    return label;
}

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Copies the default font name and size into style_, which is what layout and rasterizing
    // read.
    setSystemFontName(systemFontName_);
    return true;
}

bool Label::initWith(const std::string& text, const Size& dimensions, TextHAlignment hAlign,
                     TextVAlignment vAlign) {
    text_ = text;
    box_.dimensions = dimensions;
    box_.hAlign = hAlign;
    box_.vAlign = vAlign;
    relayout();
    return true;
}

void Label::relayout() {
    layout_ = layoutText(text_, style_, box_);
    textureStale_ = true;
    Size measured(static_cast<float>(layout_.width), static_cast<float>(layout_.height));
    // A fixed side overrides the measured one: dimensions (200, 0) around text measuring 150 x 40
    // give a content size of 200 x 40.
    if (box_.dimensions.width > 0) measured.width = box_.dimensions.width;
    if (box_.dimensions.height > 0) measured.height = box_.dimensions.height;
    setContentSize(measured);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

// The comparison counts only while a font file is in use. After a switch to a system font, the
// same config must be applied again.
bool Label::setTTFConfig(const TTFConfig& config) {
    // Callers often set a text's font again with the text: the same font keeps the pixels.
    if (!usesSystemFont_ && config.fontFilePath == ttfConfig_.fontFilePath && config.fontSize == ttfConfig_.fontSize)
        return true;
    ttfConfig_ = config;
    usesSystemFont_ = false;
    style_.fontName = config.fontFilePath;
    style_.fontSize = config.fontSize;
    relayout();
    return true;
}

void Label::setSystemFontName(const std::string& name) {
    if (usesSystemFont_ && style_.fontName == name && style_.fontSize == systemFontSize_) return;
    systemFontName_ = name;
    usesSystemFont_ = true;
    style_.fontName = name;
    style_.fontSize = systemFontSize_;
    relayout();
}

void Label::setSystemFontSize(float size) {
    // Remembered even while a font file is in use, without touching that font's size; a later
    // setSystemFontName() picks it up.
    systemFontSize_ = size;
    if (!usesSystemFont_ || style_.fontSize == size) return;
    style_.fontSize = size;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == style_.textColor) return;
    style_.textColor = color;
    // Colour does not alter the measurements, so the layout and content size stay as they are.
    textureStale_ = true;
}

void Label::enableOutline(const Color4B& color, int width) {
    int pixels = width > 0 ? width : 1;
    if (pixels == style_.outlineWidth && color == style_.outlineColor) return;
    // Must be worked out before outlineWidth is overwritten, or a width change would never be
    // measured.
    bool resized = pixels != style_.outlineWidth;
    style_.outlineColor = color;
    style_.outlineWidth = pixels;
    if (resized) relayout();
    else textureStale_ = true;
}

void Label::disableOutline() {
    if (style_.outlineWidth == 0) return;
    style_.outlineWidth = 0;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    if (width == box_.maxLineWidth) return;
    box_.maxLineWidth = width;
    relayout();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == box_.dimensions) return;
    box_.dimensions = Size(width, height);
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == box_.hAlign) return;
    box_.hAlign = alignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == box_.vAlign) return;
    box_.vAlign = alignment;
    relayout();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    // Each setter measures only if its own value changes, so this lays the text out twice at most.
    setHorizontalAlignment(hAlign);
    setVerticalAlignment(vAlign);
}

Texture* Label::getTexture() {
    if (textureStale_) {
        // Cleared before the result is known, so text that yields no pixels is not rasterized
        // again on each draw, only after the next change.
        textureStale_ = false;
        RefPtr<Image> pixels = rasterizeText(layout_, style_);
        // An empty image drops the texture, which makes draw() skip the quad. Otherwise a held
        // texture is updated in place, so it remains the same object.
        if (pixels->isEmpty()) texture_.reset();
        else if (texture_) texture_->updateWithImage(pixels.get());
        else texture_ = Texture::create(pixels.get());
    }
    return texture_.get();
}

void Label::draw(Canvas& canvas, const AffineTransform& transform) {
    Texture* texture = getTexture();
    if (!texture) return;
    const Size& size = getContentSize();
    // White takes on just the node's tint and opacity, as the text and outline colours are already
    // in the bitmap.
    drawQuad(canvas, transform, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), modulate(Color4B::WHITE, *this),
             texture, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine
