#pragma once
#include <algorithm>
#include <cmath>

#include "platform/base/Geometry.h"
#include "platform/media/TextLayout.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"

namespace testsupport {

// How far a drawn text may reach past its box: the font's side bearings and rounding.
inline constexpr float kTextSlack = 2;

// A node's own rectangle (0,0)-(w,h) in world space.
inline engine::Rect worldBox(const engine::Node* node, engine::Size size) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
inline engine::Rect worldBox(const engine::Node* node) { return worldBox(node, node->getContentSize()); }

inline bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kTextSlack && inner.getMaxX() <= outer.getMaxX() + kTextSlack &&
           inner.getMinY() >= outer.getMinY() - kTextSlack && inner.getMaxY() <= outer.getMaxY() + kTextSlack;
}

// The size the label's text takes when laid out in its font, wrapped at `wrap` (0: only at line breaks).
inline engine::Size naturalSize(engine::Label* label, float wrap) {
    engine::TextStyle style;
    style.fontName = label->getTTFConfig().fontFilePath;
    style.fontSize = label->getTTFConfig().fontSize;
    engine::TextBox box;
    box.dimensions = engine::Size(wrap, 0);
    const engine::TextLayout layout = engine::layoutText(label->getString(), style, box);
    return engine::Size(static_cast<float>(layout.width), static_cast<float>(layout.height));
}

}  // namespace testsupport
