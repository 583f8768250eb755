/*
 * Checks how actions live on a node: found by tag, stopped, held back outside the running scene,
 * paused and resumed, dropped by cleanup, cloned and refused at creation. Each test attaches
 * actions to nodes and steps the fixture's director in quarter or half seconds, so the expected
 * positions and opacities are plain fractions of an action's end value. Actions and nodes are
 * reference counted, so a test that looks at one after its owner lets go keeps it in a RefPtr.
 */
#include <functional>

#include "ActionFixture.h"

using namespace engine;

namespace {
// make is a factory because the test runs four separate actions of each kind.
struct KindCase {
    const char* name;
    std::function<Action*()> make;  // lasting 1 s, or forever
    bool forever;
};

// The composed entries add up to one second too: the Sequence is 0.5 + 0.5, the Spawn lasts as
// long as its longer part, the Repeat is 4 times 0.25 and the Speed runs 2 s at double rate.
// CallFunc takes no time and is over after its first step.
const KindCase kKinds[] = {
    {"MoveBy", [] { return MoveBy::create(1, Vec2(10, 0)); }, false},
    {"FadeOut", [] { return FadeOut::create(1); }, false},
    {"CallFunc", [] { return CallFunc::create([] {}); }, false},
    {"Sequence", [] { return Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2(1, 1))); }, false},
    {"Spawn", [] { return Spawn::create(DelayTime::create(1), ScaleTo::create(0.5f, 2)); }, false},
    {"Repeat", [] { return Repeat::create(RotateBy::create(0.25f, 10), 4); }, false},
    {"Ease", [] { return EaseInOut::create(MoveTo::create(1, Vec2(5, 5)), 2); }, false},
    {"Speed", [] { return Speed::create(DelayTime::create(2), 2); }, false},
    {"RepeatForever", [] { return RepeatForever::create(RotateBy::create(1, 50)); }, true},
};
}  // namespace

// getActionByTag finds a running action of any kind, and nothing once it has finished or was stopped.
TEST_F(ActionTest, TagsFollowEveryKindOfAction) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        Action* finishing = c.make();
        finishing->setTag(55);
        node->runAction(finishing);
        EXPECT_EQ(node->getActionByTag(55), finishing);
        // Two half-second steps cover the full second, so only the endless kind is still found by
        // its tag.
        steps(2, 0.5f);
        EXPECT_EQ(node->getActionByTag(55), c.forever ? finishing : nullptr);

        // Held here because stopping makes the manager let go of the action, and its target is
        // read afterwards.
        RefPtr<Action> stopped(c.make());
        stopped->setTag(77);
        node->runAction(stopped.get());
        step(0.25f);
        node->stopActionByTag(77);
        EXPECT_EQ(node->getActionByTag(77), nullptr);
        step(0.25f);
        EXPECT_EQ(stopped->getTarget(), nullptr);

        node->runAction(c.make());
        node->runAction(c.make());
        step(0.25f);
        // For the endless kind the action tagged 55 is still running as well, so three actions
        // have to go.
        node->stopAllActions();
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getActionByTag(55), nullptr);
    }
}

TEST_F(ActionTest, StopByTagStopsTheFirstOfTheTag) {
    Node* node = addNode();
    Action* first = node->runAction(MoveBy::create(1, Vec2(100, 0)));
    Action* second = node->runAction(MoveBy::create(1, Vec2(0, 100)));
    // Tags are set after the actions have started, so the lookup has to use an action's current
    // tag.
    first->setTag(55);
    second->setTag(55);
    node->stopActionByTag(55);
    EXPECT_EQ(node->getActionByTag(55), second);
    step(0.5f);
    // The first move was stopped before any step, so x stays 0, while the second is halfway to
    // 100.
    EXPECT_EQ(node->getPosition(), Vec2(0, 50));
    node->stopActionByTag(55);
    EXPECT_EQ(node->getActionByTag(55), nullptr);
    node->stopActionByTag(55);  // none left: no-op
    node->stopActionByTag(Action::INVALID_TAG);
}

