/*
 * Runs easing wrappers over a one-second move and compares the node's position with curve values
 * worked out beforehand. One table of factories feeds both the test of a new action and the test
 * of its clone, so a row added there is checked both ways. The remaining tests do without the
 * table: one watches an eased scale frame by frame, the other calls the curve functions directly,
 * with no node involved.
 */
#include <cmath>
#include <functional>

#include "ActionFixture.h"

using namespace engine;

namespace {
struct EaseCase {
    const char* name;
    // Builds a new wrapper around the given action on each call, so no test runs an action that
    // another has used.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float probe;     // a progress inside (0, 1)
    float expected;  // the curve's value there
};

// Power rows use t^rate for in and t^(1/rate) for out: 0.125 at rate 3 gives 0.5. In-out does each
// half at half size: 0.25 at rate 3 gives 0.5 × 0.5³ = 0.0625.
const EaseCase kEases[] = {
    {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
    {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5f},
    {"EaseOut 3", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 0.125f, 0.5f},
    {"EaseInOut 2, first half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125f},
    {"EaseInOut 2, second half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.75f, 0.875f},
    {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.25f, 0.0625f},
    {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5f, 1 - std::sqrt(0.5f)},
    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5f, std::sqrt(0.5f)},
    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25f, 0.5f - std::sqrt(0.5f) / 2},
    // Back curves: t²((s+1)t − s) with s = 1.70158, mirrored for out, both halves (s × 1.525) for in-out.
    {"EaseBackIn dips below the start", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.0876975f},
    {"EaseBackOut passes the end", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f, 1.0876975f},
    {"EaseBackInOut dips first", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f, -0.0996818f},
    {"EaseBackInOut passes the end", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.75f, 1.0996818f},
};
}  // namespace

// Through a MoveTo from 0 to 1000 over 1 s: the probe's value in between, exact ends.
TEST_F(ActionTest, EasingsHitTheirEndsAndShapeTheMiddle) {
    for (const auto& c : kEases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        ActionInterval* eased = c.wrap(MoveTo::create(1, Vec2(1000, 0)));
        ASSERT_NE(eased, nullptr);
        EXPECT_EQ(eased->getDuration(), 1);
        node->runAction(eased);
        step(0);
        EXPECT_EQ(node->getPositionX(), 0);
        // The move lasts 1 s, so a progress can be passed as seconds.
        step(c.probe);
        EXPECT_NEAR(node->getPositionX(), 1000 * c.expected, 0.01f);
        // The probes are multiples of 1/8, so both steps add up to exactly 1 and the action ends
        // here.
        step(1 - c.probe);
        EXPECT_EQ(node->getPositionX(), 1000);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// A clone eases the same way, independently of the original.
TEST_F(ActionTest, EaseClonesKeepTheirCurve) {
    for (const auto& c : kEases) {
        SCOPED_TRACE(c.name);
        ActionInterval* original = c.wrap(MoveBy::create(1, Vec2(0, 1000)));
        Action* copy = original->clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        Node* a = addNode();
        Node* b = addNode();
        a->runAction(original);
        b->runAction(copy);
        step(c.probe);
        EXPECT_NEAR(b->getPositionY(), 1000 * c.expected, 0.01f);
        EXPECT_EQ(a->getPosition(), b->getPosition());
    }
    auto* rated = EaseInOut::create(DelayTime::create(1), 3);
    // Reading the rate straight from the result also needs clone() to return a type that has
    // getRate().
    EXPECT_EQ(rated->clone()->getRate(), 3);
}

// The pop-in scale with a back-out: it swells past the target and settles on it.
TEST_F(ActionTest, BackOutOvershootsAScaleAndSettles) {
    Node* icon = addNode();
    icon->setScale(0.1f);
    icon->runAction(EaseBackOut::create(ScaleTo::create(0.4f, 1)));
    float largest = 0;
    // 24 frames make 0.4 s, the whole duration. Halfway the scale is already 0.1 + 0.9 × 1.0877 =
    // 1.079.
    for (int i = 0; i < 24; ++i) {
        step(1 / 60.0f);
        largest = std::max(largest, icon->getScale());
    }
    EXPECT_GT(largest, 1.05f);
    // One spare frame, in case the rounded sum of the 24 steps falls just short of 0.4.
    step(1 / 60.0f);
    EXPECT_EQ(icon->getScale(), 1);
}

TEST(Easing, CurvesMapTheEndsExactly) {
    float (*const curves[])(float) = {easing::sineIn, easing::sineOut, easing::sineInOut,
                                      easing::backIn, easing::backOut, easing::backInOut};
    for (auto curve : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-6f);
        EXPECT_NEAR(curve(1), 1, 1e-6f);
    }
    for (float rate : {0.5f, 1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        for (auto curve : {easing::powerIn, easing::powerOut, easing::powerInOut}) {
            EXPECT_EQ(curve(0, rate), 0);
            EXPECT_EQ(curve(1, rate), 1);
            // std::pow of a negative base with a fractional exponent is NaN, which would then
            // spread into the node's position.
            EXPECT_FALSE(std::isnan(curve(-0.2f, rate)));  // an overshooting outer ease stays a number
        }
        EXPECT_EQ(easing::powerInOut(0.5f, rate), 0.5f);
    }
}
