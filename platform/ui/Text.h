#pragma once
#include <string>

#include "platform/base/Ref.h"
#include "platform/media/TextLayout.h"
#include "platform/scene/Label.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A text. Its content size is the measured text, updated at once by every change, unless it is in custom-size
// mode (`ignoreContentAdaptWithSize(false)`, as layout files set for text areas): then the content size is the
// text's box, which wraps and aligns it. `setTextAreaSize` gives a box while adapting. The font is a TTF/OTF
// file (a missing one falls back, see docs/text.md). Text colour and outline are the text's own; the node's
// colour and opacity multiply them. Not touch-enabled by default.
class Text : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 10;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    // UTF-8; "\n" breaks lines.
    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }

    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // A stroke of `width` pixels around the glyphs (at least 1).
    void enableOutline(const Color4B& color, int width = 1);
    void disableOutline();
    bool isOutlineEnabled() const { return outlineEnabled_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineWidth_; }

    // The box while adapting (zero on an axis: fit the text there); a width wraps.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return textAreaSize_; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

    // The label that measures and draws the text (not a child).
    Label* getVirtualRenderer() const { return label_.get(); }
    Size getVirtualRendererSize() const override;

    void draw(Canvas& canvas, const AffineTransform& transform) override;

    Text() = default;

protected:
    // Puts the string in the label in the text colour; a text field shows its placeholder instead when empty.
    virtual void refreshDisplay();
    void showText(const std::string& shown, const Color4B& color);
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return Text::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void applyFont();

    RefPtr<Label> label_;
    std::string text_;
    std::string fontName_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    Color4B textColor_ = Color4B::WHITE;
    bool outlineEnabled_ = false;
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 1;
    Size textAreaSize_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
};

}  // namespace engine::ui
