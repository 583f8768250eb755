#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

// Places every node under `root` (not the root itself) by its layout parameter, parents before their
// children, so that a child follows its parent's new size. Run it after changing the root's content size.
// Nodes without a parameter keep their place.
void doLayout(Node* root);

}  // namespace engine::ui
