#pragma once
#include <string>

#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A progress bar: the part of its picture up to the percent, from the left (or from the right). Its size
// follows the picture unless it is in custom-size mode (scale-9 on, or adaptation switched off).
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0);
    static LoadingBar* create(const std::string& file, TextureResType type, float percent = 0);
    bool init() override;
    bool init(const std::string& file, TextureResType type, float percent);

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return bar_.getFile(); }

    // Clamped to 0..100 (NaN counts as 0).
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // LEFT grows from the left edge.
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return bar_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets) { bar_.setCapInsets(insets); }
    const Rect& getCapInsets() const { return bar_.getCapInsets(); }

    Size getVirtualRendererSize() const override { return bar_.getSize(); }
    void draw(Canvas& canvas, const AffineTransform& transform) override;

    LoadingBar() = default;

protected:
    Widget* createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    ImageRenderer bar_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine::ui
