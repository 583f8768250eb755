/*
 * Checks the main scene's scenery: the sky by hour, the decorations, tree and grass by plant
 * progress, the weather of the skills and the leaves a tap sheds. Most tests write plants to the
 * store, build the scene, then count the sprites in its lists. A later store change shows only
 * after updateSanhoImages(), which adds what is missing to the same lists. Time moves in two ways:
 * setClock() sets the hour that updateSky() reads, while stepSeconds() runs the frames that fades
 * and falls need.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "foundation/GameManager.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/economy/PlantsTestSupport.h"

namespace {

using planttest::PlantSceneTest;

class SceneryTest : public PlantSceneTest {
protected:
    // A failed ASSERT_NE leaves this helper only, not the test that called it. The plants must be
    // in the store before the call.
    void build() {
        buildScene();
        ASSERT_NE(world, nullptr);
    }
    static void setAll(bool unlocked, int level) {
        for (int k = 0; k < 14; ++k) setPlant(k, unlocked, level);
    }
    // Goes by opacity rather than list size, because stars and glints stay in their lists while
    // faded out.
    static bool anyShown(const engine::RefVector<engine::Sprite>& sprites) {
        for (const engine::Sprite* s : sprites) {
            if (s->getOpacity() != 0) return true;
        }
        return false;
    }
    // Counts direct children only, and tells sprites from other nodes by their dynamic type.
    int spriteChildren() const {
        int n = 0;
        for (engine::Node* child : world->getChildren()) n += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
        return n;
    }
    // The game clock at hh:mm on the harness's day (the harness runs at UTC).
    static void setClock(int hour, int minute) {
        // The whole-number division drops the time of day: 90061 / 86400 * 86400 gives 86400, the
        // midnight that began that day.
        const std::int64_t day = engine::Clock::seconds() / 86400 * 86400;
        engine::Clock::set(static_cast<double>(day + hour * 3600 + minute * 60));
    }
};

// The wheel turns 15 degrees an hour from 180 at midnight and does not wrap at 360: 18:00 gives
// 180 + 18 x 15 = 450. The sky climbs 330 points from 5:00 to 8:00 and sinks again from 17:00 to
// 20:00, so 6:30 is halfway at 750 + 165 = 915 and 18:00 is a third down at 1080 - 110 = 970.
TEST_F(SceneryTest, TheSkyFollowsTheHour) {
    build();
    const struct {
        int hour, minute;
        float skyY, wheel;
        bool stars, glints;
    } cases[] = {
        {0, 0, 750, 180, true, false},      {4, 59, 750, 254.75f, true, false}, {5, 0, 750, 255, true, true},
        {6, 30, 915, 277.5f, true, true},   {8, 0, 1080, 300, false, true},     {12, 0, 1080, 360, false, true},
        {18, 0, 970, 450, true, true},      {18, 30, 915, 457.5f, true, true},  {20, 0, 750, 480, true, false},
        {23, 59, 750, 539.75f, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        setClock(c.hour, c.minute);
        world->updateSky();
        // Long enough for every fade to end and every twinkle to begin.
        stepSeconds(2.5f);
        EXPECT_FLOAT_EQ(world->skySprite->getPositionY(), c.skyY);
        EXPECT_FLOAT_EQ(world->sunMoonWheel->getRotation(), c.wheel);
        EXPECT_EQ(anyShown(world->skyStars), c.stars);
        EXPECT_EQ(anyShown(world->sunRays), c.glints);
    }
}

TEST_F(SceneryTest, InPortraitTheSkyStandsHigherByTheSameAmount) {
    build();
    // At half past, these hours fall in the night, the rise, the full day and the descent, so the
    // portrait offset is checked against moving and resting heights alike.
    for (int hour : {2, 6, 12, 18}) {
        setClock(hour, 30);
        manager()->isPortrait = false;
        world->updateSky();
        const float landscape = world->skySprite->getPositionY();
        manager()->isPortrait = true;
        world->updateSky();
        EXPECT_FLOAT_EQ(world->skySprite->getPositionY(), landscape + 584) << hour;
    }
    manager()->isPortrait = false;
}

// A stage is added per full hundred levels, starting from one and stopping at five: 399 / 100 + 1
// = 4, while 10000 still gives 5.
TEST_F(SceneryTest, DecorationsGainAStageEachHundredLevels) {
    const struct {
        int level;
        int stages;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}, {399, 4}, {400, 5}, {401, 5}, {10000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(HelloWorldScene::sceneryStageCount(c.level), c.stages);
    }
    // These entries are levels 99, 100, 399 and 400, the two sides of the first and last stage
    // steps. Each needs a whole scene, so the other levels are left to the plain count above.
    for (const auto& c : {cases[1], cases[2], cases[5], cases[6]}) {
        SCOPED_TRACE(c.level);
        reinstall();
        setAll(true, c.level);
        build();
        EXPECT_EQ(world->lionSprites.size(), static_cast<size_t>(c.stages));
        EXPECT_EQ(world->duckSprites.size(), static_cast<size_t>(c.stages));
        EXPECT_EQ(world->meerkatSprites.size(), static_cast<size_t>(c.stages));
        EXPECT_EQ(world->star0Sprites.size(), static_cast<size_t>(c.stages + 1));  // with the cluster's base
        // The first stage brings one sprite and each later one two, so five stages make 2 x 5 - 1
        // = 9.
        EXPECT_EQ(world->baobabSprites.size(), static_cast<size_t>(2 * c.stages - 1));
        EXPECT_EQ(world->treeDeco0.size(), static_cast<size_t>(c.stages));
        EXPECT_EQ(world->treeDeco3.size(), static_cast<size_t>(c.stages));
        // The base, then stage 2 shows nothing.
        const int monkeys = 1 + c.stages - (c.stages >= 3 ? 1 : 0);
        // That stage number counts from 0, so it is the third stage that adds no monkey: 1, 2, 4
        // and 5 stages give 2, 3, 4 and 5 sprites.
        EXPECT_EQ(world->monkeySprites.size(), static_cast<size_t>(monkeys));
        // Hill, lower piece and plant 8's current stage.
        EXPECT_EQ(world->treeHills.size(), 3u);
        // Every frame the scenery names is on a shipped sheet.
        EXPECT_FALSE(logged("missing frame"));
        EXPECT_FALSE(logged("placeholder shown"));
    }
}

// The height depends on the unbroken run of unlocked plants from plant 0. It changes at runs of 1,
// 2, 3, 4, 7 and 9 only, which is why 4 and 6 share 338, and 9 and 14 share 358. The third hill
// sprite comes with the ninth plant, number 8.
TEST_F(SceneryTest, TheTreeStandsByThePlantsUnlockedInARow) {
    const struct {
        int unlocked;
        float treeY;
        size_t hills;
    } cases[] = {{0, 280, 0}, {1, 303, 1}, {2, 311, 2}, {3, 331, 2}, {4, 338, 2}, {6, 338, 2},
                 {7, 343, 2}, {8, 343, 2}, {9, 358, 3}, {14, 358, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unlocked);
        reinstall();
        for (int k = 0; k < c.unlocked; ++k) setPlant(k, true, 0);
        build();
        EXPECT_FLOAT_EQ(world->treeBack->getPositionY(), c.treeY);
        EXPECT_FLOAT_EQ(world->treeBack->getPositionX(), 1341);
        EXPECT_EQ(world->treeHills.size(), c.hills);
        EXPECT_EQ(world->treeDeco0.size(), c.unlocked > 0 ? 1u : 0u);
    }
}

// With plant 0 locked the run is 0, so the tree keeps the height of an empty field, 280, although
// plant 5 has its own lion and grass.
TEST_F(SceneryTest, APlantPastAGapGetsItsDecorationButNotTheTreeBase) {
    setPlant(5, true, 0);
    build();
    EXPECT_EQ(world->lionSprites.size(), 1u);
    EXPECT_FLOAT_EQ(world->treeBack->getPositionY(), 280);
    EXPECT_TRUE(world->treeHills.empty());
    EXPECT_TRUE(world->treeDeco0.empty());
    EXPECT_TRUE(world->grassSprites.size() == 1u);  // plant 5's tier 0
}

TEST_F(SceneryTest, ARefreshBuildsOnlyWhatIsMissing) {
    setAll(true, 0);
    build();
    world->updateSanhoImages();
    // Sway and squash lists hold the parts a refresh has just added. Nothing changed since the
    // build, so both stay empty.
    EXPECT_TRUE(world->sanhoSwaySprites.empty());
    EXPECT_TRUE(world->sanhoSquashSprites.empty());
    EXPECT_EQ(world->baobabSprites.size(), 1u);
    EXPECT_EQ(world->treeHills.size(), 3u);  // plant 8's stage is put back with the hills

    // The baobab grown stage by stage ends as it would in one go.
    for (int level : {100, 200, 300, 400}) {
        // Each pass crosses one stage and adds two baobab sprites: 1 + 4 x 2 = 9, the count a
        // single build at level 400 gives.
        setPlant(10, true, level);
        world->updateSanhoImages();
    }
    EXPECT_EQ(world->baobabSprites.size(), 9u);
    setPlant(0, true, 100);
    world->updateSanhoImages();
    EXPECT_EQ(world->sanhoSwaySprites.size(), 1u);  // stage 1 of plant 0's group
    EXPECT_EQ(world->treeDeco0.size(), 2u);
}

// For plant 0 a tuft comes with the unlock and one more with each of levels 1 to 4, so level 3
// shows 4 and level 50 still 5.
TEST_F(SceneryTest, GrassFollowsUnlocksAndTheFirstFourLevels) {
    const struct {
        bool unlocked;
        int level;
        size_t tufts;
    } plant0[] = {{false, 0, 0}, {true, 0, 1}, {true, 1, 2}, {true, 3, 4}, {true, 4, 5}, {true, 50, 5}};
    for (const auto& c : plant0) {
        SCOPED_TRACE(c.level);
        reinstall();
        setPlant(0, c.unlocked, c.level);
        build();
        EXPECT_EQ(world->grassSprites.size(), c.tufts);
    }
    // Goes on with the scene of the last case, so this refresh adds the other thirteen plants'
    // tufts to plant 0's five.
    setAll(true, 4);
    world->updateSanhoImages();
    // Five tufts for each of fourteen plants would make 70, so some plants bring more than one
    // tuft at a level. The second refresh must leave the number alone.
    EXPECT_EQ(world->grassSprites.size(), 104u);
    world->updateSanhoImages();
    EXPECT_EQ(world->grassSprites.size(), 104u);
    // Every tuft stands on the field, lower ones in front.
    for (const engine::Sprite* tuft : world->grassSprites) {
        // The order is the negated height, cut to a whole number: a tuft at y 300.7 gets -300 and
        // is drawn over one at 400. With the anchor at the bottom, y is where the tuft meets the
        // ground.
        EXPECT_EQ(tuft->getLocalZOrder(), -static_cast<int>(tuft->getPositionY()));
        EXPECT_FLOAT_EQ(tuft->getAnchorPoint().y, 0);
    }
}

TEST_F(SceneryTest, EachSkillStartsItsWeatherAndItsEndStopsIt) {
    build();
    // Moves a stored use into the past, which ages the skill for CheckSkillTime() without playing
    // any frames.
    auto useAgo = [](int skill, int seconds) {
        store().setDoubleForKey(scenekeys::kSkillUseTimes[skill],
                                static_cast<double>(engine::Clock::seconds() - seconds));
    };
    world->onBuffSkillClick(world->skillButtons.at(2));
    ASSERT_NE(world->getRainbowNode(), nullptr);
    EXPECT_TRUE(world->isRainbowAppearing());
    // Too early to remove: the opening still plays.
    useAgo(2, 200);
    // At 200 s the buff's 180 s are over by the clock, yet the rainbow must outlast this check.
    // Only the same check after the opening takes it away.
    world->CheckSkillTime();
    EXPECT_NE(world->getRainbowNode(), nullptr);
    stepSeconds(0.3f);
    EXPECT_FALSE(world->isRainbowAppearing());
    world->CheckSkillTime();
    EXPECT_EQ(world->getRainbowNode(), nullptr);

    world->onAutoTapSkillClick(world->skillButtons.at(0));
    ASSERT_EQ(world->auroraSprites.size(), 3u);  // 256-point strips up past 750
    stepSeconds(3);
    EXPECT_GE(world->auroraSprites.size(), 3u);  // the column keeps reaching the top
    for (const engine::Sprite* strip : world->auroraSprites) EXPECT_LT(strip->getPositionY(), 1000);
    useAgo(0, 400);
    world->CheckSkillTime();
    EXPECT_TRUE(world->auroraSprites.empty());
    // New strips would appear within the running frames if the column were still being fed, so an
    // empty list here shows that the feeding stopped too.
    stepSeconds(0.5f);
    EXPECT_TRUE(world->auroraSprites.empty());

    // Taken after the aurora has gone, so the difference below is the wind's 30 sprites alone.
    const int before = spriteChildren();
    world->showWind();
    EXPECT_EQ(spriteChildren(), before + 30);
    stepSeconds(4);
    EXPECT_EQ(spriteChildren(), before);
}

TEST_F(SceneryTest, ATapShedsFiveLeavesThatFallForASecond) {
    build();
    world->shakeTree();
    EXPECT_EQ(world->fallingLeaves.size(), 5u);
    stepSeconds(1.1f);
    EXPECT_TRUE(world->fallingLeaves.empty());
}

// Sixty taps at five leaves each would shed 300, about 100 of them in the air at once given a
// one-second fall. The scene holds them to 50, and a new shake replaces the running one instead of
// adding an action.
TEST_F(SceneryTest, FastTapsDoNotPileUpActions) {
    build();
    // Twenty taps a second for three seconds, faster than a shake lasts.
    for (int i = 0; i < 60; ++i) {
        world->shakeTree();
        EXPECT_LE(world->fallingLeaves.size(), 50u);
        EXPECT_LE(world->treeFoot->getNumberOfRunningActions(), 1u);
        EXPECT_LE(world->treeFront->getNumberOfRunningActions(), 1u);
        for (const engine::Node* leaf : world->treeLeaves) EXPECT_LE(leaf->getNumberOfRunningActions(), 1u);
        step(3);
    }
    EXPECT_GT(world->fallingLeaves.size(), 40u);  // held at the cap, not above it
    // A second later the idle sway is back on its own.
    stepSeconds(1.5f);
    EXPECT_TRUE(world->fallingLeaves.empty());
    // The one action left is the idle sway, which has to restart by itself after the last shake.
    EXPECT_EQ(world->treeFoot->getNumberOfRunningActions(), 1u);
    for (const engine::Node* leaf : world->treeLeaves) EXPECT_EQ(leaf->getNumberOfRunningActions(), 1u);
}

// shakeSanho() moves only the parts the latest refresh added. The first refresh adds none, so the
// old decorations keep still; plant 1 at level 100 gains its second stage, and that single sprite
// is squashed.
TEST_F(SceneryTest, AnUpgradeWithoutANewPartShakesNothing) {
    setPlant(0, true, 0);
    setPlant(1, true, 0);
    build();
    world->updateSanhoImages();
    world->shakeSanho();
    for (const engine::Sprite* part : world->treeDeco0) EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
    setPlant(1, true, 100);
    world->updateSanhoImages();
    ASSERT_EQ(world->sanhoSquashSprites.size(), 1u);
    world->shakeSanho();
    EXPECT_EQ(world->sanhoSquashSprites.at(0)->getNumberOfRunningActions(), 1u);
}

}  // namespace
