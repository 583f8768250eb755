#pragma once
#include <string_view>

namespace engine {
class Node;
}

namespace engine::ui {

class LayoutFields;

// A node type of the layout format: how to make one and how to read the members only it has.
struct NodeKind {
    std::string_view type;
    Node* (*create)();
    // Runs after the common members are read, so a kind may adjust what they set (an image widget takes
    // its texture's size unless it is in custom-size mode).
    void (*readProperties)(Node* node, LayoutFields& fields);
};

// The kind of a "type" name; null for a name the format does not know.
const NodeKind* findNodeKind(std::string_view type);

}  // namespace engine::ui
