#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ActionFixture.h"

using namespace engine;

namespace {
struct DurationCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    float duration;
    float dt;
};

// A node whose destruction the test can see.
struct Watched : Node {
    static int alive;
    Watched() { ++alive; }
    ~Watched() override { --alive; }
};
int Watched::alive = 0;
}  // namespace

// A sequence takes exactly as long as one DelayTime of the summed length: both finish in the same frame.
TEST_F(ActionTest, SequenceDurationsAddUpExactly) {
    const DurationCase cases[] = {
        {"toast", [] { return Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), DelayTime::create(0.5f),
                                               FadeOut::create(1.0f)); }, 2.0f, 1 / 60.0f},
        {"pop-in", [] { return Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.05f, 0.95f),
                                                ScaleTo::create(0.05f, 1.0f)); }, 0.3f, 1 / 60.0f},
        {"tenths", [] { return Sequence::create({DelayTime::create(0.1f), DelayTime::create(0.2f),
                                                 DelayTime::create(0.3f), DelayTime::create(0.4f)}); },
         1.0f, 0.1f},
        {"zero parts", [] { return Sequence::create(DelayTime::create(0), MoveTo::create(0, Vec2(1, 1)),
                                                    CallFunc::create(nullptr)); }, 0, 1 / 60.0f},
        {"nested", [] { return Sequence::create(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.5f)),
                                                Spawn::create(DelayTime::create(0.75f), DelayTime::create(0.25f)),
                                                Repeat::create(DelayTime::create(0.5f), 3)); }, 3.0f, 0.25f},
        {"from a vector", [] {
             std::vector<FiniteTimeAction*> parts{DelayTime::create(1.2f), DelayTime::create(13 / 9.0f)};
             return Sequence::create(parts);
         }, 1.2f + 13 / 9.0f, 1 / 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        FiniteTimeAction* sequence = c.make();
        ASSERT_NE(sequence, nullptr);
        EXPECT_FLOAT_EQ(sequence->getDuration(), c.duration);
        sequence->setTag(1);
        DelayTime* reference = DelayTime::create(sequence->getDuration());
        reference->setTag(2);
        node->runAction(sequence);
        node->runAction(reference);
        int frames = 0;
        while (node->getActionByTag(2) && frames < 1000) {
            step(c.dt);
            ++frames;
            EXPECT_EQ(node->getActionByTag(1) == nullptr, node->getActionByTag(2) == nullptr) << "frame " << frames;
        }
        EXPECT_EQ(node->getActionByTag(1), nullptr);
        EXPECT_NEAR(frames * c.dt, c.duration, c.dt + 1e-4f);
        EXPECT_GE(frames, 1);
    }
}

// A frame whose time lands exactly on a part's end finishes that part (and fires what follows) in that
// frame, not one later. The pairs are ones where float rounding of elapsed / duration × duration falls short.
TEST_F(ActionTest, APartEndingExactlyOnAFrameFinishesInThatFrame) {
    const std::pair<float, float> cases[] = {{0.3f, 4.0f}, {0.5f, 1.2f}, {1.0f, 1.9f}, {0.07f, 1.0f}, {0.31f, 1.2f}};
    for (auto [first, rest] : cases) {
        SCOPED_TRACE(testing::Message() << first << " then " << rest);
        Node* node = addNode();
        int sequenceCalls = 0, spawnCalls = 0, repeatCalls = 0;
        node->runAction(Sequence::create(DelayTime::create(first), CallFunc::create([&] { ++sequenceCalls; }),
                                         DelayTime::create(rest)));
        node->runAction(Spawn::create(Sequence::create(DelayTime::create(first), CallFunc::create([&] { ++spawnCalls; })),
                                      DelayTime::create(first + rest)));
        node->runAction(Repeat::create(Sequence::create(DelayTime::create(first), CallFunc::create([&] { ++repeatCalls; })),
                                       3));
        step(first);
        EXPECT_EQ(sequenceCalls, 1);
        EXPECT_EQ(spawnCalls, 1);
        EXPECT_EQ(repeatCalls, 1);
        node->removeFromParent();  // the callbacks hold this case's counters
    }
}

