/*
 * Moves JSON members into a node. Each read gives an optional, and a setter runs only when it
 * holds a value, so a node made from a referenced file keeps what that file set unless the
 * referring node names the member again.
 */
#include "platform/ui/NodeProperties.h"

#include "platform/scene/Node.h"
#include "platform/ui/LayoutFields.h"
#include "platform/ui/LayoutParameter.h"

namespace engine::ui {

void readCommonProperties(Node* node, LayoutFields& fields) {
    // The test is for presence, not for the value: a "tag" of 0 or a "visible" of false is still
    // applied.
    if (auto name = fields.string("name")) node->setName(*name);
    if (auto tag = fields.integer("tag")) node->setTag(*tag);
    if (auto anchor = fields.vec2("anchor")) node->setAnchorPoint(*anchor);
    if (auto size = fields.size("size")) node->setContentSize(*size);
    if (auto position = fields.vec2("position")) node->setPosition(*position);
    if (auto scale = fields.vec2("scale")) node->setScale(scale->x, scale->y);
    if (auto rotation = fields.number("rotation")) node->setRotation(*rotation);
    if (auto visible = fields.boolean("visible")) node->setVisible(*visible);
    if (auto opacity = fields.byte("opacity")) node->setOpacity(*opacity);
    if (auto color = fields.color3("color")) node->setColor(*color);
    if (auto cascade = fields.boolean("cascadeOpacity")) node->setCascadeOpacityEnabled(*cascade);
    if (auto cascade = fields.boolean("cascadeColor")) node->setCascadeColorEnabled(*cascade);
    if (auto z = fields.integer("z")) node->setLocalZOrder(*z);
}

void readLayoutParameter(Node* node, LayoutFields& fields) {
    std::optional<LayoutFields> layout = fields.object("layout");
    if (!layout) return;
    LayoutParameter* parameter = LayoutParameter::create();
    // The optionals are stored as they come, so an absent "left" stays distinct from a "left" of
    // 0.
    parameter->left = layout->number("left");
    parameter->right = layout->number("right");
    parameter->bottom = layout->number("bottom");
    parameter->top = layout->number("top");
    parameter->centerX = layout->number("centerX");
    parameter->centerY = layout->number("centerY");
    parameter->percentX = layout->number("percentX");
    parameter->percentY = layout->number("percentY");
    parameter->percentWidth = layout->number("percentWidth");
    parameter->percentHeight = layout->number("percentHeight");
    // Comes after the reads above, so that members they asked for do not count as unread.
    layout->reportUnread();
    // An empty "layout" object attaches nothing, so doLayout leaves the node at its plain
    // position, or by the parameter a referenced file gave it.
    if (!parameter->isEmpty()) setLayoutParameter(node, parameter);
}

}  // namespace engine::ui
