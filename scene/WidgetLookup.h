#pragma once
#include <string_view>

#include "platform/ui/FindByPath.h"

namespace engine {
class Node;
}

// Keeps a stand-in widget alive for the rest of the run.
void keepLookupStandIn(engine::Node* standIn);

// The scene builders' one way to reach a widget of a layout file. A path the file lacks is logged whole (by
// findByPath) and answered with a detached, inert widget of the kind asked for, so a broken layout shows as
// missing pieces instead of a crash. The asset tests make sure the shipped files hold every path.
template <class T>
T* findWidget(engine::Node* root, std::string_view path) {
    if (T* found = engine::ui::findByPath<T>(root, path)) return found;
    T* standIn = T::create();
    keepLookupStandIn(standIn);
    return standIn;
}
