#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace engine::ui {

// Shows a picture on a node that has one: a sprite, an image view, a button (its normal image). False,
// doing nothing, for other nodes.
bool showNodeImage(Node* node, const std::string& name, TextureResType type);

}  // namespace engine::ui