// Sequence(DelayTime(0), CallFunc) run from a click (between frames) calls back on the next step, and
// from inside an action step on the frame after.
TEST_F(ActionTest, ZeroDelayCallbackNeverRunsInsideTheCaller) {
    Node* node = addNode();
    int calls = 0;
    auto later = [&] { return Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++calls; })); };

    node->runAction(later());
    EXPECT_EQ(calls, 0);
    step(1 / 60.0f);
    EXPECT_EQ(calls, 1);

    // Run from a callback of this frame's action step: the next frame's step calls it.
    node->runAction(CallFunc::create([&] {
        node->runAction(later());
        EXPECT_EQ(calls, 1);
    }));
    step(1 / 60.0f);
    EXPECT_EQ(calls, 1);
    step(1 / 60.0f);
    EXPECT_EQ(calls, 2);

    // Run from a timer, which fires before the actions in the same frame: that frame's step calls it.
    node->scheduleOnce([&](float) { node->runAction(later()); }, 0, "later");
    step(1 / 60.0f);
    EXPECT_EQ(calls, 3);
}

// One huge dt: every part is started in turn, finished exactly, and the instants fire in order.
TEST_F(ActionTest, OneLargeStepRunsEveryPartInOrder) {
    Node* node = addNode();
    node->setPosition(10, 10);
    std::vector<std::string> log;
    auto note = [&](const std::string& what) {
        return CallFuncN::create([&log, what](Node* n) {
            log.push_back(what + " " + std::to_string(static_cast<int>(n->getPositionX())) + "," +
                          std::to_string(static_cast<int>(n->getPositionY())) + " " +
                          std::to_string(n->getOpacity()));
        });
    };
    node->runAction(Sequence::create({note("a"), MoveBy::create(0.3f, Vec2(90, 0)), note("b"),
                                      DelayTime::create(0.2f), Place::create(Vec2(-5000, 0)), note("c"),
                                      FadeTo::create(0.4f, 55), MoveTo::create(0, Vec2(7, 8)), note("d"),
                                      Sequence::create(note("e"), FadeIn::create(1), note("f"))}));
    EXPECT_TRUE(log.empty());
    step(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a 10,10 255", "b 100,10 255", "c -5000,0 255", "d 7,8 55",
                                             "e 7,8 55", "f 7,8 255"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A part captures its start when it is reached, not when the sequence was run.
TEST_F(ActionTest, SequencePartsStartWhenReached) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.5f), MoveTo::create(0.5f, Vec2(100, 0))));
    step(0.25f);
    node->setOpacity(0);
    node->setPosition(50, 50);
    step(0.25f);  // reaches the fade: it starts from 0
    EXPECT_EQ(node->getOpacity(), 0);
    step(0.25f);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    step(0.25f);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    step(0.25f);
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 25, 1e-3f);
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

