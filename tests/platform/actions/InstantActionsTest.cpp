#include <functional>
#include <vector>

#include "ActionFixture.h"

using namespace engine;

namespace {
struct InstantCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<ActionInstant*()> make;
    std::function<bool(Node*)> done;
};
}  // namespace

// Instants act on their first step, not when run.
TEST_F(ActionTest, InstantActionsActOnTheirFirstStep) {
    const InstantCase cases[] = {
        {"Place", [](Node*) {}, [] { return Place::create(Vec2(-5000, 0)); },
         [](Node* n) { return n->getPosition() == Vec2(-5000, 0); }},
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { return n->isVisible(); }},
        {"Hide", [](Node*) {}, [] { return Hide::create(); }, [](Node* n) { return !n->isVisible(); }},
        {"ToggleVisibility", [](Node*) {}, [] { return ToggleVisibility::create(); },
         [](Node* n) { return !n->isVisible(); }},
        {"RemoveSelf", [](Node*) {}, [] { return RemoveSelf::create(); },
         [](Node* n) { return n->getParent() == nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node(addNode());
        c.prepare(node.get());
        ActionInstant* action = c.make();
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        EXPECT_FALSE(c.done(node.get()));
        step(1 / 60.0f);
        EXPECT_TRUE(c.done(node.get()));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, CallFuncNPassesTheNodeItRunsOn) {
    Node* drop = addNode();
    std::vector<Node*> hits;
    drop->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(0, -300)),
                                     CallFuncN::create([&](Node* n) { hits.push_back(n); })));
    steps(2, 0.1f);
    EXPECT_EQ(hits, std::vector<Node*>{drop});
}

// A callback that stops every action of its own node: the rest of its sequence and the node's other actions
// stop at once, in whatever composite the callback sits.
TEST_F(ActionTest, CallbackStoppingItsOwnNodesActions) {
    const std::function<FiniteTimeAction*(FiniteTimeAction*, FiniteTimeAction*)> composites[] = {
        [](FiniteTimeAction* a, FiniteTimeAction* b) { return Sequence::create(a, b); },
        [](FiniteTimeAction* a, FiniteTimeAction* b) { return Spawn::create(a, b); },
        [](FiniteTimeAction* a, FiniteTimeAction* b) { return Repeat::create(Sequence::create(a, b), 3); },
    };
    for (const auto& compose : composites) {
        Node* node = addNode();
        int later = 0;
        node->runAction(MoveBy::create(1, Vec2(100, 0)));
        node->runAction(compose(CallFunc::create([node] { node->stopAllActions(); }),
                                CallFunc::create([&] { ++later; })));
        step(0.25f);  // the move, run first, takes its step before the callback stops it
        EXPECT_EQ(later, 0);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        step(0.25f);
        EXPECT_EQ(node->getPositionX(), 25);
    }
    Node* node = addNode();
    int rounds = 0;
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] {
        if (++rounds == 2) node->stopAllActions();
    }))));
    steps(4, 0.25f);
    EXPECT_EQ(rounds, 2);
}

// A callback that removes its node, which held the last reference: nothing after it runs, nothing crashes.
TEST_F(ActionTest, CallbackRemovingItsOwnNode) {
    Node* node = addNode();
    node->addChild(Node::create());
    int later = 0;
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { ++later; })));
    node->getChildren()[0]->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    steps(3, 0.25f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(director_->getActionManager()->getNumberOfRunningActions(), 0u);
}

// A callback that stops its own sequence and runs it again: the old run ends there, the new one starts on
// the next frame from its first part.
TEST_F(ActionTest, CallbackRestartingItsOwnSequence) {
    Node* node = addNode();
    int first = 0, second = 0;
    Sequence* sequence = nullptr;
    sequence = Sequence::create(CallFunc::create([&] {
                                    if (++first == 1) {
                                        node->stopAction(sequence);
                                        node->runAction(sequence);
                                    }
                                }),
                                CallFunc::create([&] { ++second; }));
    node->runAction(sequence);
    step(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    step(0.25f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
