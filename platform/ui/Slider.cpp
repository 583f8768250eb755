/*
 * Turns finger positions into a whole-number percent and draws the bar, the progress picture and
 * the ball from it. The touch handlers hand the world point to slideTo, which stores the result
 * through setPercent; drawing and hit testing work out the ball's place from the stored percent,
 * so no pixel position is kept. Listeners hear of a new percent only from touches, since
 * setPercent and setMaxPercent send no event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Touch.h"
#include "platform/scene/DrawHelpers.h"

namespace engine::ui {

Slider* Slider::create() { return createAndInit<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type) {
    return createAndInit<Slider>(bar, ball, type);
}

bool Slider::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

bool Slider::init(const std::string& bar, const std::string& ball, TextureResType type) {
    if (!init()) return false;
    loadBarTexture(bar, type);
    loadSlidBallTextureNormal(ball, type);
    return true;
}

void Slider::loadBarTexture(const std::string& file, TextureResType type) {
    bar_.load(file, type);
    // Only the bar's picture gives the slider its size, through getVirtualRendererSize, so the
    // progress and ball loaders have no such step.
    updateContentSizeToRenderer();
}

void Slider::loadProgressBarTexture(const std::string& file, TextureResType type) { progress_.load(file, type); }

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    loadSlidBallTextureNormal(normal, type);
    loadSlidBallTexturePressed(pressed, type);
    loadSlidBallTextureDisabled(disabled, type);
}

void Slider::loadSlidBallTextureNormal(const std::string& file, TextureResType type) { ball_.normal.load(file, type); }
void Slider::loadSlidBallTexturePressed(const std::string& file, TextureResType type) {
    ball_.pressed.load(file, type);
}
void Slider::loadSlidBallTextureDisabled(const std::string& file, TextureResType type) {
    ball_.disabled.load(file, type);
}

void Slider::setScale9Enabled(bool enabled) {
    bar_.setScale9Enabled(enabled);
    progress_.setScale9Enabled(enabled);
    setCustomSizeLocked(enabled);
}

void Slider::setCapInsets(const Rect& insets) {
    bar_.setCapInsets(insets);
    progress_.setCapInsets(insets);
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, maxPercent_); }

void Slider::setMaxPercent(int maxPercent) {
    // The floor of 1 keeps the divisions by maxPercent_ in getBallRect and draw defined and the
    // range of the clamp in setPercent valid. The percent is cut, not rescaled: at 80 of 100, a
    // new maximum of 50 gives 50, and going back to 100 leaves it at 50.
    maxPercent_ = std::max(1, maxPercent);
    setPercent(percent_);
}

Rect Slider::getBallRect() const {
    const Size& size = getContentSize();
    const Size ball = ball_.normal.getSize();
    // The ball is centred on this point, so half of it sticks out at either end. With a bar 200
    // wide, a ball 40 wide and 25 of 100, x is 50 and the ball spans 30 to 70.
    const float x = size.width * static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    return Rect(x - ball.width / 2, size.height / 2 - ball.height / 2, ball.width, ball.height);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    if (Widget::hitTest(worldPoint)) return true;
    auto local = worldToLocal(worldPoint);
    return local && getBallRect().containsPoint(*local);
}

bool Slider::slideTo(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    // Guards the division below; a slider without width keeps its percent.
    if (width <= 0) return false;
    auto local = worldToLocal(worldPoint);
    if (!local) return false;
    const float fraction = std::clamp(local->x / width, 0.0f, 1.0f);
    const int before = percent_;
    // Rounds to the nearest step: at 51 on a bar 200 wide with a maximum of 10, 2.55 becomes 3.
    setPercent(static_cast<int>(std::lround(fraction * static_cast<float>(maxPercent_))));
    return percent_ != before;
}

void Slider::dispatchEvent(EventType type) {
    if (!callback_) return;
    // The copy stays alive while it runs, even if the handler replaces callback_ through
    // addEventListener.
    Callback callback = callback_;
    callback(this, type);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!acceptsTouchAt(touch->getLocation())) return false;
    // The percent moves before any event goes out, so a handler of ON_SLIDEBALL_DOWN already reads
    // the new value.
    bool changed = slideTo(touch->getLocation());
    Widget::onTouchBegan(touch, event);
    dispatchEvent(EventType::ON_SLIDEBALL_DOWN);
    if (changed) dispatchEvent(EventType::ON_PERCENTAGE_CHANGED);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    // There is no hit test here: a finger past either end is clamped to 0 or the maximum.
    bool changed = slideTo(touch->getLocation());
    Widget::onTouchMoved(touch, event);
    if (changed) dispatchEvent(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    dispatchEvent(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    dispatchEvent(EventType::ON_SLIDEBALL_CANCEL);
}

void Slider::draw(Canvas& canvas, const AffineTransform& transform) {
    const Size& size = getContentSize();
    const Color4B color = modulate(Color4B::WHITE, *this);
    bar_.draw(canvas, transform, Rect(Vec2::ZERO, size), color);
    const float shown = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    // Both rectangles are cut by the same fraction: at 25 of 100 and width 200, the first is 50
    // wide and the last 0.25.
    progress_.draw(canvas, transform, Rect(0, 0, shown * size.width, size.height), color, Rect(0, 0, shown, 1));
    ball_.draw(canvas, transform, getBallRect(), *this);
}

void Slider::copySpecialProperties(const Widget* model) {
    const auto* slider = dynamic_cast<const Slider*>(model);
    if (!slider) return;
    bar_ = slider->bar_;
    progress_ = slider->progress_;
    ball_ = slider->ball_;
    // Both numbers come from a model that already keeps the percent in range, so they are set
    // without a clamp.
    maxPercent_ = slider->maxPercent_;
    percent_ = slider->percent_;
    callback_ = slider->callback_;
}

}  // namespace engine::ui
