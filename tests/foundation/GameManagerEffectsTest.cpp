/*
 * Runs the game manager's visual effects on real nodes and steps the engine's clock by hand, so
 * that positions, scales and opacities can be read at chosen moments. The fixture hangs one parent
 * node in the running scene, and the effects act on that node or on children made under it; the
 * layer tests use a base layer of their own. Time moves only through stepped frames, so a step
 * that does not divide an effect's durations would read it beside its turning point. Tests that
 * change shared state, such as the language, the main scene or the animation cache, put it back
 * themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/World.h"
#include "platform/actions/Actions.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationCache.h"
#include "platform/media/SpriteFrame.h"
#include "platform/runtime/Device.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Steps of a power of two, so that summed frame times land exactly on the effects' boundaries.
constexpr float kStep = 1.0f / 32;

// Supplies the parent node for the effects and the helpers that advance time and find children.
class Effects : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the scene used below belongs to it.
        EngineTest::SetUp();
        parent = Node::create();
        scene->addChild(parent);
    }
    // Adding 0.5 rounds to the nearest frame count. 0.2 / 0.0125 can come out just under 16 in
    // float, and plain truncation would then lose a frame.
    void advance(float seconds, float dt = kStep) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        stepFrames(frames, dt);
    }
    // The node is a child of the running scene at once, so its actions advance with the stepped
    // frames.
    Node* makeNode(float width, float height, float scaleX = 1, float scaleY = 1) {
        Node* node = Node::create();
        node->setContentSize(Size(width, height));
        node->setScale(scaleX, scaleY);
        parent->addChild(node);
        return node;
    }
    // Finds an effect's node by its drawing order and returns null if there is none, so callers
    // assert on the result before using it.
    Node* childAtZ(int z) const {
        for (Node* child : parent->getChildren())
            if (child->getLocalZOrder() == z) return child;
        return nullptr;
    }

    Node* parent = nullptr;
};

// The timeline is a rise of 10 units in 0.5 s, a wait until 1 s and a fade until 2 s, when label
// and shadow leave together.
TEST_F(Effects, TheToastIsBuiltRisesFadesAndIsRemovedAtExactlyTwoSeconds) {
    parent->setPositionX(100);  // a shifted parent: the toast keeps to the screen's middle
    GameManager::showDisposableMessage("no such key", parent);

    ASSERT_EQ(parent->getChildrenCount(), 2u);
    auto* label = dynamic_cast<Label*>(childAtZ(2002));
    auto* shadow = dynamic_cast<Sprite*>(childAtZ(2001));
    ASSERT_TRUE(label);
    ASSERT_TRUE(shadow);
    const Size visible = director->getVisibleSize();
    // Positions are relative to the parent, so its shift of 100 is taken off to land on the
    // screen's middle.
    const Vec2 start(visible.width / 2 - 100, visible.height / 3);

    EXPECT_EQ(label->getString(), "no such key");  // a missing key shows as itself
    EXPECT_EQ(label->getOutlineSize(), 8);
    EXPECT_EQ(label->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(label->getTextColor(), Color4B::WHITE);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 40);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1);
    EXPECT_FLOAT_EQ(label->getMaxLineWidth(), visible.width);
    EXPECT_EQ(label->getPosition(), start);

    EXPECT_EQ(shadow->getColor(), Color3B::BLACK);
    EXPECT_EQ(shadow->getOpacity(), 100);
    EXPECT_FLOAT_EQ(shadow->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(shadow->getScaleY(), 0.2f);
    EXPECT_EQ(shadow->getPosition(), start);

    advance(0.25f);  // rising
    // Half of the 0.5 s rise gives half of the 10 units.
    EXPECT_FLOAT_EQ(label->getPositionY(), start.y + 5);
    advance(0.25f);
    EXPECT_FLOAT_EQ(label->getPositionY(), start.y + 10);
    EXPECT_FLOAT_EQ(shadow->getPositionY(), start.y + 10);
    advance(0.5f);  // waiting
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(shadow->getOpacity(), 100);
    advance(0.5f);  // fading
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(label->getOpacity(), 128, 1);
    // The shadow fades from its own opacity of 100, not from 255.
    EXPECT_NEAR(shadow->getOpacity(), 50, 1);
    advance(0.5f - kStep);
    EXPECT_EQ(parent->getChildrenCount(), 2u);  // one frame short of 2 s
    advance(kStep);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// A toast adds two children and lives 2 s. The second starts at 1 s, so there are four children
// then, two at 2 s and none at 3 s.
TEST_F(Effects, ToastsInQuickSuccessionOverlapAndANullParentDoesNothing) {
    GameManager::showDisposableMessage("first", parent);
    advance(1.0f);
    GameManager::showDisposableMessage("second", parent);
    EXPECT_EQ(parent->getChildrenCount(), 4u);
    advance(1.0f);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    advance(1.0f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Passes if the call returns without touching the missing parent.
    GameManager::showDisposableMessage("lost", nullptr);
}

TEST_F(Effects, TheToastShowsTheKeysTextFromTheLanguageSheet) {
    // Language and sheet are shared by the whole process, so the old language is kept for
    // restoring.
    const LanguageType device = Device::getLanguage();
    Device::setLanguage(LanguageType::ENGLISH);
    // The sheet text holds a backslash and an n as two characters; the label must show a real line
    // break.
    GameManager::languageSheet["toast key"] = {{"english", "Line one\\nline two"}};
    GameManager::showDisposableMessage("toast key", parent);
    // Clean-up comes before the assertions, because a failed ASSERT leaves the test at once and
    // would skip it. The label has its text by now.
    GameManager::languageSheet.clear();
    Device::setLanguage(device);
    auto* label = dynamic_cast<Label*>(childAtZ(2002));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "Line one\nline two");
}

// A main scene whose visible size is not the director's.
class TallWorld : public World {
public:
    static TallWorld* create() { return createAndInit<TallWorld>(); }
    Size getVisibleSize() const override { return Size(640, 960); }
};

// When a main scene is set, its visible size is used instead of the director's: 640 / 2 = 320 and
// 960 / 3 = 320.
TEST_F(Effects, TheToastPlacesItselfByTheMainScenesVisibleSize) {
    // The reference keeps the world alive while the manager points to it.
    RefPtr<TallWorld> world(TallWorld::create());
    GameManager::getInstance()->setWorld(world.get());
    GameManager::showDisposableMessage("placed", parent);
    // Takes the world away before the local reference ends and before an assertion can leave the
    // test.
    GameManager::getInstance()->setWorld(nullptr);
    auto* label = dynamic_cast<Label*>(childAtZ(2002));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getPosition(), Vec2(320, 320));
    EXPECT_FLOAT_EQ(label->getMaxLineWidth(), 640);
    EXPECT_EQ(childAtZ(2001)->getPosition(), Vec2(320, 320));
}

// The edges of the row, the width shared by its buttons, their number and the expected centre of
// each.
struct ArrangeCase {
    float left, right, width;
    size_t count;
    std::vector<float> xs;
};

// The first centre is left + width / 2 and the gap between centres is (right - left - width) /
// (count - 1). For seven buttons of 80 in 0 to 720 that is 640 / 6 = 106.67, so the second stands
// at 146.67. One button would make the divisor 0 and is a case of its own.
TEST_F(Effects, ArrangeSpacesButtonsFromTheLeftEdgeToTheRightEdge) {
    const std::vector<ArrangeCase> cases = {
        {0, 720, 80, 7, {40, 146.666667f, 253.333333f, 360, 466.666667f, 573.333333f, 680}},
        {100, 500, 100, 2, {150, 450}},
        {10, 310, 60, 3, {40, 160, 280}},
        {50, 400, 80, 1, {90}},  // one button sits at the left edge
        {0, 100, 10, 0, {}},
    };
    for (const ArrangeCase& c : cases) {
        std::vector<Sprite*> buttons;
        for (size_t i = 0; i < c.count; ++i) {
            Sprite* button = Sprite::create();
            button->setContentSize(Size(c.width, 30));
            // Distinct heights show that arranging leaves y alone.
            button->setPosition(-1, 33 + static_cast<float>(i));
            buttons.push_back(button);
        }
        GameManager::arrange(c.left, c.right, buttons);
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_NEAR(buttons[i]->getPositionX(), c.xs[i], 1e-3) << c.count << " buttons, #" << i;
            EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), 33 + static_cast<float>(i));
        }
        // A single button stays at the left edge, so the right-edge check does not apply to it.
        if (c.count > 1) {
            EXPECT_NEAR(buttons.back()->getPositionX() + c.width / 2, c.right, 1e-3);
        }
    }
}

// Two widths with their x scales, the gap, the centre and an extra shift, followed by the expected
// x of both nodes.
struct AlignCase {
    float widthA, scaleA, widthB, scaleB, gap, centre, offset;
    float ax, bx;
};

// In the first case the pair is 40 + 10 + 50 = 100 wide, so it starts at 69 - 50 = 19. The first
// centre is 19 + 20 = 39 and the second 19 + 40 + 10 + 25 = 94. The offset moves both alike.
TEST_F(Effects, AlignToCenterCentresThePairByScaledWidths) {
    const std::vector<AlignCase> cases = {
        {40, 1, 100, 0.5f, 10, 69, 0, 39, 94},
        {40, 1, 100, 0.5f, 10, 69, 5, 44, 99},
        {30, 2, 30, 2, 0, 0, 0, -30, 30},
        {20, -1, 20, 1, 10, 100, 0, 85, 95},  // a mirrored node counts negative, as its scale says
    };
    for (const AlignCase& c : cases) {
        Node* a = makeNode(c.widthA, 20, c.scaleA, 1);
        Node* b = makeNode(c.widthB, 20, c.scaleB, 1);
        a->setPositionY(7);
        b->setPositionY(8);
        GameManager::alignToCenter(a, b, c.gap, c.centre, c.offset);
        EXPECT_FLOAT_EQ(a->getPositionX(), c.ax);
        EXPECT_FLOAT_EQ(b->getPositionX(), c.bx);
        EXPECT_FLOAT_EQ(a->getPositionY(), 7);
        EXPECT_FLOAT_EQ(b->getPositionY(), 8);
    }
}

TEST_F(Effects, TheGemCounterSitsNearTheTopOfTheWindow) {
    const Size window = director->getWinSize();
    EXPECT_EQ(GameManager::getGemCountPosition(), Vec2(window.width / 2 + 190, window.height - 30));
}

// Compares with a tolerance, since scales are interpolated in float over many frames; the label
// names the phase that failed.
void expectScale(const Node* node, float sx, float sy, const char* when) {
    EXPECT_NEAR(node->getScaleX(), sx, 1e-4) << when;
    EXPECT_NEAR(node->getScaleY(), sy, 1e-4) << when;
}

TEST_F(Effects, MakeItSilukOnceSquashesStretchesAndEndsAtTheStrengthAsScale) {
    Node* node = makeNode(100, 50, 2, 3);
    GameManager::makeItSilukOnce(node, 0.25f, 1.04f);
    const float r = 50 * 0.05f * 1.04f / 100;  // 5 % of the shorter side, over the width
    // The squash takes half the given duration; the stretch and the settling take a full one.
    advance(0.125f);
    expectScale(node, (1 + r) * 2, (1 - r) * 3, "squashed");
    advance(0.25f);
    expectScale(node, (1 - r) * 2, (1 + r) * 3, "stretched");
    advance(0.25f);
    // The node ends at the strength itself in both axes, not at its starting scale of 2 by 3.
    expectScale(node, 1.04f, 1.04f, "settled");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A round is a 2 s squash, a 0.2 s pause, a 2 s stretch and another pause, 4.4 s in all; two
// rounds show that it repeats.
TEST_F(Effects, MakeItSilukBreathesForEverWithPausesBetween) {
    Node* node = makeNode(40, 80, 1, 1);  // taller than wide: the width is the shorter side
    GameManager::makeItSiluk(node, 2.0f, 1.05f);
    const float r = 40 * 0.05f * 1.05f / 40;
    for (int round = 0; round < 2; ++round) {
        advance(2.0f);
        expectScale(node, 1 + r, 1 - r, "squashed");
        advance(0.1875f);  // inside the 0.2 s pause
        expectScale(node, 1 + r, 1 - r, "pausing");
        // 0.2 s is 6.4 steps of 1/32, so a shorter frame closes the pause exactly at 0.1875 +
        // 0.0125.
        advance(0.0125f, 0.0125f);
        advance(2.0f, 0.0125f);
        expectScale(node, 1 - r, 1 + r, "stretched");
        advance(0.2f, 0.0125f);
    }
    // The endless repeat counts as one action, still running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The defaults give 0.3 s and strength 1: 100 * 0.05 * 1 / 100 = 0.05 either way.
TEST_F(Effects, TheShortWobbleUsesPointThreeSecondsAndAWidthlessNodeStaysStill) {
    Node* node = makeNode(100, 100);
    GameManager::makeItSiluk(node);
    advance(0.3f, 0.0125f);
    expectScale(node, 1.05f, 0.95f, "default wobble");

    // The ratio divides by the width, so a width of 0 must be caught before it turns the scale
    // into infinity or NaN.
    Node* flat = makeNode(0, 100, 1.5f, 1.5f);
    GameManager::makeItSiluk(flat, 0.25f, 1);
    GameManager::makeItSilukOnce(flat, 0.25f, 1.5f);
    advance(0.5f);
    expectScale(flat, 1.5f, 1.5f, "no width, no wobble");
}

TEST_F(Effects, MakeItSilukOccationallyPopsFromTheScaleOfTheLongerSidesAxis) {
    Node* node = makeNode(100, 50, 2, 0.5f);  // wider than tall: the y scale is the base
    GameManager::makeItSilukOccationally(node, 0.5f, 0.375f);
    advance(0.375f);
    expectScale(node, 0.6f, 0.6f, "popped");
    advance(0.125f);
    expectScale(node, 0.5f, 0.5f, "back");
    advance(0.5f);
    // One more frame carries the sequence over the end of the pause into the next round.
    advance(kStep);
    // The pause is over: the instant step sets 0.9 × s and the next round begins from there.
    EXPECT_LT(node->getScaleX(), 0.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Effects, RunAnimationPlaysACachedAnimationOnceOrForEverUnderTagZero) {
    SpriteFrame* a = SpriteFrame::create("a.png", Rect(0, 0, 4, 4));
    SpriteFrame* b = SpriteFrame::create("b.png", Rect(0, 0, 4, 4));
    // Two frames of 0.125 s make a run of 0.25 s, so after 0.5 s the single run has ended and the
    // loop is still going.
    AnimationCache::getInstance().addAnimation(Animation::createWithSpriteFrames({a, b}, 0.125f), "blink");
    Sprite* once = Sprite::create();
    Sprite* looping = Sprite::create();
    parent->addChild(once);
    parent->addChild(looping);

    GameManager::runAnimation(once, "blink", false);
    GameManager::runAnimation(looping, "blink", true);
    GameManager::runAnimation(looping, "blink", true);  // replaces its own tag-0 action
    EXPECT_TRUE(once->getActionByTag(0));
    EXPECT_EQ(looping->getNumberOfRunningActions(), 1u);
    advance(0.5f);
    EXPECT_FALSE(once->getActionByTag(0));
    EXPECT_TRUE(looping->getActionByTag(0));

    testsupport::LogCapture log;
    // An unknown name is logged and starts no action.
    GameManager::runAnimation(once, "missing", true);
    EXPECT_EQ(once->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log.countContaining("no animation missing"), 1u);
    // The cache is shared, so it is destroyed to keep "blink" out of later tests.
    AnimationCache::destroyInstance();
}

// The number of sprites does not depend on the distance: at 0 they stay in place, but still run
// their actions and are removed.
TEST_F(Effects, AParticleBurstAlwaysMakesTwentySpritesThatAllGoAway) {
    for (int distance : {0, 50}) {
        // A fixed seed makes the random scatter repeat from run to run.
        std::srand(7);
        GameManager::showParticleExplosion(parent, "spark.png", Vec2(30, 40), distance, 99.0f, 0);
        ASSERT_EQ(parent->getChildrenCount(), 20u) << distance;
        for (Node* sprite : parent->getChildren()) {
            EXPECT_EQ(sprite->getPosition(), Vec2(30, 40));
            EXPECT_EQ(sprite->getNumberOfRunningActions(), 2u);  // the fade and the flight
        }
        advance(0.25f);
        if (distance > 0) {
            size_t moved = 0;
            // Adds 1 for a sprite that has left its origin; one is enough, as the random flights
            // may be short.
            for (Node* sprite : parent->getChildren()) moved += sprite->getPosition() != Vec2(30, 40);
            EXPECT_GT(moved, 0u);
        }
        // 0.25 + 0.375 = 0.625 s, which is past 0.57 s.
        advance(0.375f);  // past the longest delay and flight (0.09 + 0.48 s)
        EXPECT_EQ(parent->getChildrenCount(), 0u) << distance;
    }
}

// The backdrop lies one order below the layer and is found by its tag, which is how both can be
// removed together.
TEST_F(Effects, APushedLayerPopsInOverABackdropAndPopsOutWithIt) {
    Layer* base = Layer::create();
    scene->addChild(base);
    Layer* layer = Layer::create();
    GameManager::pushLayer(base, layer);

    EXPECT_EQ(layer->getParent(), base);
    EXPECT_EQ(layer->getLocalZOrder(), 1000);
    Node* backdrop = base->getChildByTag(7899);
    ASSERT_TRUE(backdrop);
    const Size window = director->getWinSize();
    EXPECT_EQ(backdrop->getLocalZOrder(), 999);
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), window.width);
    EXPECT_FLOAT_EQ(backdrop->getScaleY(), window.height);
    EXPECT_EQ(backdrop->getPosition(), Vec2(window.width / 2, window.height / 2));

    // The pop-in's scale steps.
    const float dt = 0.0125f;
    // The small starting scale is set during the push, before a frame has run.
    expectScale(layer, 0.1f, 0.1f, "start");
    advance(0.2f, dt);
    expectScale(layer, 1.1f, 1.1f, "overshoot");
    advance(0.05f, dt);
    expectScale(layer, 0.95f, 0.95f, "undershoot");
    advance(0.05f, dt);
    expectScale(layer, 1.0f, 1.0f, "rest");

    testsupport::LogCapture log;
    GameManager::animateFadeOut(layer);
    advance(0.06f, 0.005f);
    expectScale(layer, 0.85f, 0.85f, "pop-out squeeze");
    advance(0.1f, 0.005f);
    expectScale(layer, 1.2f, 1.2f, "pop-out swell");
    EXPECT_EQ(base->getChildrenCount(), 2u);
    // The last phase takes 0.1 s; the extra frame of 0.005 s leaves room for rounding and for the
    // removal.
    advance(0.105f, 0.005f);
    EXPECT_EQ(base->getChildrenCount(), 0u);
    EXPECT_EQ(log.countContaining("layer removed"), 1u);
}

TEST_F(Effects, PushLayerWithoutDisableBehavesTheSame) {
    Layer* base = Layer::create();
    scene->addChild(base);
    Layer* layer = Layer::create();
    GameManager::pushLayerWithoutDisable(base, layer);
    EXPECT_EQ(layer->getParent(), base);
    EXPECT_TRUE(base->getChildByTag(7899));
    // Calls the end-of-animation handlers directly, so the second must remove layer and backdrop
    // without a frame being stepped.
    GameManager::animationFadeInDone(layer);
    GameManager::animationFadeOutDone(layer);
    EXPECT_EQ(base->getChildrenCount(), 0u);
}

}  // namespace
