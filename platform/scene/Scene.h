#pragma once
#include "platform/scene/Node.h"

namespace engine {

// The root of what the director runs. It covers the visible area.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    Scene() = default;
};

}  // namespace engine
