#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

class LayoutFields;

// The node kinds' own members (docs/layout-format.md), each read after the node's common members.
void readSprite(Node* node, LayoutFields& fields);
void readImageView(Node* node, LayoutFields& fields);
void readButton(Node* node, LayoutFields& fields);
void readText(Node* node, LayoutFields& fields);
void readTextBMFont(Node* node, LayoutFields& fields);
void readTextField(Node* node, LayoutFields& fields);
void readPanel(Node* node, LayoutFields& fields);
void readScrollView(Node* node, LayoutFields& fields);
void readSlider(Node* node, LayoutFields& fields);
void readLoadingBar(Node* node, LayoutFields& fields);
void readCheckBox(Node* node, LayoutFields& fields);

}  // namespace engine::ui
