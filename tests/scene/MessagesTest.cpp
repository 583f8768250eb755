/*
 * Drives the scene's toast messages with small time steps and counts the labels that show a text.
 * A message first waits in pendingMessage, and its label appears about a tenth of a second later.
 * A newer message takes the place of a waiting one, and nothing shows while the scene is off the
 * running tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

class MessagesTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameManager::getInstance()->setWorld(world);
    }
};

TEST_F(MessagesTest, AMessageFromTheJavaSideShowsATenthOfASecondLater) {
    GameManager::getInstance()->alertToUser("network lost");
    EXPECT_EQ(labelsShowing("network lost"), 0);  // not inside the call
    EXPECT_EQ(world->pendingMessage, "network lost");
    director->step(0.05f);
    EXPECT_EQ(labelsShowing("network lost"), 0);
    director->step(0.06f);
    EXPECT_EQ(labelsShowing("network lost"), 1);
    director->step(0.5f);
    EXPECT_EQ(labelsShowing("network lost"), 1);  // once
}

TEST_F(MessagesTest, ANewerMessageReplacesThePendingOne) {
    world->showMessage("first");
    director->step(0.05f);
    world->showMessage("50% off %s%n");  // shown as written, never a format
    director->step(0.11f);
    EXPECT_EQ(labelsShowing("first"), 0);
    EXPECT_EQ(labelsShowing("50% off %s%n"), 1);
}

TEST_F(MessagesTest, TheToastWaitsWhileTheSceneIsNotRunning) {
    // Our own reference keeps world alive while it has no parent; it is released only after
    // addChild has taken over.
    world->retain();
    world->removeFromParentAndCleanup(false);
    world->showMessage("later");
    director->step(0.2f);
    EXPECT_EQ(labelsShowing("later"), 0);
    scene->addChild(world);
    world->release();
    director->step(0.05f);
    director->step(0.06f);
    EXPECT_EQ(labelsShowing("later"), 1);
}

}  // namespace
