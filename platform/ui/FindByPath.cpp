/*
 * Walks a path down from a root node, one direct child for each name, and logs the place where the
 * walk stopped.
 */
#include "platform/ui/FindByPath.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace engine::ui {
namespace {
std::string rootName(const Node* root) { return root->getName().empty() ? "(unnamed)" : root->getName(); }
}  // namespace

Node* findByPath(Node* root, std::string_view path) {
    std::string whole(path);
    if (!root) {
        log("lookup \"%s\": no root node", whole.c_str());
        return nullptr;
    }
    Node* node = root;
    size_t begin = 0;
    // The empty path never enters the loop and gives the root. A trailing slash is accepted: "a/"
    // ends with begin at 2, the path's size. "a//b" fails at its empty middle step.
    while (node && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string_view::npos) end = path.size();
        std::string step(path.substr(begin, end - begin));
        // An empty step would match an unnamed child.
        Node* child = step.empty() ? nullptr : node->getChildByName(step);
        if (!child) {
            // The parent is the path already walked, without its last slash. For "a/b/c" with "c"
            // missing, begin is 4 and the parent reads "a/b".
            std::string parent = begin == 0 ? rootName(root) : std::string(path.substr(0, begin - 1));
            log("lookup \"%s\" under \"%s\": no \"%s\" in \"%s\"", whole.c_str(), rootName(root).c_str(), step.c_str(),
                parent.c_str());
            return nullptr;
        }
        node = child;
        begin = end + 1;
    }
    return node;
}

void reportWrongKind(Node* root, std::string_view path) {
    log("lookup \"%s\" under \"%s\": not of the kind asked for", std::string(path).c_str(), rootName(root).c_str());
}

}  // namespace engine::ui
