#pragma once
#include <functional>
#include <string>

#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A bar with a ball that a finger drags. The percent runs 0..max percent (100 by default) along the bar; a
// touch on the bar or the ball moves the ball under the finger. Its size follows the bar's picture unless it is
// in custom-size mode. Touch-enabled by default.
class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& ball,
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& bar, const std::string& ball, TextureResType type);

    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBarFile() const { return bar_.getFile(); }
    const std::string& getProgressBarFile() const { return progress_.getFile(); }
    const std::string& getBallNormalFile() const { return ball_.normal.getFile(); }
    const std::string& getBallPressedFile() const { return ball_.pressed.getFile(); }
    const std::string& getBallDisabledFile() const { return ball_.disabled.getFile(); }

    // Bar and progress bar; custom-size mode while on.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return bar_.isScale9Enabled(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return bar_.getCapInsets(); }

    // Clamped to 0..max percent.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // At least 1; the percent is clamped again.
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return maxPercent_; }

    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // The bar, or the ball where it sticks out.
    bool hitTest(const Vec2& worldPoint) const override;
    // The ball's rectangle in node space.
    Rect getBallRect() const;
    Size getVirtualRendererSize() const override { return bar_.getSize(); }
    // The bar, the progress bar up to the percent, the ball in its look.
    void draw(Canvas& canvas, const AffineTransform& transform) override;

    Slider() = default;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    Widget* createCloneInstance() const override { return Slider::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    // Moves the ball under the finger; true when the percent changed.
    bool slideTo(const Vec2& worldPoint);
    void dispatchEvent(EventType type);

    ImageRenderer bar_, progress_;
    StateImages ball_;
    int percent_ = 0;
    int maxPercent_ = 100;
    Callback callback_;
};

}  // namespace engine::ui