// A zero-length move in a sequence is a jump that happens when reached, before the next part moves on.
TEST_F(ActionTest, ZeroLengthMoveInASequenceJumps) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveTo::create(0, Vec2(-300, 40)), MoveBy::create(1, Vec2(100, 0))));
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(-250, 40));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(-200, 40));
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestAction) {
    Node* node = addNode();
    int ends = 0;
    Spawn* spawn = Spawn::create(MoveBy::create(1.5f, Vec2(0, 200)),
                                 Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.5f),
                                                  CallFunc::create([&] { ++ends; })));
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.5f);
    spawn->setTag(3);
    node->runAction(spawn);
    steps(4, 0.25f);
    EXPECT_EQ(ends, 1);  // the shorter one finished at its own end
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionY(), 200 * 2 / 3.0f, 1e-3f);
    EXPECT_NE(node->getActionByTag(3), nullptr);
    steps(2, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(0, 200));
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(ActionTest, RepeatRunsItsActionNTimesAfresh) {
    Node* node = addNode();
    int rounds = 0;
    Repeat* repeat = Repeat::create(Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)),
                                                     CallFunc::create([&] { ++rounds; })), 3);
    ASSERT_NE(repeat, nullptr);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.75f);
    node->runAction(repeat);
    for (int i = 1; i <= 3; ++i) {
        step(0.25f);
        EXPECT_EQ(rounds, i);
        EXPECT_EQ(node->getPositionX(), 10.0f * i);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Instant rounds all happen in the first step.
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    step(1 / 60.0f);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    Node* finger = addNode();
    finger->setPosition(100, 100);
    RepeatForever* wiggle = RepeatForever::create(
        Sequence::create(MoveBy::create(0.3f, Vec2(10, 0)), MoveBy::create(0.3f, Vec2(-10, 0))));
    ASSERT_NE(wiggle, nullptr);
    wiggle->setTag(9);
    finger->runAction(wiggle);
    Node* leaf = addNode();
    leaf->runAction(RepeatForever::create(RotateBy::create(1, 50)));

    steps(10, 0.25f);  // 2.5 s: four rounds and a sixth of the next
    EXPECT_NEAR(finger->getPositionX(), 100 + 10 * (0.1f / 0.3f), 1e-3f);
    EXPECT_NEAR(leaf->getRotation(), 125, 1e-3f);
    step(0.5f);  // 3.0 s: five whole rounds
    EXPECT_NEAR(finger->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(leaf->getRotation(), 150, 1e-3f);
    EXPECT_EQ(finger->getActionByTag(9), wiggle);
}

TEST_F(ActionTest, RepeatForeverBoundsTheRoundsOfOneStep) {
    Node* node = addNode();
    int tiny = 0, instant = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.001f), CallFunc::create([&] { ++tiny; }))));
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++instant; }))));
    step(10);  // a long stall
    EXPECT_EQ(tiny, RepeatForever::MAX_ROUNDS_PER_STEP);
    EXPECT_EQ(instant, 1);  // a zero-length round runs once a step
    steps(3, 1 / 60.0f);
    EXPECT_EQ(instant, 4);
}

// A sequence that removes its node with cleanup stops there: later parts never run, the node goes.
TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndCleansTheNode) {
    auto* label = createAndInit<Watched>();
    scene_->addChild(label);
    Node* child = Node::create();
    label->addChild(child);
    int after = 0, ticks = 0;
    label->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    label->runAction(MoveBy::create(10, Vec2(0, 200)));
    label->runAction(Sequence::create(DelayTime::create(0.5f), FadeOut::create(1), RemoveSelf::create(),
                                      CallFunc::create([&] { ++after; })));
    steps(5, 0.25f);
    EXPECT_EQ(Watched::alive, 1);
    EXPECT_EQ(label->getNumberOfRunningActions(), 2u);
    step(0.25f);  // 1.5 s: the fade ends, the node removes itself
    EXPECT_EQ(Watched::alive, 0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(director_->getActionManager()->getNumberOfRunningActions(), 0u);
    int ticksThen = ticks;
    steps(3, 0.25f);
    EXPECT_EQ(ticks, ticksThen);
}

// Without cleanup the node only leaves: its actions wait, and go on when it is added again.
TEST_F(ActionTest, RemoveSelfWithoutCleanupKeepsTheActionsPaused) {
    RefPtr<Node> node(addNode());
    node->runAction(Sequence::create(RemoveSelf::create(false), MoveBy::create(1, Vec2(100, 0))));
    step(0.25f);  // the parts this step reaches still run in it
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    steps(4, 0.25f);
    EXPECT_EQ(node->getPositionX(), 25);
    scene_->addChild(node.get());
    steps(2, 0.25f);
    EXPECT_EQ(node->getPositionX(), 75);
}
