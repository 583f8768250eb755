#pragma once
#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Where a node sits in its parent, relative to the parent's content size; the layout pass applies it.
// Margins measure the node's box (its content size times its scale; rotation is not considered) from the
// parent's edges; percents are of the parent's content size (0..100). Per axis the first given rule wins:
// x from left, right, centerX (offset of the box's centre from the parent's), percentX (the anchor point's
// place); y likewise from bottom, top, centerY, percentY. Width from percentWidth, else from left and right
// together (the box stretches between them); height likewise.
class LayoutParameter : public Ref {
public:
    static LayoutParameter* create() { return createAndInit<LayoutParameter>(); }
    bool init() { return true; }

    // Sets the node's content size and position for a parent of content size `parent`.
    void apply(Node* node, const Size& parent) const;
    bool isEmpty() const;

    std::optional<float> left, right, bottom, top;
    std::optional<float> centerX, centerY;
    std::optional<float> percentX, percentY;
    std::optional<float> percentWidth, percentHeight;
};

// The node's parameter (its layout component), or null.
LayoutParameter* getLayoutParameter(const Node* node);
void setLayoutParameter(Node* node, LayoutParameter* parameter);

}  // namespace engine::ui
