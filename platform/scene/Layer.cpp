/*
 * Provides layers that start at the window size, and a variant filled with one colour. LayerColor
 * keeps no colour of its own: the given one becomes the node's colour and opacity, which draw()
 * reads back.
 */
#include "platform/scene/Layer.h"

#include "platform/runtime/Director.h"
#include "platform/scene/DrawHelpers.h"

namespace engine {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() { return createAndInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    // Autoreleased only on success, because the failure path deletes the object itself.
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    Size win = Director::getInstance()->getWinSize();
    // Opacity starts at 0, so setting a colour alone shows nothing until the opacity is raised.
    return initWithColor(Color4B(0, 0, 0, 0), win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color));
    setOpacity(color.a);
    // Has to follow Layer::init(), which sets the window size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Canvas& canvas, const AffineTransform& transform) {
    const Size& size = getContentSize();
    drawQuad(canvas, transform, Rect(0, 0, size.width, size.height), Rect(0, 0, 1, 1), modulate(Color4B::WHITE, *this),
             nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace engine