// Actions run on a node before it is in the running scene wait, and start when it enters.
TEST_F(ActionTest, ActionsWaitUntilTheirNodeEnters) {
    RefPtr<Node> holder(Node::create());
    Node* node = Node::create();
    holder->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++calls; })));
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    // A whole second passes outside the scene. None of it may count: after entering, one quarter
    // step gives x = 25, not 100.
    steps(4, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPositionX(), 0);
    scene_->addChild(holder.get());  // entering with its parent
    step(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPositionX(), 25);
}

// Detached without cleanup, a node's actions (and its children's) hold still; re-attached they go on.
TEST_F(ActionTest, DetachingPausesAndReattachingResumes) {
    RefPtr<Node> node(addNode());
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    child->runAction(FadeOut::create(1));
    step(0.25f);
    node->removeFromParentAndCleanup(false);
    // Two seconds, longer than either action lasts, so an action that was not paused would have
    // finished.
    steps(8, 0.25f);
    EXPECT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // A quarter of the fade leaves 255 * 0.75 = 191.25, shown as 191; half of it leaves 127.5,
    // shown as 128.
    EXPECT_EQ(child->getOpacity(), 191);
    scene_->addChild(node.get());
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 50);
    EXPECT_EQ(child->getOpacity(), 128);
    steps(2, 0.25f);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(child->getOpacity(), 0);
}

// Removing with cleanup stops the actions of the node and its subtree; re-adding does not revive them.
TEST_F(ActionTest, CleanupStopsActions) {
    RefPtr<Node> node(addNode());
    Node* child = Node::create();
    node->addChild(child);
    Action* move = node->runAction(MoveBy::create(1, Vec2(100, 0)));
    move->setTag(5);
    child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    step(0.25f);
    node->removeFromParent();
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    // The manager's total also covers the child's endless rotation, which the node's own tag
    // lookup would miss.
    EXPECT_EQ(director_->getActionManager()->getNumberOfRunningActions(), 0u);
    scene_->addChild(node.get());
    steps(2, 0.25f);
    // Both values are those of the single quarter second before the removal: 100 / 4 and 90 / 4.
    EXPECT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(child->getRotation(), 22.5f);
}

// A clone is a fresh copy: it runs on its own, whatever state the original is in.
TEST_F(ActionTest, ClonesRunIndependently) {
    int calls = 0;
    // Lasts 2 s in all: 0.5 moving, 0.5 waiting, 1 fading, then the callback and the removal at
    // the end.
    Sequence* toast = Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), DelayTime::create(0.5f),
                                       FadeOut::create(1.0f), CallFunc::create([&] { ++calls; }), RemoveSelf::create());
    Node* a = addNode();
    a->runAction(toast);
    steps(4, 0.25f);
    Node* b = addNode();
    // The original is 1 s in when it is cloned, yet the clone starts from zero. One second later a
    // has finished while b has only moved and waited.
    b->runAction(toast->clone());
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
    steps(4, 0.25f);  // a is done
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b->getPosition(), Vec2(0, 10));
    EXPECT_EQ(b->getParent(), scene_);
    steps(4, 0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionTest, CreateFailsForUnusableArguments) {
    FiniteTimeAction* none = nullptr;
    // A refused action comes back as null, and one bad part spoils the whole: the valid delay does
    // not yield a shorter sequence.
    EXPECT_EQ(Sequence::create(DelayTime::create(1), none), nullptr);
    EXPECT_EQ(Spawn::create({none}), nullptr);
    EXPECT_EQ(Repeat::create(none, 2), nullptr);
    // Besides null actions, the refused values are a repeat count of 0, a negative speed, an
    // easing rate of 0 and a negative number of jumps.
    EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 1), nullptr);
    EXPECT_EQ(Speed::create(DelayTime::create(1), -1), nullptr);
    EXPECT_EQ(EaseOut::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseOut::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(JumpBy::create(1, Vec2(1, 1), 40, -1), nullptr);
    EXPECT_EQ(addNode()->runAction(nullptr), nullptr);
    // An empty list is a valid no-op.
    Sequence* empty = Sequence::create(std::vector<FiniteTimeAction*>{});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getDuration(), 0);
}
