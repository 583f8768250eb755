#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A panel: a widget that groups others, with an optional background (a colour, a gradient or an image) and
// optional clipping of its children to its rectangle. Clipping also limits where its descendants take touches.
// Anchor (0, 0); the content size is what is set.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    // The solid colour.
    void setBackGroundColor(const Color3B& color) { color_ = color; }
    const Color3B& getBackGroundColor() const { return color_; }
    // The gradient, from `start` to `end` along the vector (default: top to bottom).
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundStartColor() const { return startColor_; }
    const Color3B& getBackGroundEndColor() const { return endColor_; }
    void setBackGroundColorVector(const Vec2& vector) { colorVector_ = vector; }
    const Vec2& getBackGroundColorVector() const { return colorVector_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { colorOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }

    // Drawn at its own size in the middle, or stretched over the panel in nine slices. "" removes it.
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage() { background_.clear(); }
    const std::string& getBackGroundImageFile() const { return background_.getFile(); }
    Size getBackGroundImageTextureSize() const { return background_.getSize(); }
    void setBackGroundImageScale9Enabled(bool enabled) { background_.setScale9Enabled(enabled); }
    bool isBackGroundImageScale9Enabled() const { return background_.isScale9Enabled(); }
    void setBackGroundImageCapInsets(const Rect& insets) { background_.setCapInsets(insets); }
    const Rect& getBackGroundImageCapInsets() const { return background_.getCapInsets(); }

    // The background: colour, then image.
    void draw(Canvas& canvas, const AffineTransform& transform) override;
    // With clipping, the subtree is drawn inside the panel's rectangle.
    void visit(Canvas& canvas, const AffineTransform& parentTransform) override;

    Layout() = default;

protected:
    Widget* createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void drawGradient(Canvas& canvas, const AffineTransform& transform, const Rect& rect) const;

    bool clippingEnabled_ = false;
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B color_ = Color3B::WHITE;
    Color3B startColor_ = Color3B::WHITE, endColor_ = Color3B::WHITE;
    Vec2 colorVector_{0, -1};
    std::uint8_t colorOpacity_ = 255;
    ImageRenderer background_;
};

}  // namespace engine::ui
