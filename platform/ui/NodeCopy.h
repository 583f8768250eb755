#pragma once
#include "platform/scene/Node.h"

namespace engine::ui {

// The node properties a copy carries: name, tag, position, anchor, scale, rotation, local z, visibility,
// opacity, colour and their cascading. Not the content size (widgets copy their own size rules).
void copyNodeProperties(Node& to, const Node& from);

// A deep copy of any node: widgets copy themselves, sprites and labels are rebuilt from their look, other
// kinds become plain nodes with the same properties and children (logged).
Node* cloneNode(const Node& node);

// Adds copies of `from`'s children to `to`, in order, with their local z.
void cloneChildrenInto(Node& to, const Node& from);

}  // namespace engine::ui
