/*
 * Checks the game manager's small lookups and price functions, then two decorative effects on
 * nodes in the running scene. The shared fixture puts the manager back to its launch state around
 * each test, so no world is set here. The effects are checked first as built and again after a
 * known number of frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/base/BlendFunc.h"
#include "platform/scene/Sprite.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;

namespace {

// Adds nothing to the shared fixture and just gives these tests their own suite name.
class GameManagerExtrasTest : public FoundationTest {};

TEST_F(GameManagerExtrasTest, SmallOperations) {
    // With duplicates the first position counts; a missing value or an empty list gives -1.
    EXPECT_EQ(GameManager::getIndexOf({4, 7, 7}, 7), 1);
    EXPECT_EQ(GameManager::getIndexOf({4, 7}, 5), -1);
    EXPECT_EQ(GameManager::getIndexOf({}, 0), -1);
    EXPECT_EQ(GameManager::getColleaguePurchasePrice(0), 1000);
    EXPECT_EQ(GameManager::getColleaguePurchasePrice(3), 7000);
    EXPECT_EQ(GameManager::GetUpgradePrice({5, 9}), 100);
    EXPECT_EQ(GameManager::GetSlotKey(12), "Slot12");
    // Without a world both layers read as null.
    EXPECT_EQ(manager()->getShopLayer(), nullptr);
    EXPECT_EQ(manager()->getTitleLayer(), nullptr);
}

// Two equal squares, one turned by 45 degrees, share the node's middle: (200 / 2, 100 / 2) = (100,
// 50). Their order of -1 puts them below content at order 0.
TEST_F(GameManagerExtrasTest, YellowBackgroundTurnsBehindTheContent) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({200, 100});
    scene->addChild(node);
    manager()->addYellowTurningBackground(node, 300);
    ASSERT_EQ(node->getChildrenCount(), 2u);
    const std::vector<float> rotations = {0.0f, 45.0f};
    for (size_t i = 0; i < 2; ++i) {
        auto* square = dynamic_cast<engine::Sprite*>(node->getChildren()[i]);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->getLocalZOrder(), -1);
        EXPECT_EQ(square->getPosition(), engine::Vec2(100, 50));
        // The requested 300 is the size after scaling, whatever the size of the image.
        EXPECT_FLOAT_EQ(square->getContentSize().width * square->getScaleX(), 300.0f);
        EXPECT_FLOAT_EQ(square->getRotation(), rotations[i]);
        EXPECT_EQ(square->getOpacity(), 100);
        EXPECT_EQ(square->getColor(), engine::Color3B(255, 236, 79));
        EXPECT_EQ(square->getBlendFunc().src, engine::BlendFactor::ONE);
        EXPECT_EQ(square->getBlendFunc().dst, engine::BlendFactor::ONE_MINUS_SRC_ALPHA);
    }
    stepFrames(90);  // half of the 3 s turn
    // 1.5 of 3 s is half a turn, so the second square goes from 45 to 225 degrees; the tolerance
    // takes up the summed frame times.
    EXPECT_NEAR(node->getChildren()[1]->getRotation(), 45.0f + 180.0f, 1.0f);
}

TEST_F(GameManagerExtrasTest, ShiningParticlesRiseAndGoAway) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    manager()->showShining(parent, 5, "spark.png", 0, {0, 0}, 2, engine::Color3B::WHITE,
                           GameManager::ImageKind::LOCAL_FILE);
    EXPECT_EQ(parent->getChildrenCount(), 0u);  // too small a spread to scatter over
    // The seed makes the scatter the same in each run.
    std::srand(11);
    manager()->showShining(parent, 5, "spark.png", 0, {100, 100}, 10, engine::Color3B::WHITE,
                           GameManager::ImageKind::LOCAL_FILE);
    ASSERT_EQ(parent->getChildrenCount(), 5u);
    for (const engine::Node* sparkle : parent->getChildren()) {
        // A spread of 10 around x = 100 reaches from 95 up to, but not including, 105.
        EXPECT_GE(sparkle->getPositionX(), 95.0f);
        EXPECT_LT(sparkle->getPositionX(), 105.0f);
    }
    // 30 frames are 0.5 s at 60 per second, which outlasts the 0.4 s.
    stepFrames(30);  // the longest life is (0.9 + 0.3) / 3 = 0.4 s
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace
