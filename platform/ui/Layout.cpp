#include "platform/ui/Layout.h"

namespace engine::ui {

Layout* Layout::create() { return createAndInit<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    startColor_ = start;
    endColor_ = end;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) { background_.load(file, type); }

void Layout::copySpecialProperties(const Widget* model) {
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    clippingEnabled_ = layout->clippingEnabled_;
    colorType_ = layout->colorType_;
    color_ = layout->color_;
    startColor_ = layout->startColor_;
    endColor_ = layout->endColor_;
    colorVector_ = layout->colorVector_;
    colorOpacity_ = layout->colorOpacity_;
    background_ = layout->background_;
}

}  // namespace engine::ui
