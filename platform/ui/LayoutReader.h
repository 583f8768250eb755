#pragma once
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace engine {
class Node;
}

namespace engine::ui {

class LayoutFields;

// Builds the node tree of a parsed layout file: each node's kind, common members, own members, layout
// parameter and children, then one layout pass over the whole tree. Problems inside the tree are logged
// with the node's path and skipped; the tree is always built.
class LayoutReader {
public:
    // `openFiles`: the files whose nested references led here (a file that refers to itself is refused).
    explicit LayoutReader(std::string fileName, std::vector<std::string> openFiles = {});
    // The tree of the file's "root" object (autoreleased).
    Node* build(const rapidjson::Value& root);

private:
    Node* readNode(const rapidjson::Value& object, const std::string& path);
    Node* readReference(LayoutFields& fields);
    void readChildren(Node* node, LayoutFields& fields);

    std::string fileName_;
    std::vector<std::string> openFiles_;
};

}  // namespace engine::ui
