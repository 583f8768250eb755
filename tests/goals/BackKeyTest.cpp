/*
 * Sends the back key through the dispatcher to a built scene and watches the first popup. With
 * none open the key brings up the exit question, a second press closes it, and during the intro
 * the key opens nothing.
 */
#include <gtest/gtest.h>

#include "foundation/GameManager.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventKeyboard.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/GameHarness.h"

namespace {

using BackKeyTest = testsupport::GameTest;

TEST_F(BackKeyTest, TheBackKeyClosesTheTopPopupOrAsksToLeave) {
    returningPlayer();
    buildScene();
    auto backKey = [&] { director->getEventDispatcher()->dispatchKey(engine::EventKeyboard::KeyCode::KEY_BACK, false); };
    backKey();
    ASSERT_NE(world->popupFirst, nullptr);  // the exit question
    engine::Node* exitPopup = world->popupFirst;
    EXPECT_EQ(exitPopup->getParent(), world);
    backKey();
    EXPECT_EQ(world->popupFirst, nullptr);

    manager()->introActive = true;
    backKey();
    EXPECT_EQ(world->popupFirst, nullptr);
}

}  // namespace
