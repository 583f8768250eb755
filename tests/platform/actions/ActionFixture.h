/*
 * Puts action tests on a new director and scene, with time moving only when a test steps it.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/actions/ActionManager.h"
#include "platform/actions/Actions.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

// A fresh director with a running scene; tests add nodes to it and step frames by hand.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        director_ = engine::Director::getInstance();
        scene_ = engine::Scene::create();
        director_->runWithScene(scene_);
        // A step of zero seconds gets the scene running without using up any action time.
        director_->step(0);
        ASSERT_TRUE(scene_->isRunning());
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        // The scene holds the node, so tests that detach one and go on using it keep a RefPtr.
        scene_->addChild(node);
        return node;
    }
    void step(float dt) { director_->step(dt); }
    void steps(int count, float dt) {
        for (int i = 0; i < count; ++i) step(dt);
    }

    engine::Director* director_ = nullptr;
    engine::Scene* scene_ = nullptr;
};
