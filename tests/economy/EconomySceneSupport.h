#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/GameResources.h"
#include "foundation/BigNum.h"
#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"
#include "scene/HelloWorldScene.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/support/GameHarness.h"

namespace economytest {

// A returning player's main scene, built headless and running; the life is set per test.
class EconomySceneTest : public testsupport::GameTest {
protected:
    void buildWatchedScene() {
        sdk->init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
        returningPlayer();
        // The goals a field release reaches are recorded instead of run.
        watched = buildRecordingScene(testsupport::Watch().stub({"field animal", "present"}));
        ASSERT_NE(watched, nullptr);
    }
    void setLife(std::int64_t value) { world->theLife->setNum(amount(value)); }
    std::string life() const { return withCommas(*world->theLife); }
    int storedInt(const std::string& key) const { return store().getIntegerForKey(key, 0); }
    bool unlocked(int code) const {
        return sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code));
    }

    testsupport::RecordingScene* watched = nullptr;
};

}  // namespace economytest
