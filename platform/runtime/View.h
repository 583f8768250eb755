#pragma once
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,     // stretch the design to the frame
    NO_BORDER,     // fill the frame, cropping the design
    SHOW_ALL,      // fit the design inside the frame
    FIXED_HEIGHT,  // the design height fills the frame; the width follows the frame's shape
    FIXED_WIDTH,   // the design width fills the frame; the height follows the frame's shape
};

// Colour and buffer depths the game asks for; the desktop renderer may ignore them.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The surface the game draws on: its frame size in pixels and how design units map onto it.
class View : public Ref {
public:
    static View* create(const std::string& name);
    static View* createWithRect(const std::string& name, const Rect& rect);
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return name_; }
    const Size& getFrameSize() const { return frameSize_; }
    // Keeps the design resolution's policy and recomputes the visible area.
    void setFrameSize(float width, float height);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // Under FIXED_HEIGHT / FIXED_WIDTH this is the adjusted size that matches the visible size.
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Design units to frame pixels (y up in both).
    Vec2 designToFrame(const Vec2& p) const;
    Vec2 frameToDesign(const Vec2& p) const;

private:
    View() = default;
    void update();

    std::string name_;
    Size frameSize_{1334, 750};
    Size requestedDesign_{0, 0};
    Size designSize_{0, 0};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
