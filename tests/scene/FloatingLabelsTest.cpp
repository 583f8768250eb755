/*
 * Checks the pool of ten labels that rise and fade over a node. showLabelFromPool takes the label
 * at the cursor, hangs it on the given parent and moves the cursor on, going back to 0 after the
 * tenth. When its flight ends the label leaves its parent but stays in the pool, so the tests find
 * it again by index. Time moves in quarter seconds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/Ref.h"
#include "tests/scene/SceneTestSupport.h"

namespace {

class FloatingLabelsTest : public scenetest::SceneTest {
protected:
    // Quarter seconds are exact in binary, so the flights end on a known frame.
    static constexpr float kStep = 0.25f;
    // The cast cuts off, so pass multiples of 0.25; 0.6 would run only two frames.
    void advance(float seconds) { stepFrames(static_cast<int>(seconds / kStep), kStep); }
    engine::Label* poolLabel(int i) const { return world->labelPool.at(static_cast<size_t>(i)); }
};

TEST_F(FloatingLabelsTest, ThePoolHoldsTenDetachedLabels) {
    ASSERT_EQ(world->labelPool.size(), 10u);
    EXPECT_EQ(world->labelPoolSize, 10);
    EXPECT_EQ(world->labelPoolCursor, 0);
    for (engine::Label* label : world->labelPool) {
        EXPECT_EQ(label->getParent(), nullptr);
        EXPECT_EQ(label->getString(), "a");
    }
}

TEST_F(FloatingLabelsTest, LabelsAreTakenInTurnAndTheEleventhStealsTheFirst) {
    std::set<engine::Label*> used;
    for (int i = 0; i < 10; ++i) {
        world->showLabelFromPool(world, engine::Vec2(10.0f * i, 0), "+" + std::to_string(i), 60);
        used.insert(poolLabel(i));
        EXPECT_EQ(poolLabel(i)->getParent(), world);
        EXPECT_EQ(poolLabel(i)->getLocalZOrder(), 10);
    }
    EXPECT_EQ(used.size(), 10u);
    EXPECT_EQ(world->labelPoolCursor, 0);  // wrapped

    // The fade starts at 0.5 and ends at 1.5 seconds, so it is halfway here.
    advance(1.0f);  // label 0 has risen and half faded
    ASSERT_LT(poolLabel(0)->getOpacity(), 255);
    engine::Node* other = engine::Node::create();
    world->addChild(other);
    world->showLabelFromPool(other, engine::Vec2(500, 100), "stolen", 200);
    engine::Label* label = poolLabel(0);
    EXPECT_EQ(label->getParent(), other);
    EXPECT_EQ(label->getString(), "stolen");
    EXPECT_EQ(label->getPosition(), engine::Vec2(500, 100));
    // A stolen label must lose what its old flight left behind, the lowered opacity included.
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(world->labelPoolCursor, 1);

    // Its old flight is over: the new one runs its full length.
    advance(1.25f);
    EXPECT_EQ(label->getParent(), other);
    // Together with the 1.25 above this makes the 1.5 seconds of a flight. The last argument is
    // the rise, so 200 above y 100 ends at 300.
    advance(0.25f);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(label->getPosition(), engine::Vec2(500, 300));
}

TEST_F(FloatingLabelsTest, ALabelIsBackInThePoolAfterExactlyItsFlight) {
    world->showLabelFromPool(world, engine::Vec2(100, 100), "+12", 60);
    engine::Label* label = poolLabel(0);
    advance(0.5f);
    EXPECT_EQ(label->getOpacity(), 255);  // the fade waits half a second
    advance(0.75f);
    EXPECT_EQ(label->getParent(), world);
    EXPECT_GT(label->getOpacity(), 0);
    advance(0.25f);  // 0.5 + 1.0 s
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_EQ(label->getPosition(), engine::Vec2(100, 160));
    EXPECT_EQ(world->labelPool.size(), 10u);
    EXPECT_TRUE(world->labelPool.contains(label));

    // Back in turn and usable again.
    for (int i = 0; i < 10; ++i) world->showLabelFromPool(world, engine::Vec2(0, 0), "again", 60);
    // Ten calls go once round the pool, so the first label is in use again whatever the cursor
    // was.
    EXPECT_EQ(label->getParent(), world);
    EXPECT_EQ(label->getString(), "again");
}

TEST_F(FloatingLabelsTest, AParentThatGoesMidFlightLeavesThePoolIntact) {
    engine::Node* parent = engine::Node::create();
    world->addChild(parent);
    world->showLabelFromPool(parent, engine::Vec2(0, 0), "+1", 60);
    advance(0.5f);
    parent->removeFromParent();  // freed with the frame's pool
    advance(1.5f);
    // The pool keeps its own hold on the label, which therefore outlives the parent it was flying
    // over.
    EXPECT_EQ(poolLabel(0)->getParent(), nullptr);
    for (int i = 0; i < 10; ++i) world->showLabelFromPool(world, engine::Vec2(0, 0), "next", 60);
    EXPECT_EQ(poolLabel(0)->getParent(), world);
    advance(1.5f);
    EXPECT_EQ(poolLabel(0)->getParent(), nullptr);
}

TEST_F(FloatingLabelsTest, NoParentOrNoPoolShowsNothing) {
    world->showLabelFromPool(nullptr, engine::Vec2(0, 0), "x", 60);
    // A call without a parent uses up no label: the cursor stays where it was.
    EXPECT_EQ(world->labelPoolCursor, 0);
    world->labelPool.clear();
    world->showLabelFromPool(world, engine::Vec2(0, 0), "x", 60);
    EXPECT_TRUE(logged("the pool is empty"));
}

}  // namespace
