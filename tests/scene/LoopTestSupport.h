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

// The whole main scene, with the calls the loop and the prologue make into later subsystems recorded by name.
class LoopWatchedScene : public HelloWorldScene {
public:
    bool updateTutorialStep(float) override {
        calls.push_back("tutorial");
        return tutorialEndsFrame;
    }
    void updateSky() override { calls.push_back("sky"); }
    void payBigTap() override { calls.push_back("big tap"); }
    void payLifePerSecond() override { calls.push_back("income"); }
    void updateSanhoButtonsEnable() override { calls.push_back("plant rows"); }
    void updateAnimalTapDescription() override { calls.push_back("animal page"); }
    void updateRelic() override { calls.push_back("relic page"); }
    void updateShopItems() override { calls.push_back("shop"); }
    void updateAchievementItems() override { calls.push_back("achievements"); }
    void updateMainMenuRedBean() override { calls.push_back("red dots"); }
    bool settleAbsentReward() override {
        calls.push_back("absent reward");
        return !absentRewardEndsFrame;
    }
    void checkAbsentAttack() override {
        calls.push_back("absent attack");
        HelloWorldScene::checkAbsentAttack();
    }
    void showAttackResult(bool success, bool unattended) override {
        calls.push_back("attack result");
        HelloWorldScene::showAttackResult(success, unattended);
    }
    void showAttackReady() override { calls.push_back("attack ready"); }
    void OnAppearClick(engine::Ref*) override { calls.push_back("unfold"); }
    void startGame() override {
        calls.push_back("start game");
        HelloWorldScene::startGame();
    }

    int count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }

    std::vector<std::string> calls;
    bool tutorialEndsFrame = false;
    bool absentRewardEndsFrame = false;
};

class LoopTest : public testsupport::GameTest {
protected:
    static constexpr std::int64_t kHourStart = kStartTime - kStartTime % 3600;

    // As buildScene, with the watched scene in place of the plain one.
    void buildWatchedScene() {
        watched = buildSceneOf<LoopWatchedScene>();
        ASSERT_NE(watched, nullptr);
    }
    static int hourOf(std::int64_t seconds) { return static_cast<int>(seconds / 3600); }
    int attackHour() const { return store().getIntegerForKey(scenekeys::kLastAttackCheckTime, -1); }

    LoopWatchedScene* watched = nullptr;  // the running scene keeps it
};

}  // namespace looptest
