#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameResources.h"
#include "platform/base/Ref.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Scene.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace looptest {

class LoopTest : public testsupport::GameTest {
protected:
    static constexpr std::int64_t kHourStart = kStartTime - kStartTime % 3600;

    // As buildScene, with the watched scene in place of the plain one.
    void buildWatchedScene() {
        // The calls the loop and the prologue make into later subsystems, recorded by name.
        watched = buildRecordingScene(testsupport::Watch()
                                          .stub({"tutorial", "sky", "big tap payment", "income", "plant rows",
                                                 "animal page", "relic page", "shop page", "achievements", "red dots",
                                                 "absent reward", "attack ready", "appear"})
                                          .hear({"absent attack", "attack result", "start game"}));
        ASSERT_NE(watched, nullptr);
    }
    static int hourOf(std::int64_t seconds) { return static_cast<int>(seconds / 3600); }
    int attackHour() const { return store().getIntegerForKey(scenekeys::kLastAttackCheckTime, -1); }

    testsupport::RecordingScene* watched = nullptr;  // the running scene keeps it
};

}  // namespace looptest
