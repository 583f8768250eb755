#pragma once
#include <string>

#include "platform/base/Ref.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A pressable picture with an optional title in the middle. It shows its normal image; while pressed, the
// pressed image (the normal one zoomed by the zoom scale when there is none, or when the pressed action is on);
// when disabled or not bright, the disabled image (or the normal one tinted grey). Its size follows the normal
// image (the title without one) unless it is in custom-size mode (scale-9 on, or adaptation switched off).
// Touch-enabled by default.
class Button : public Widget {
public:
    static constexpr float DEFAULT_ZOOM_SCALE = 0.1f;
    static constexpr float DEFAULT_TITLE_FONT_SIZE = 14;

    static Button* create();
    // "" for a state means no image of its own.
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return images_.normal.getFile(); }
    const std::string& getPressedFile() const { return images_.pressed.getFile(); }
    const std::string& getDisabledFile() const { return images_.disabled.getFile(); }
    Size getNormalTextureSize() const { return images_.normal.getSize(); }

    // Applies to the three images; custom-size mode while on.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return images_.normal.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { images_.setCapInsets(insets); }
    const Rect& getCapInsets() const { return images_.normal.getCapInsets(); }

    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    // The scale the picture and title are drawn at about the centre now (the press zoom).
    float getDrawScale() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    // A TTF/OTF file (a missing one falls back, see docs/text.md).
    void setTitleFontName(const std::string& fontName);
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    // Measures and draws the title (not a child).
    Label* getTitleRenderer() const { return title_.get(); }

    Size getVirtualRendererSize() const override;
    void draw(Canvas& canvas, const AffineTransform& transform) override;

    Button() = default;

protected:
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void applyTitleFont();

    StateImages images_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = DEFAULT_ZOOM_SCALE;
    RefPtr<Label> title_;
    std::string titleText_;
    std::string titleFontName_;
    float titleFontSize_ = DEFAULT_TITLE_FONT_SIZE;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace engine::ui
