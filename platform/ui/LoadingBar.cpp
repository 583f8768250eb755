/*
 * Draws a picture cut to a percentage of its width. The picture, the percent and the direction are
 * kept apart and meet only in draw, so they can be set in any order.
 */
#include "platform/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/DrawHelpers.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() { return createAndInit<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    return create(file, TextureResType::LOCAL, percent);
}

LoadingBar* LoadingBar::create(const std::string& file, TextureResType type, float percent) {
    return createAndInit<LoadingBar>(file, type, percent);
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

bool LoadingBar::init(const std::string& file, TextureResType type, float percent) {
    if (!init()) return false;
    loadTexture(file, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& file, TextureResType type) {
    // The picture is loaded before the size is refreshed, because getVirtualRendererSize reports
    // the size of what bar_ holds.
    bar_.load(file, type);
    updateContentSizeToRenderer();
}

// NaN needs its own test: comparisons with it are false, so clamp would return it unchanged.
void LoadingBar::setPercent(float percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f); }

void LoadingBar::setScale9Enabled(bool enabled) {
    bar_.setScale9Enabled(enabled);
    setCustomSizeLocked(enabled);
}

void LoadingBar::draw(Canvas& canvas, const AffineTransform& transform) {
    const Size& size = getContentSize();
    const float shown = percent_ / 100;
    // At 25 percent on a bar 200 wide, LEFT fills x from 0 to 50 with the picture's first quarter.
    // RIGHT starts at 0.75 and fills 150 to 200 with the last quarter.
    const float start = direction_ == Direction::LEFT ? 0 : 1 - shown;
    bar_.draw(canvas, transform, Rect(start * size.width, 0, shown * size.width, size.height),
              modulate(Color4B::WHITE, *this), Rect(start, 0, shown, 1));
}

void LoadingBar::copySpecialProperties(const Widget* model) {
    const auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) return;
    bar_ = bar->bar_;
    percent_ = bar->percent_;
    direction_ = bar->direction_;
}

}  // namespace engine::ui
