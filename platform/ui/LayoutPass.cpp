/*
 * Recurses down from a root whose own size is taken as given, one call per node; a null root does
 * nothing.
 */
#include "platform/ui/LayoutPass.h"

#include "platform/scene/Node.h"
#include "platform/ui/LayoutParameter.h"

namespace engine::ui {

void doLayout(Node* root) {
    if (!root) return;
    for (Node* child : root->getChildren()) {
        if (LayoutParameter* parameter = getLayoutParameter(child)) parameter->apply(child, root->getContentSize());
        doLayout(child);
    }
}

}  // namespace engine::ui
