/*
 * Steps interval actions by fixed times and compares the node's properties with computed values.
 * Small reader functions turn each property into a list of floats, so one loop can check moves,
 * scales, rotations, opacity and colours alike. The two tables cover single actions, with and
 * without a duration; the later tests cover several actions sharing a node and a speed changed
 * during the run.
 */
#include <functional>
#include <vector>

#include "ActionFixture.h"

using namespace engine;

namespace {
using Values = std::vector<float>;

// The order of the values returned by these readers is the order the tables must list them in.
Values positionOf(Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Values scaleOf(Node* n) { return {n->getScaleX(), n->getScaleY()}; }
Values rotationOf(Node* n) { return {n->getRotation()}; }
Values opacityOf(Node* n) { return {static_cast<float>(n->getOpacity())}; }
Values colorOf(Node* n) {
    const Color3B& c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

struct IntervalCase {
    const char* name;
    // Sets the start state; it is called before the action is made and run.
    std::function<void(Node*)> prepare;
    std::function<ActionInterval*()> make;  // lasting 1 s
    std::function<Values(Node*)> read;
    // The half values are compared with a tolerance, the end values exactly.
    Values half, end;
};

// Returns void because ASSERT_EQ needs that. A size mismatch leaves this helper before the loop
// can index past the shorter list, but does not stop the calling test.
void expectNear(const Values& actual, const Values& expected, float tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "value " << i;
}
}  // namespace

// Each action from its start state: halfway, and exactly at its end value.
TEST_F(ActionTest, IntervalActionsGoFromTheStartStateToTheirEnd) {
    // Halfway values that are easy to get wrong: two hops are back on the ground line at half
    // time, so only the 20 / 2 = 10 of the move remains in y. RotateTo from 350 to 10 turns by +20
    // and passes 360, not 180; from -170 to 170 it turns by -20 and passes -180. Opacity and
    // colour are rounded to whole numbers: fading out from 155 gives 77.5, read as 78, and green
    // going from 255 to 0 gives 127.5, read as 128.
    const IntervalCase cases[] = {
        {"MoveTo", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveTo::create(1, Vec2(110, -20)); },
         positionOf, {60, 0}, {110, -20}},
        {"MoveBy", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveBy::create(1, Vec2(100, -40)); },
         positionOf, {60, 0}, {110, -20}},
        {"JumpBy one hop", [](Node* n) { n->setPosition(5, 0); }, [] { return JumpBy::create(1, Vec2(100, 0), 40, 1); },
         positionOf, {55, 40}, {105, 0}},
        {"JumpBy two hops", [](Node*) {}, [] { return JumpBy::create(1, Vec2(100, 20), 40, 2); },
         positionOf, {50, 10}, {100, 20}},
        {"ScaleTo uniform", [](Node*) {}, [] { return ScaleTo::create(1, 3); }, scaleOf, {2, 2}, {3, 3}},
        {"ScaleTo per axis", [](Node*) {}, [] { return ScaleTo::create(1, 0.6f, 0.2f); }, scaleOf, {0.8f, 0.6f},
         {0.6f, 0.2f}},
        {"ScaleBy uniform", [](Node* n) { n->setScale(1.5f, 0.5f); }, [] { return ScaleBy::create(1, 2); }, scaleOf,
         {2.25f, 0.75f}, {3, 1}},
        {"ScaleBy per axis", [](Node*) {}, [] { return ScaleBy::create(1, 2, -1); }, scaleOf, {1.5f, 0}, {2, -1}},
        {"RotateTo", [](Node* n) { n->setRotation(30); }, [] { return RotateTo::create(1, 0); }, rotationOf, {15}, {0}},
        {"RotateTo across 0 the short way", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); }, rotationOf, {360}, {10}},
        {"RotateTo across 180 the short way", [](Node* n) { n->setRotation(-170); },
         [] { return RotateTo::create(1, 170); }, rotationOf, {-180}, {170}},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, -90); }, rotationOf, {-35},
         {-80}},
        {"FadeIn from the current opacity", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(1); },
         opacityOf, {155}, {255}},
        {"FadeIn at full opacity stays", [](Node*) {}, [] { return FadeIn::create(1); }, opacityOf, {255}, {255}},
        {"FadeOut from the current opacity", [](Node* n) { n->setOpacity(155); }, [] { return FadeOut::create(1); },
         opacityOf, {78}, {0}},
        {"FadeTo", [](Node* n) { n->setOpacity(55); }, [] { return FadeTo::create(1, 155); }, opacityOf, {105}, {155}},
        {"TintTo", [](Node*) {}, [] { return TintTo::create(1, 55, 0, 255); }, colorOf, {155, 128, 255}, {55, 0, 255}},
        {"DelayTime", [](Node* n) { n->setPosition(3, 4); }, [] { return DelayTime::create(1); }, positionOf, {3, 4},
         {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.prepare(node);
        ActionInterval* action = c.make();
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        // Two halves add up to exactly 1 in float, so the second step ends the action with no
        // spare frame.
        step(0.5f);
        expectNear(c.read(node), c.half, 1e-4f);
        step(0.5f);
        // Exact equality also pins the form of the angle: the turn from 350 must read 10 at the
        // end, not 370.
        EXPECT_EQ(c.read(node), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Duration 0: nothing happens at runAction; the first step applies the end state and finishes.
TEST_F(ActionTest, ZeroDurationActionsCompleteOnTheFirstStep) {
    struct ZeroCase {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<ActionInterval*()> make;
        std::function<Values(Node*)> read;
        Values before, after;
    };
    // The last row shows that a negative duration still applies the full change: -1 s leads to 45
    // degrees, not to -45 or none.
    const ZeroCase cases[] = {
        {"MoveTo", [](Node*) {}, [] { return MoveTo::create(0, Vec2(7, 9)); }, positionOf, {0, 0}, {7, 9}},
        {"MoveBy", [](Node* n) { n->setPosition(1, 1); }, [] { return MoveBy::create(0, Vec2(0, -750)); }, positionOf,
         {1, 1}, {1, -749}},
        {"ScaleTo", [](Node* n) { n->setScale(0.1f); }, [] { return ScaleTo::create(0, 1); }, scaleOf, {0.1f, 0.1f},
         {1, 1}},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0); }, opacityOf, {0}, {255}},
        {"negative duration counts as 0", [](Node*) {}, [] { return RotateBy::create(-1, 45); }, rotationOf, {0}, {45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.prepare(node);
        ActionInterval* action = c.make();
        ASSERT_NE(action, nullptr);
        // The tag lets the test ask the node after the step whether this action is still there.
        action->setTag(4);
        node->runAction(action);
        EXPECT_EQ(c.read(node), c.before);
        step(1 / 60.0f);
        EXPECT_EQ(c.read(node), c.after);
        EXPECT_EQ(node->getActionByTag(4), nullptr);
    }
}

// Two MoveBys at once add up; so do a MoveBy and a JumpBy, and code moving the node meanwhile is kept.
TEST_F(ActionTest, ConcurrentRelativeMovesAddUp) {
    Node* strip = addNode();
    // Covers 1000 units a second, so x at any time is 1000 × the elapsed seconds plus whatever the
    // other moves add.
    strip->runAction(MoveBy::create(2, Vec2(2000, 0)));
    strip->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(0, 40)), MoveBy::create(0.5f, Vec2(0, -40))));
    step(0.5f);
    EXPECT_EQ(strip->getPosition(), Vec2(500, 40));
    step(0.5f);
    EXPECT_EQ(strip->getPosition(), Vec2(1000, 0));
    // A move on top of the one still running.
    strip->runAction(MoveBy::create(0.5f, Vec2(-300, 0)));
    // 1.25 s into the long move gives 1250, and half of the -300 move takes off 150.
    step(0.25f);
    EXPECT_EQ(strip->getPosition(), Vec2(1250 - 150, 0));
    step(0.25f);
    EXPECT_EQ(strip->getPosition(), Vec2(1500 - 300, 0));
    strip->setPositionY(60);  // code moving it meanwhile
    // The long move adds its last 500 in x and must leave y at 60. A move that set the position
    // from its own start would put y back to 0.
    step(0.5f);
    EXPECT_EQ(strip->getPosition(), Vec2(2000 - 300, 60));

    Node* leaf = addNode();
    leaf->runAction(JumpBy::create(1, Vec2(0, -100), 40, 1));
    leaf->runAction(MoveBy::create(1, Vec2(60, 0)));
    leaf->runAction(RotateBy::create(1, 90));
    leaf->runAction(RotateBy::create(0.5f, 90));
    // Halfway, the jump gives y = -100 / 2 + 40 = -10 and the move gives x = 30. The slower turn
    // has added 45 degrees and the faster one all of its 90, which makes 135; the slower one's
    // other 45 then lead to 180.
    step(0.5f);
    EXPECT_EQ(leaf->getPosition(), Vec2(30, -10));
    EXPECT_EQ(leaf->getRotation(), 135);
    step(0.5f);
    EXPECT_EQ(leaf->getPosition(), Vec2(60, -100));
    EXPECT_EQ(leaf->getRotation(), 180);
}

TEST_F(ActionTest, SpeedScalesTheStep) {
    Node* node = addNode();
    Speed* fast = Speed::create(MoveBy::create(1, Vec2(100, 0)), 2);
    ASSERT_NE(fast, nullptr);
    node->runAction(fast);
    // At speed 2 a step of 0.25 s counts as 0.5 s of the inner move, which is half of its 100
    // units.
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 50);
    // Speed 0 holds the move where it is without ending it, so it can go on once the speed is
    // raised.
    fast->setSpeed(0);
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 50);
    fast->setSpeed(4);
    // 0.25 × 4 = 1 s is more than the 0.5 s left; the move must stop at 100 and not run on to 150.
    step(0.25f);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
