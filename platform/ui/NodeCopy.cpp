#include "platform/ui/NodeCopy.h"

#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

void copyNodeProperties(Node& to, const Node& from) {
    to.setName(from.getName());
    to.setTag(from.getTag());
    to.setPosition(from.getPosition());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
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
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) return widget->clone();
    if (typeid(node) != typeid(Node))
        log("ui clone: '%s' is a kind that cannot be copied; copied as a plain node", node.getName().c_str());
    Node* copy = Node::create();
    copyNodeProperties(*copy, node);
    copy->setContentSize(node.getContentSize());
    cloneChildrenInto(*copy, node);
    return copy;
}

void cloneChildrenInto(Node& to, const Node& from) {
    for (const Node* child : from.getChildren())
        if (Node* copy = cloneNode(*child)) to.addChild(copy, child->getLocalZOrder());
}

}  // namespace engine::ui
