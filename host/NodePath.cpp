/*
 * Walks a scene tree by child names and finds a node's middle in world units, which together lead
 * from a path to a point.
 */
#include "host/NodePath.h"

#include <string>

#include "platform/scene/Node.h"

namespace host {

engine::Node* findNodeByPath(engine::Node* root, std::string_view path) {
    engine::Node* node = root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        node = node->getChildByName(std::string(path.substr(0, slash)));
        // An emptied path ends the loop after the last name; a path empty from the start gives
        // `root` itself.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

engine::Vec2 worldCentre(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace host
