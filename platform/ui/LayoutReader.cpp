/*
 * Turns parsed JSON into nodes by recursion: readNode makes one node and fills it, then
 * readChildren calls it again for each child object. A "File" node starts a second reader on the
 * other file and hands it the list of open files, so a loop of references ends in a plain Node.
 * The path passed down names the node in problem messages.
 */
#include "platform/ui/LayoutReader.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/ui/LayoutFields.h"
#include "platform/ui/LayoutFile.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/NodeKinds.h"
#include "platform/ui/NodeProperties.h"

namespace engine::ui {
namespace {
// A node of this type is the root of another layout file ("file"), with this node's members on top.
constexpr std::string_view kReferenceType = "File";

// The root's path is empty, so its child "menu" has the path "menu", and an unnamed third child of
// that one has "menu/#2".
std::string childPath(const std::string& parent, const std::string& step) {
    return parent.empty() ? step : parent + "/" + step;
}
}  // namespace

LayoutReader::LayoutReader(std::string fileName, std::vector<std::string> openFiles)
    : fileName_(std::move(fileName)), openFiles_(std::move(openFiles)) {
    // With its own name in the list, the reader refuses a file that names itself as well as a
    // longer loop such as a, b, a.
    openFiles_.push_back(fileName_);
}

Node* LayoutReader::build(const rapidjson::Value& root) {
    Node* node = readNode(root, "");
    doLayout(node);
    return node;
}

Node* LayoutReader::readNode(const rapidjson::Value& object, const std::string& path) {
    LayoutFields fields(object, fileName_, path);
    std::optional<std::string> type = fields.string("type");
    // A missing type is looked up as "Node". "File" is not in the kind table, so kind stays null
    // for it.
    const NodeKind* kind = findNodeKind(type.value_or("Node"));
    Node* node = nullptr;
    if (type == kReferenceType) {
        node = readReference(fields);
    } else if (kind) {
        node = kind->create();
    } else {
        // type holds a value here, because a missing one has already found the "Node" kind.
        reportLayoutProblem(fileName_, path, "unknown type \"" + *type + "\"; read as a plain Node");
        node = Node::create();
    }
    // On a reference node these calls work on the root of the other file's tree, and the children
    // join the ones it already has.
    readCommonProperties(node, fields);
    if (kind) kind->readProperties(node, fields);
    readLayoutParameter(node, fields);
    readChildren(node, fields);
    // An unknown type's own members are not reported one by one: the type line covers them.
    if (kind || type == kReferenceType) fields.reportUnread();
    return node;
}

Node* LayoutReader::readReference(LayoutFields& fields) {
    std::optional<std::string> file = fields.string("file");
    if (!file) {
        fields.report("file", "is required for a \"File\" node; read as a plain Node");
        return Node::create();
    }
    if (std::find(openFiles_.begin(), openFiles_.end(), *file) != openFiles_.end()) {
        fields.report("file", ("refers back to \"" + *file + "\"; read as a plain Node").c_str());
        return Node::create();
    }
    std::unique_ptr<rapidjson::Document> document = readLayoutFile(*file);
    if (!document) return Node::create();
    // The nested reader gets a copy of the list, so two siblings may refer to the same file. Its
    // build lays the subtree out by the file's own size; the outer build's pass covers it again
    // with the final sizes.
    return LayoutReader(*file, openFiles_).build((*document)["root"]);
}

void LayoutReader::readChildren(Node* node, LayoutFields& fields) {
    const rapidjson::Value* children = fields.array("children");
    if (!children) return;
    for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
        const rapidjson::Value& child = (*children)[i];
        std::string step = "#" + std::to_string(i);
        if (child.IsObject() && child.HasMember("name") && child["name"].IsString()) step = child["name"].GetString();
        std::string path = childPath(fields.path(), step);
        if (!child.IsObject()) {
            reportLayoutProblem(fileName_, path, "a child should be an object; ignored");
            continue;
        }
        node->addChild(readNode(child, path));
    }
}

}  // namespace engine::ui
