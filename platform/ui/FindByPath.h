#pragma once
#include <string_view>

namespace engine {
class Node;
}

namespace engine::ui {

// The node at `path` under `root`: names separated by '/', each one a direct child of the node before it
// (a scroll view's children are those of its inner container). "" is the root itself. When a step is
// missing (or root is null) it logs one line with the whole path and the missing step, and gives null.
Node* findByPath(Node* root, std::string_view path);

// The same, also null with a log line when the node found is not a T.
template <class T>
T* findByPath(Node* root, std::string_view path);

// Logs that the node at `path` is not of the kind asked for.
void reportWrongKind(Node* root, std::string_view path);

template <class T>
T* findByPath(Node* root, std::string_view path) {
    Node* node = findByPath(root, path);
    if (!node) return nullptr;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) reportWrongKind(root, path);
    return typed;
}

}  // namespace engine::ui
