/*
 * Copies node trees by mutual recursion: cloneNode makes one node, and cloneChildrenInto calls it
 * for each child. Widgets leave through their own clone(). Other nodes are first rebuilt by kind,
 * then given the common properties, the size and the children.
 */
#include "platform/ui/NodeCopy.h"

#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/media/SpriteFrame.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Widget.h"

namespace engine::ui {
namespace {

Node* copySprite(const Sprite& sprite) {
    Sprite* copy = Sprite::create();
    // A sprite without a frame still passes on its flips and blend mode.
    if (SpriteFrame* frame = sprite.getSpriteFrame()) copy->setSpriteFrame(frame);
    copy->setFlippedX(sprite.isFlippedX());
    copy->setFlippedY(sprite.isFlippedY());
    copy->setBlendFunc(sprite.getBlendFunc());
    return copy;
}

Node* copyLabel(const Label& label) {
    Label* copy = Label::create();
    // Just the font source in use is carried over, since a label shows either a system font or a
    // TTF configuration.
    if (label.usesSystemFont()) {
        copy->setSystemFontSize(label.getSystemFontSize());
        copy->setSystemFontName(label.getSystemFontName());
    } else {
        copy->setTTFConfig(label.getTTFConfig());
    }
    copy->setTextColor(label.getTextColor());
    if (label.getOutlineSize() > 0) copy->enableOutline(label.getOutlineColor(), label.getOutlineSize());
    copy->setMaxLineWidth(label.getMaxLineWidth());
    copy->setDimensions(label.getWidth(), label.getHeight());
    copy->setAlignment(label.getHorizontalAlignment(), label.getVerticalAlignment());
    copy->setString(label.getString());
    return copy;
}

// The node's own kind rebuilt from its look; a plain node for kinds that cannot be (logged).
Node* copyOfKind(const Node& node) {
    // The cast also accepts subclasses, while typeid compares the exact class. A subclass of
    // Sprite is therefore copied with a sprite's look, and the log tells that whatever it adds is
    // lost.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (typeid(node) != typeid(Sprite)) log("ui clone: '%s' copied as a plain sprite", node.getName().c_str());
        return copySprite(*sprite);
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (typeid(node) != typeid(Label)) log("ui clone: '%s' copied as a plain label", node.getName().c_str());
        return copyLabel(*label);
    }
    if (typeid(node) != typeid(Node))
        log("ui clone: '%s' is a kind that cannot be copied; copied as a plain node", node.getName().c_str());
    return Node::create();
}

}  // namespace

void copyNodeProperties(Node& to, const Node& from) {
    to.setName(from.getName());
    to.setTag(from.getTag());
    to.setPosition(from.getPosition());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
    // The axes are copied one by one, so an uneven or mirrored scale such as (-1, 2) survives.
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setRotation(from.getRotation());
    to.setLocalZOrder(from.getLocalZOrder());
    to.setVisible(from.isVisible());
    to.setCascadeOpacityEnabled(from.isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(from.isCascadeColorEnabled());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
}

Node* cloneNode(const Node& node) {
    // A widget returns here, so the steps below do not run for it: its size and children are the
    // business of clone().
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) return widget->clone();
    Node* copy = copyOfKind(node);
    copyNodeProperties(*copy, node);
    // Set after the node is rebuilt, so the source's size wins over one that the frame or text may
    // have given the copy.
    copy->setContentSize(node.getContentSize());
    cloneChildrenInto(*copy, node);
    return copy;
}

// Children already in `to` stay. A child whose clone comes back null is left out with its subtree,
// and the rest are still copied.
void cloneChildrenInto(Node& to, const Node& from) {
    for (const Node* child : from.getChildren())
        if (Node* copy = cloneNode(*child)) to.addChild(copy, child->getLocalZOrder());
}

}  // namespace engine::ui
