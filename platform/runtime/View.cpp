/*
 * Maps design units onto a frame of pixels. A change of frame size or design resolution runs
 * update(), which derives the two scales and the effective design size from the requested size and
 * the policy. The visible-area getters and the point conversions then work from those results.
 */
#include "platform/runtime/View.h"

#include <algorithm>

namespace engine {
namespace {
GLContextAttrs contextAttrs;
}

View* View::create(const std::string& name) { return createWithRect(name, Rect(0, 0, 1334, 750)); }

View* View::createWithRect(const std::string& name, const Rect& rect) {
    View* view = new View();
    view->name_ = name;
    view->frameSize_ = rect.size;
    view->autorelease();
    return view;
}

void View::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }
GLContextAttrs View::getGLContextAttrs() { return contextAttrs; }

void View::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    update();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requestedDesign_ = Size(width, height);
    policy_ = policy;
    update();
}

void View::update() {
    // Starts from the requested size on each run. With none requested, the design size falls back
    // to the frame size below, and without this reset it would stay at an earlier frame's size.
    designSize_ = requestedDesign_;
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        if (designSize_.width <= 0 || designSize_.height <= 0) designSize_ = frameSize_;
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::NO_BORDER:
            scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
            break;
        case ResolutionPolicy::SHOW_ALL:
            scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
            break;
        // The width gives way: a 400 x 250 design in a 1000 x 500 frame scales by 2 and becomes
        // 500 units wide.
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_;
            designSize_.width = frameSize_.width / scaleX_;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleY_ = scaleX_;
            designSize_.height = frameSize_.height / scaleY_;
            break;
    }
}

Size View::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return designSize_;
}

Vec2 View::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // The crop is split evenly. A 400 x 250 design in a 1000 x 500 frame scales by 2.5, so 400
        // x 200 units are visible and the origin is (0, 25).
        return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 View::designToFrame(const Vec2& p) const {
    // SHOW_ALL letterboxes: the design area sits centred in the frame.
    float offsetX = (frameSize_.width - designSize_.width * scaleX_) / 2;
    float offsetY = (frameSize_.height - designSize_.height * scaleY_) / 2;
    return Vec2(p.x * scaleX_ + offsetX, p.y * scaleY_ + offsetY);
}

// Inverts designToFrame() by removing the same offset before dividing. Under NO_BORDER the offset
// is zero or negative, as the scaled design overhangs the frame.
Vec2 View::frameToDesign(const Vec2& p) const {
    float offsetX = (frameSize_.width - designSize_.width * scaleX_) / 2;
    float offsetY = (frameSize_.height - designSize_.height * scaleY_) / 2;
    return Vec2((p.x - offsetX) / scaleX_, (p.y - offsetY) / scaleY_);
}

}  // namespace engine
