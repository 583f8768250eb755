/*
 * Plays the intro's cinematic frame by frame and checks its scenery strips, its timeline, the herd
 * that ends it and the handover to the main scene. A test calls startCinematic, then moves on with
 * runTo, which takes seconds since the start, or with step for a single frame. The shared
 * cinematicFrames counter ties the two together, so times may only go forward and a bare step has
 * to be counted by hand. Between moves the tests read the intro's own lists, positions and
 * schedules, and in places call its methods directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "animals/Character.h"
#include "foundation/SoundEffects.h"
#include "foundation/UniformRandom.h"
#include "intro/IntroScene.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "tests/intro/IntroTest.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/FileBytes.h"

namespace {

constexpr float W = 1334, H = 750;

class CinematicTest : public testsupport::IntroTest {
protected:
    // The random source is global, so a test's fixed numbers would carry over into the next test
    // if it were not cleared here.
    void TearDown() override {
        setUniformRandomSource({});
        IntroTest::TearDown();
    }

    // Gives an empty name when there is no skeleton or nothing on track 0, so a comparison fails
    // with a message instead of crashing.
    static std::string animationOf(const Character* animal) {
        const engine::SkeletonTrackEntry* entry = animal->skeleton ? animal->skeleton->getCurrent(0) : nullptr;
        return entry ? entry->getAnimationName() : "";
    }
    // The x of every piece of every strip, back to front.
    std::vector<float> stripXs() const {
        std::vector<float> xs;
        for (const auto* strip : {&intro->mountainStrip, &intro->baobabStrip, &intro->bushStrip,
                                  &intro->farGrassStrip, &intro->midGrassStrip, &intro->nearGrassStrip}) {
            for (const engine::Sprite* piece : *strip) xs.push_back(piece->getPositionX());
        }
        return xs;
    }
    // Uses up time on the timeline: called at 0.2 s with 0.5, it leaves the cinematic at about 0.7
    // s, and the next runTo must name a later time. One moved piece is enough for true, and so is
    // a piece added or removed.
    bool stripsMoveOver(float seconds) {
        const std::vector<float> before = stripXs();
        runTo(static_cast<float>(cinematicFrames) / 60 + seconds);
        return stripXs() != before;
    }
    // With false it asks that all of them are hidden, not just that one is. The list must hold at
    // least kIntroAnimalCount animals, or the range runs past its end.
    bool allTenVisible(bool visible) const {
        return std::all_of(intro->introAnimals.begin(), intro->introAnimals.begin() + IntroScene::kIntroAnimalCount,
                           [visible](const Character* animal) { return animal->isVisible() == visible; });
    }
};

TEST_F(CinematicTest, EachStripRunsFromTheLeftEdgeToTheFirstPiecePastTheRightOne) {
    startCinematic();
    // From one piece to the next is the piece's width, plus the gap, plus a random part below the
    // spread. A baobab 300 wide is followed by the next one 500 to just under 1200 further right.
    const struct {
        const engine::RefVector<engine::Sprite>& strip;
        const char* frameFormat;
        int variants;
        float y, scale, gap, spread;
    } strips[] = {
        {intro->mountainStrip, "mountain%d.png", 2, H / 2 - 14, 2, 700, 700},
        {intro->baobabStrip, "baobob%d_0.png", 3, H / 2 - 14, 1, 200, 700},
        {intro->bushStrip, "bush_d_%d.png", 4, H / 2 - 40, 1, 200, 200},
        {intro->farGrassStrip, "grass_c_%d.png", 6, H / 2 - 140, 1, 10, 20},
        {intro->midGrassStrip, "grass_b_%d.png", 6, 140, 1, 10, 90},
        {intro->nearGrassStrip, "grass_a_%d.png", 6, 10, 1, 10, 50},
    };
    EXPECT_EQ(intro->mountainStrip.size(), 2u) << "the mountains are always one pair";
    for (const auto& s : strips) {
        SCOPED_TRACE(s.frameFormat);
        ASSERT_FALSE(s.strip.empty());
        EXPECT_EQ(s.strip.front()->getPositionX(), 0);
        for (size_t i = 0; i < s.strip.size(); ++i) {
            const engine::Sprite* piece = s.strip.at(i);
            std::string frame = s.frameFormat;
            // The pictures repeat in order: with 3 variants, piece 3 shows picture 1 again.
            frame.replace(frame.find("%d"), 2, std::to_string(static_cast<int>(i) % s.variants + 1));
            EXPECT_EQ(piece->getSpriteFrame(), engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) << i;
            EXPECT_EQ(piece->getParent(), intro->backgroundLayer);
            EXPECT_EQ(piece->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(piece->getScaleX(), s.scale);
            EXPECT_EQ(piece->getPositionY(), s.y);
            // What stands lower is drawn in front: the mountains at y 361 get 389 and the near
            // grass at y 10 gets 740.
            EXPECT_EQ(piece->getLocalZOrder(), static_cast<int>(H - s.y));
            if (i + 1 < s.strip.size()) {
                EXPECT_LE(piece->getPositionX(), W) << "only the last piece starts right of the frame";
                // The step is measured with the unscaled width, even for the mountains, which are
                // drawn at twice their size.
                const float step = s.strip.at(i + 1)->getPositionX() - piece->getPositionX();
                EXPECT_GE(step, piece->getContentSize().width + s.gap);
                EXPECT_LT(step, piece->getContentSize().width + s.gap + s.spread);
            }
        }
        // The mountains, the only strip with 2 variants, are a fixed pair and need not reach the
        // right edge.
        if (s.variants > 2) {
            EXPECT_GT(s.strip.back()->getPositionX(), W);
        }
    }
}

TEST_F(CinematicTest, APiecePastTheRightEdgeGoesBackLeftOneAFrame) {
    startCinematic();
    // At 600 a second, one frame moves a piece by 10. The edge is tested after the move and must
    // be passed: with width 100 the limit is 1434, so 1424 lands on it and stays, while 1430
    // reaches 1440 and goes to -100. At scale 2 the limit is 1534 and the return is to -200. When
    // two are past, the later one in the list goes back and the other keeps moving until a later
    // frame.
    const struct {
        const char* what;
        std::vector<float> xs;
        float scale;
        std::vector<float> expected;
    } cases[] = {
        {"none past the edge", {0, 600}, 1, {10, 610}},
        {"its width short of leaving", {1424}, 1, {1434}},
        {"its left edge past the frame by its width", {1430}, 1, {-100}},
        {"scaled pieces count their scaled width", {1530, 1550}, 2, {1540, -200}},
        {"of two past the edge only the last moves", {1500, 1600, 200}, 1, {1510, -100, 210}},
        {"an empty strip", {}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pieces belong to no scene, so nothing but the direct call below moves them.
        engine::RefVector<engine::Sprite> strip;
        for (float x : c.xs) {
            engine::Sprite* piece = engine::Sprite::create();
            piece->setContentSize(engine::Size(100, 50));
            piece->setScale(c.scale);
            piece->setPositionX(x);
            strip.pushBack(piece);
        }
        intro->runBackground(strip, 600, 1.0f / 60);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(strip.at(i)->getPositionX(), c.expected[i]) << i;
    }
}

TEST_F(CinematicTest, TheTimelinePlaysEachPhaseInTurnAndReachesTheTouchPromptOnce) {
    startCinematic();
    Character* hunters = intro->huntersCharacter;
    ASSERT_NE(hunters, nullptr);
    EXPECT_EQ(hunters->getParent(), intro);
    EXPECT_EQ(hunters->getLocalZOrder(), static_cast<int>(2 * H));
    EXPECT_EQ(hunters->getScaleX(), -1) << "mirrored";
    ASSERT_EQ(intro->introAnimals.size(), static_cast<size_t>(IntroScene::kIntroAnimalCount));
    ASSERT_NE(intro->lionCharacter, nullptr);
    EXPECT_EQ(intro->lionCharacter->getParent(), engine::ui::findByPath(intro->introRoot, "rockNode"));
    EXPECT_EQ(animationOf(intro->lionCharacter), "idle");
    EXPECT_EQ(engine::ui::findByPath(intro->introRoot, "Image_0"), nullptr) << "the places are taken";

    // The car's three places: away and below lie a whole frame height under the screen, so the car
    // is out of sight without being hidden.
    const engine::Vec2 away(0, -H), below(3 * W / 4, -H), driving(3 * W / 4, 190);
    runTo(0.2f);
    EXPECT_TRUE(holdsMusic("scene1.mp3"));
    EXPECT_EQ(hunters->getPosition(), below);
    EXPECT_TRUE(allTenVisible(true));
    EXPECT_FALSE(stripsMoveOver(0.5f)) << "calm: nothing scrolls";
    runTo(2.0f);
    EXPECT_EQ(animationOf(intro->horseCharacter1), "alert");
    EXPECT_EQ(animationOf(intro->horseCharacter2), "alert2");

    runTo(4.6f);  // the car drives through: the animals hide
    EXPECT_TRUE(holdsMusic("scene2.mp3"));
    EXPECT_TRUE(allTenVisible(false));
    EXPECT_EQ(hunters->getPosition(), driving);
    EXPECT_TRUE(intro->stripsRunning);
    EXPECT_TRUE(stripsMoveOver(0.5f));

    runTo(7.1f);  // gone again: the animals come out, the scenery stands
    EXPECT_TRUE(holdsMusic("scene3.mp3"));
    EXPECT_TRUE(allTenVisible(true));
    EXPECT_EQ(hunters->getPosition(), away);
    // Ends at about 7.9 s, which leaves the check at 8.05 s, before the first turn, still ahead.
    EXPECT_FALSE(stripsMoveOver(0.8f));
    runTo(8.05f);
    EXPECT_EQ(intro->turningIndex, 0);
    EXPECT_EQ(animationOf(hunters), "drivibg2");
    // Turns fall at 8.1, 8.2, 8.3, 8.4 and 8.5 s, so five animals have turned by now.
    runTo(8.55f);
    EXPECT_EQ(intro->turningIndex, 5) << "one every 0.1 s from 8.1 s";
    runTo(9.5f);
    EXPECT_EQ(intro->turningIndex, IntroScene::kIntroAnimalCount);
    EXPECT_FALSE(intro->isScheduled("turningAnimals"));
    for (int i = 0; i < IntroScene::kIntroAnimalCount; ++i) {
        SCOPED_TRACE(i);
        const Character* animal = intro->introAnimals.at(static_cast<size_t>(i));
        // Turning mirrors the skeleton by the sign of its x scale alone; the first animal ends
        // with a positive one. In the flight below, all of them are positive again.
        EXPECT_EQ(animal->skeleton->getScaleX(), i == 0 ? 0.5f : -0.5f);
        EXPECT_EQ(animal->skeleton->getScaleY(), 0.5f);
        if (i >= 1) {
            EXPECT_EQ(animationOf(animal), i == 1 ? "alert2" : "alert");
        }
    }
    EXPECT_FALSE(stripsMoveOver(0.4f));

    runTo(10.1f);  // they flee to the right, and the car comes after them
    EXPECT_TRUE(holdsMusic("scene4.mp3"));
    EXPECT_EQ(hunters->getPosition(), driving);
    for (const Character* animal : intro->introAnimals) {
        EXPECT_EQ(animationOf(animal), "run");
        EXPECT_EQ(animal->skeleton->getScaleX(), 0.5f);
    }
    EXPECT_TRUE(stripsMoveOver(1.0f));

    engine::Node* rock = engine::ui::findByPath(intro->introRoot, "rockNode");
    // Read at about 11.1 s, after the strips check, as the height the rock must still have at 15.4
    // s.
    const float rockStart = rock->getPositionY();
    runTo(15.4f);
    EXPECT_EQ(rock->getPositionY(), rockStart) << "the rock waits for its timeline";
    runTo(16.9f);
    EXPECT_GT(rock->getPositionY(), rockStart);
    // The rock is already rising while the scenery is still in place; by 17.1 s the scenery has
    // gone down the full 180.
    EXPECT_EQ(intro->backgroundLayer->getPositionY(), 0);
    runTo(17.1f);
    EXPECT_EQ(intro->backgroundLayer->getPositionY(), -180) << "the scenery drops as the rock comes up";
    EXPECT_FALSE(hunters->isVisible());
    EXPECT_TRUE(intro->isScheduled("runningBackground"));

    runTo(17.5f);  // the scrolling ends, the near baobabs go and the herd comes
    EXPECT_FALSE(intro->isScheduled("runningBackground"));
    EXPECT_TRUE(intro->isScheduled("animalCreating"));
    for (const engine::Sprite* baobab : intro->baobabStrip) EXPECT_GE(baobab->getPositionX(), W / 2);
    EXPECT_FALSE(stripsMoveOver(0.5f));

    // Touches do nothing until the prompt; the first one after it hands over.
    runTo(18.85f);
    EXPECT_FALSE(intro->touchEnabled);
    EXPECT_TRUE(holdsMusic("scene4.mp3"));
    // This touch comes too early and must be ignored: the intro is still the running scene a frame
    // later.
    touchEndsAt(0);
    step();
    // A bare step does not count itself, and without this the next runTo would end one frame late.
    ++cinematicFrames;
    EXPECT_EQ(director->getRunningScene(), intro->getParent());
    runTo(18.9f + 1.0f / 60);
    EXPECT_TRUE(intro->touchEnabled);
    EXPECT_TRUE(holdsMusic(MUSIC_TITLE));
    // Taken once the title music has begun, so an equal count at 25 s shows that the prompt did
    // not start it again.
    const int titlePlays = musicPlays();
    auto* prompt = engine::ui::findByPath<engine::ui::Text>(intro->introRoot, "lblTouch");
    ASSERT_NE(prompt, nullptr);
    runTo(25);
    EXPECT_EQ(musicPlays(), titlePlays) << "the prompt comes once";
    EXPECT_EQ(prompt->getNumberOfRunningActions(), 1u) << "one blink";
    EXPECT_TRUE(holdsMusic(MUSIC_TITLE));
    const int opacity = prompt->getOpacity();
    runTo(25.3f);
    EXPECT_NE(prompt->getOpacity(), opacity) << "blinking";

    // The touch takes the scenery off its layer at once, so this can be checked while the intro
    // still exists.
    touchEndsAt(0);
    for (const engine::Sprite* piece : intro->nearGrassStrip) EXPECT_EQ(piece->getParent(), nullptr);
    step();  // the intro is gone from here on
    EXPECT_EQ(director->getRunningScene(), mainScene());
    EXPECT_TRUE(holdsMusic(MUSIC_MAIN));
}

TEST_F(CinematicTest, TheHerdCrossesRightToLeftAndNothingStaysBehind) {
    startCinematic();
    runTo(17.5f);  // the scrolling has just ended; the first of the herd comes at 17.7 s
    ASSERT_EQ(intro->introAnimals.size(), static_cast<size_t>(IntroScene::kIntroAnimalCount));
    // The intro lets go of these animals as they run off. The extra retain keeps the pointers
    // valid for the checks at the end, where each one is released again.
    const std::vector<Character*> ten(intro->introAnimals.begin(), intro->introAnimals.end());
    for (Character* animal : ten) animal->retain();
    size_t largest = 0, spawns = 0;
    // Counts what else is on the layer, so the final check can tell leftover animals from scenery.
    const size_t scenery = intro->backgroundLayer->getChildrenCount() - intro->introAnimals.size();
    float countdown = intro->herdCountdown;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        step();
        ++cinematicFrames;
        largest = std::max(largest, intro->introAnimals.size());
        // The countdown falls from frame to frame and goes up only when it is set anew, so a rise
        // means that an animal was just added.
        const bool spawned = intro->herdCountdown > countdown;
        countdown = intro->herdCountdown;
        if (!spawned) continue;
        ++spawns;
        // The newcomer starts at the right edge (its run has begun this frame); the countdown is set anew.
        const Character* animal = intro->introAnimals.back();
        EXPECT_LE(animal->getPositionX(), W);
        EXPECT_GT(animal->getPositionX(), W - 20);
        EXPECT_GE(animal->getPositionY(), 150);
        EXPECT_LT(animal->getPositionY(), 300);
        EXPECT_EQ(animal->getLocalZOrder(), static_cast<int>(H - animal->getPositionY()));
        EXPECT_EQ(animal->skeleton->getScaleX(), 1.0f);
        EXPECT_EQ(animationOf(animal), "run");
        EXPECT_GE(countdown, 0.04f - 1e-4f);
        EXPECT_LE(countdown, 0.13f + 1e-4f);
        // Whoever ran off is gone (less this frame's step).
        for (const Character* each : intro->introAnimals) EXPECT_GE(each->getPositionX(), -50 - 15);
    }
    // One every 0.04 to 0.13 s (three to eight frames).
    EXPECT_GE(spawns, static_cast<size_t>(30 * 60 / 8));
    // 0.04 s is 2.4 frames and 0.13 s is 7.8, so 3 to 8 whole frames pass between two animals, and
    // 1800 frames give 225 to 600 of them. At the densest, two seconds hold 120 / 3 = 40 animals,
    // within the limit of 45 below.
    EXPECT_LE(spawns, static_cast<size_t>(30 * 60 / 3));
    // An animal crosses in under two seconds, so the herd stays small and leaves nothing on the layer.
    EXPECT_LE(largest, 45u);
    // An animal dropped from the list but left on the layer would make this count too high.
    EXPECT_EQ(intro->backgroundLayer->getChildrenCount(), scenery + intro->introAnimals.size());
    for (Character* animal : ten) {
        EXPECT_FALSE(intro->introAnimals.contains(animal)) << "the ten ran off too";
        EXPECT_EQ(animal->getParent(), nullptr);
        animal->release();
    }
}

TEST_F(CinematicTest, AHerdAnimalThatCannotRunIsLeftOut) {
    startCinematic();
    runTo(17.5f);
    // The skeleton of catalogue entry 0, without its "run".
    const std::string json = world->csvAnimalSpineJson.at(0);
    std::string text = testsupport::readBytes(testsupport::stagedAssets() + "/spine/" + json);
    // The quotes are part of the search, so a longer name that contains these letters does not
    // match.
    const size_t run = text.find("\"run\"");
    ASSERT_NE(run, std::string::npos);
    text.replace(run, 5, "\"ran\"");
    testsupport::overlayFile(assets.fsPath(), "spine/" + json, text);

    const size_t animals = intro->introAnimals.size();
    const size_t children = intro->backgroundLayer->getChildrenCount();
    setUniformRandomSource([] { return 15; });  // species 15 % 15 = 0
    // A countdown at zero makes the next animal due. Calling animalCreating directly runs no other
    // part of the frame, so only this animal could change the two counts.
    intro->herdCountdown = 0;
    intro->animalCreating(1.0f / 60);
    EXPECT_EQ(intro->introAnimals.size(), animals);
    EXPECT_EQ(intro->backgroundLayer->getChildrenCount(), children);
}

TEST_F(CinematicTest, OnAPortraitScreenTheCinematicShowsSideways) {
    startCinematic(750, 1334);
    // On a 750 x 1334 screen the cinematic still lays itself out as 1334 x 750, and the whole node
    // is turned instead.
    EXPECT_EQ(intro->screenSize, engine::Size(W, H)) << "the landscape frame";
    EXPECT_EQ(intro->getRotation(), 90);
    // A clockwise quarter turn about the origin takes (x, y) to (y, -x), which puts the frame
    // below the screen; lifting it by 1334 brings it back.
    EXPECT_EQ(intro->getPositionY(), W);
    EXPECT_EQ(intro->introRoot->getContentSize(), engine::Size(W, H));
    EXPECT_GT(intro->nearGrassStrip.back()->getPositionX(), W) << "the strips fill the long side";
    runTo(19);
    EXPECT_TRUE(intro->touchEnabled);
}

TEST_F(CinematicTest, ALayoutWithoutItsPlacesStillPlaysThroughToThePrompt) {
    // The layout has a root and nothing else: no rock for the lion, no places for the animals and
    // no prompt label.
    testsupport::overlayFile(assets.fsPath(), "UI/Intro.csb", R"({"version": 1, "root": {"name": "Intro"}})");
    startCinematic();
    EXPECT_EQ(intro->lionCharacter, nullptr);
    // The animals are made even without their places; only the lion is missing.
    EXPECT_EQ(intro->introAnimals.size(), static_cast<size_t>(IntroScene::kIntroAnimalCount));
    EXPECT_TRUE(logged("rockNode"));
    EXPECT_TRUE(logged("Image_0"));
    runTo(19);
    EXPECT_TRUE(intro->touchEnabled);
    // The touch still hands over to the main scene, though there is no label to blink.
    touchEndsAt(0);
    step();
    EXPECT_EQ(director->getRunningScene(), mainScene());
}

}  // namespace
