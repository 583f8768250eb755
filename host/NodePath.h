#pragma once
#include <string_view>

#include "platform/base/Geometry.h"

namespace engine {
class Node;
}

namespace host {

// The node reached from `root` by a path of names joined by '/' ("world/mainLayout/mainMenu1"), each name a
// direct child of the one before; null when any step is missing.
engine::Node* findNodeByPath(engine::Node* root, std::string_view path);

// The centre of the node's content rectangle, in world (design) units.
engine::Vec2 worldCentre(const engine::Node& node);

}  // namespace host
