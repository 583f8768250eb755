#pragma once
#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

// Where a picture comes from: an image file or a frame of a loaded sprite-frame list.
enum class ImageSource { FILE, FRAME };

// Shows a picture on a node that has one (a sprite). False, doing nothing, for other nodes.
bool showNodeImage(Node* node, const std::string& name, ImageSource source);

}  // namespace engine::ui
