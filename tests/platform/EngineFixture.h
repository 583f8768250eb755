/*
 * Gives each test a new director with one scene, whose time moves only through step calls.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/base/Ref.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"

namespace engine::testing {

// A fresh director with a running scene, stepped at 60 frames a second.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        // The director is a singleton, so one left by an earlier test has to go before getInstance
        // can make a new one.
        Director::destroyInstance();
        director = Director::getInstance();
        scene = Scene::create();
        director->runWithScene(scene);
        director->step(kFrame);
    }
    void TearDown() override { Director::destroyInstance(); }

    void stepFrames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director->step(dt);
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
};

}  // namespace engine::testing
