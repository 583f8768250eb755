#pragma once
#include <string>

#include "platform/base/Ref.h"
#include "platform/media/TextLayout.h"
#include "platform/media/Texture.h"
#include "platform/scene/Node.h"

namespace engine {

// A font file and a size, as labels are made from.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;

    TTFConfig() = default;
    TTFConfig(std::string path, float size) : fontFilePath(std::move(path)), fontSize(size) {}
};

// A text drawn as one bitmap. The font is a TTF/OTF file found through FileUtils or a system font name
// (see FontCache for the fallbacks). The content size is measured as soon as the text or its look
// changes, with no display needed; the pixels are made only when asked for (drawing) and only when
// something changed. The node's colour and opacity multiply the text's own colours. Anchor (0.5, 0.5).
class Label : public Node {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlign = TextHAlignment::LEFT, float maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    bool init() override;

    // UTF-8; "\n" breaks lines.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    int getStringNumLines() const { return static_cast<int>(layout_.lines.size()); }

    // Switches the label to the font file. Always true: a missing file falls back to a system font.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return ttfConfig_; }
    // Switches the label to the system font.
    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const { return systemFontName_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return systemFontSize_; }
    bool usesSystemFont() const { return usesSystemFont_; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style_.textColor; }
    // Width in pixels; 0 or less (the usual default, -1) means 1.
    void enableOutline(const Color4B& color, int width = -1);
    void disableOutline();
    int getOutlineSize() const { return style_.outlineWidth; }
    const Color4B& getOutlineColor() const { return style_.outlineColor; }

    // Lines wrap at this width (design units) unless the dimensions give a width; 0: no wrapping.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return box_.maxLineWidth; }
    // A fixed box: a width wraps and aligns lines, a height aligns the block; 0 fits the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return box_.dimensions; }
    void setWidth(float width) { setDimensions(width, box_.dimensions.height); }
    void setHeight(float height) { setDimensions(box_.dimensions.width, height); }
    float getWidth() const { return box_.dimensions.width; }
    float getHeight() const { return box_.dimensions.height; }

    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return box_.hAlign; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return box_.vAlign; }
    void setAlignment(TextHAlignment hAlign) { setHorizontalAlignment(hAlign); }
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);

    // The lines as measured (bitmap pixels, y down from the top).
    const TextLayout& getTextLayout() const { return layout_; }
    // The text's pixels (straight alpha), redrawn only after a change that shows in them: the same texture
    // with a new version. Null while there is nothing to show (an empty text, no usable font).
    Texture* getTexture();

    void draw(Canvas& canvas, const AffineTransform& transform) override;

    Label() = default;

private:
    bool initWith(const std::string& text, const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);
    // Measures again (the content size follows) and marks the pixels stale.
    void relayout();

    std::string text_;
    TTFConfig ttfConfig_;
    std::string systemFontName_ = "Arial";
    float systemFontSize_ = 12;
    bool usesSystemFont_ = true;
    TextStyle style_;
    TextBox box_;
    TextLayout layout_;
    RefPtr<Texture> texture_;
    bool textureStale_ = true;
};

}  // namespace engine
