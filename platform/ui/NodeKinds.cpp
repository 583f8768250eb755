#include "platform/ui/NodeKinds.h"

#include <array>

#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"

namespace engine::ui {
namespace {

template <class T>
Node* make() {
    return T::create();
}

void noProperties(Node* /*node*/, LayoutFields& /*fields*/) {}

const auto kKinds = std::to_array<NodeKind>({
    {"Node", make<Node>, noProperties},
    {"Layer", make<Layer>, noProperties},
    {"LayerColor", make<LayerColor>, noProperties},
});

}  // namespace

const NodeKind* findNodeKind(std::string_view type) {
    for (const NodeKind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

}  // namespace engine::ui
