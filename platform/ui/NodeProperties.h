#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

class LayoutFields;

// Reads the members every node kind has (name, tag, geometry, look, z, cascade flags) into the node.
// Absent members leave the node's own defaults.
void readCommonProperties(Node* node, LayoutFields& fields);

// Reads the "layout" object (relative placement) into the node's layout parameter.
void readLayoutParameter(Node* node, LayoutFields& fields);

}  // namespace engine::ui
