#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/World.h"
#include "platform/base/Ref.h"

namespace foundationtest {

// A world that records what the game manager hands it, then does what the least world does.
class StandInWorld : public World {
public:
    static StandInWorld* create() { return engine::createAndInit<StandInWorld>(); }

    void onVideoDone() override {
        ++videosDone;
        if (onDone) onDone();
        World::onVideoDone();
    }
    void showMessage(const std::string& message) override { messages.push_back(message); }

    int videosDone = 0;
    std::vector<std::string> messages;
    std::function<void()> onDone;  // runs inside onVideoDone, before the reward is scheduled
};

}  // namespace foundationtest
