#include "platform/ui/LayoutParameter.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace engine::ui {
namespace {

struct AxisRule {
    const std::optional<float>& low;      // margin to the low edge (left, bottom)
    const std::optional<float>& high;     // margin to the high edge (right, top)
    const std::optional<float>& center;   // offset of the centre
    const std::optional<float>& percent;  // anchor place, percent
    const std::optional<float>& percentSize;
};

// The new extent along one axis, or the current one.
float axisExtent(const AxisRule& rule, float current, float parent, float scale) {
    if (rule.percentSize) return *rule.percentSize / 100 * parent;
    if (rule.low && rule.high && scale != 0) return std::max(0.0f, (parent - *rule.low - *rule.high) / scale);
    return current;
}

// The new position along one axis, or the current one. The box spans position + (u − anchor·extent)·scale
// for u in [0, extent], which also holds for a negative scale.
float axisPosition(const AxisRule& rule, float current, float parent, float extent, float anchor, float scale) {
    float a = -anchor * extent * scale;
    float b = (1 - anchor) * extent * scale;
    if (rule.low) return *rule.low - std::min(a, b);
    if (rule.high) return parent - *rule.high - std::max(a, b);
    if (rule.center) return parent / 2 + *rule.center - (a + b) / 2;
    if (rule.percent) return *rule.percent / 100 * parent;
    return current;
}

}  // namespace

bool LayoutParameter::isEmpty() const {
    return !left && !right && !bottom && !top && !centerX && !centerY && !percentX && !percentY && !percentWidth &&
           !percentHeight;
}

void LayoutParameter::apply(Node* node, const Size& parent) const {
    AxisRule horizontal{left, right, centerX, percentX, percentWidth};
    AxisRule vertical{bottom, top, centerY, percentY, percentHeight};
    Size current = node->getContentSize();
    Size size(axisExtent(horizontal, current.width, parent.width, node->getScaleX()),
              axisExtent(vertical, current.height, parent.height, node->getScaleY()));
    if (size != current) node->setContentSize(size);
    // Read back: a node may refuse or adjust the size it is given.
    size = node->getContentSize();
    Vec2 anchor = node->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : node->getAnchorPoint();
    Vec2 position = node->getPosition();
    position.x = axisPosition(horizontal, position.x, parent.width, size.width, anchor.x, node->getScaleX());
    position.y = axisPosition(vertical, position.y, parent.height, size.height, anchor.y, node->getScaleY());
    if (position != node->getPosition()) node->setPosition(position);
}

LayoutParameter* getLayoutParameter(const Node* node) {
    return node ? dynamic_cast<LayoutParameter*>(node->getLayoutComponent()) : nullptr;
}

void setLayoutParameter(Node* node, LayoutParameter* parameter) {
    if (node) node->setLayoutComponent(parameter);
}

}  // namespace engine::ui
