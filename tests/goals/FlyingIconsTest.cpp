// Flying currency icons: credited when they land, each its own amount, and nothing for an unknown kind.
#include <gtest/gtest.h>

#include "foundation/GameManager.h"
#include "tests/support/GameHarness.h"

namespace {

class FlyingIconsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        buildScene();
    }
    // Each name comparison adds 0 or 1, so the result is how many icons are still direct children
    // of the scene.
    int flying() const {
        int count = 0;
        for (engine::Node* child : world->getChildren()) count += child->getName() == "flyingIcon";
        return count;
    }
};

TEST_F(FlyingIconsTest, IconsCreditTheirAmountWhenTheyLand) {
    const int gems = manager()->getGem();
    const int relics = world->getRelicPoint();
    world->moveIconToPosition(HelloWorldScene::ICON_GEM_10, {100, 100}, {600, 700}, 0);
    // The last argument delays the start by that many seconds. The other two icons land between
    // 1.1 and 1.3 s, while this one is still in the air at 1.3 s and lands by 1.8 s.
    world->moveIconToPosition(HelloWorldScene::ICON_GEM_100, {100, 100}, {600, 700}, 0.5f);
    world->moveIconToPosition(HelloWorldScene::ICON_RELIC, {100, 100}, {600, 700}, 0);
    // Kind 7 makes no node at all, which is why three icons fly after four calls.
    world->moveIconToPosition(7, {100, 100}, {600, 700}, 0);
    EXPECT_EQ(flying(), 3);
    stepSeconds(1.1f);
    EXPECT_EQ(manager()->getGem(), gems);
    stepSeconds(0.2f);
    EXPECT_EQ(manager()->getGem(), gems + 10);
    EXPECT_EQ(world->getRelicPoint(), relics + 1);
    EXPECT_EQ(flying(), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(manager()->getGem(), gems + 110);
    EXPECT_EQ(flying(), 0);
}

TEST_F(FlyingIconsTest, ThePositionOnTheSceneAddsTheAncestorsPositions) {
    engine::Node* outer = engine::Node::create();
    outer->setPosition({100, 50});
    engine::Node* inner = engine::Node::create();
    inner->setPosition({10, 5});
    outer->addChild(inner);
    world->addChild(outer);
    EXPECT_EQ(world->getPosInWorld(inner), engine::Vec2(110, 55));
    // A null node yields the origin, so callers need no check of their own.
    EXPECT_EQ(world->getPosInWorld(nullptr), engine::Vec2(0, 0));
    // Takes the inner node out of the scene along with its parent.
    outer->removeFromParent();
}

}  // namespace
