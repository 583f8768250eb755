#pragma once
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"

namespace engine {

// A full-screen container; subclasses own the touch and key listeners of a screen.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    Layer() = default;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);
    // Fills its content rectangle with its displayed colour and opacity.
    void draw(Canvas& canvas, const AffineTransform& transform) override;

    LayerColor() = default;
};

}  // namespace engine
