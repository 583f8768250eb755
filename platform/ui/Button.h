#pragma once
#include <string>

#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A pressable picture with an optional title. It shows its normal image; while pressed, the pressed image (or
// the normal one zoomed by the zoom scale when there is none); when disabled or not bright, the disabled image
// (or the normal one tinted grey). Its size follows the normal image unless it is in custom-size mode (scale-9
// on, or adaptation switched off). Touch-enabled by default.
class Button : public Widget {
public:
    static constexpr float DEFAULT_ZOOM_SCALE = 0.1f;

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
    const std::string& getNormalFile() const { return normal_.getFile(); }
    const std::string& getPressedFile() const { return pressed_.getFile(); }
    const std::string& getDisabledFile() const { return disabled_.getFile(); }
    Size getNormalTextureSize() const { return normal_.getSize(); }

    // Applies to the three images; custom-size mode while on.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return normal_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return normal_.getCapInsets(); }

    // Zooms the pressed image too (the normal image always zooms when there is no pressed one).
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }

    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontName(const std::string& fontName) { titleFontName_ = fontName; }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }

    // What is drawn now, by state.
    enum class Look { NORMAL, PRESSED, DISABLED };
    Look getLook() const;
    // The scale the picture is drawn at about its centre (the press zoom).
    float getDrawScale() const;

    Size getVirtualRendererSize() const override { return normal_.getSize(); }

    Button() = default;

protected:
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    ImageRenderer normal_, pressed_, disabled_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = DEFAULT_ZOOM_SCALE;
    std::string titleText_;
    std::string titleFontName_;
    float titleFontSize_ = 14;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace engine::ui
