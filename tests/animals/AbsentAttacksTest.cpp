#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/ImageView.h"
#include "tests/animals/HunterTestSupport.h"

namespace {

class AbsentAttacksTest : public huntertest::HunterTest {
protected:
    // Hours away, then back in the foreground: the next frame settles what was missed.
    void awayFor(int hours) {
        engine::Clock::advance(hours * 3600.0);
        world->absentAttackPending = true;
        step();
    }
    // The same settlement alone, without a frame, so that no other draw comes between the scripted ones.
    void settleAfter(int hours) {
        engine::Clock::advance(hours * 3600.0);
        world->checkAbsentAttack();
    }
    // The summary's counts: successes, failures, relic points, animals taken.
    std::vector<std::string> summary() const {
        std::vector<std::string> values;
        for (int i = 1; i <= 4; ++i) values.push_back(textOf(world->popupFirst, "frame/lblResultValue" + std::to_string(i)));
        return values;
    }
};

TEST_F(AbsentAttacksTest, FiveHoursAwayGiveOneSummaryOfFiveResults) {
    ownAnimals({20});  // 300: beats every unattended hunter up to level 1
    buildAt(600);
    ASSERT_EQ(world->popupFirst, nullptr);
    awayFor(5);

    // 240 unattended holds off levels 0 and 1, loses to level 2 (power 300), then holds off 0 and 1 again.
    ASSERT_NE(world->popupFirst, nullptr);
    EXPECT_EQ(world->popupSecond, nullptr);
    EXPECT_EQ(summary(), (std::vector<std::string>{"4", "1", "4", "0"}));
    EXPECT_EQ(level(), 2);
    EXPECT_EQ(bestLevel(), 2);
    EXPECT_EQ(relicPoints(), 4);
    EXPECT_EQ(attackHour(), kHour + 5);
    EXPECT_EQ(textOf(world->mainLayout, "pnlStatus/lblRelic"), "4");
    engine::Node* popup = world->popupFirst;
    EXPECT_EQ(textOf(popup, "frame/lblTitle"), text("defense result"));
    EXPECT_EQ(textOf(popup, "frame/btnOk/lblText"), text("ok"));
    EXPECT_EQ(textOf(popup, "frame/lblResultTitle1"), text("defense success"));
    EXPECT_EQ(textOf(popup, "frame/lblResultTitle4"), text("animal lost"));
    EXPECT_EQ(textOf(popup, "frame/lblResultTitle5"), levelLine("hunter level rose", 3));
    auto* image = engine::ui::findByPath<engine::ui::ImageView>(popup, "frame/sptImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureFile(), "attack_ready.png");

    // Its button closes it, and the hour of return has its own attack as usual.
    stepSeconds(0.5f);
    ASSERT_TRUE(tap("world/defenseMultiple/frame/btnOk"));
    EXPECT_EQ(world->popupFirst, nullptr);
}

TEST_F(AbsentAttacksTest, EachAttackMeetsTheLevelTheOneBeforeLeft) {
    const struct {
        const char* label;
        std::vector<int> herd;
        int hours;
        int levelBefore;
        bool protection;
        std::vector<std::string> counts;
        int levelAfter;
        const char* line;
        int lineLevel;
    } cases[] = {
        // 1530, 1224 unattended: levels 5, 6 and 7 (powers 600 to 800) are held off.
        {"a strong herd", {40, 41, 42}, 3, 5, false, {"3", "0", "3", "0"}, 8, "hunter level rose", 9},
        // 240 unattended: +1, +1, then level 2 (power 300) wins.
        {"two defences and a loss", {20}, 3, 0, false, {"2", "1", "2", "0"}, 0, "hunter level reduce", 1},
        // Every attack is held off; the stored level stays, the line still tells of a rise.
        {"under protection", {0}, 4, 6, true, {"4", "0", "4", "0"}, 6, "hunter level rose", 7},
        // No herd: level 0 wins, then powers -100 and 0 are held off by nothing at all.
        {"below zero", {}, 3, 0, false, {"2", "1", "2", "0"}, 0, "hunter level reduce", 1},
        // Only the last ten hours count.
        {"more than ten hours", {0}, 30, 50, false, {"0", "10", "0", "0"}, 30, "hunter level reduce", 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        reinstall();
        for (int species : c.herd) ownAnimals({species});
        store().setIntegerForKey(scenekeys::kAttackerLevel, c.levelBefore);
        store().setIntegerForKey(scenekeys::kBestHunterLevel, c.levelBefore);
        if (c.protection) store().setIntegerForKey(scenekeys::kOdinEndTime, static_cast<int>(kHourStart + 30 * 3600));
        buildAt(600);
        const int power = world->getTotalSurvivalPower();
        settleAfter(c.hours);
        ASSERT_NE(world->popupFirst, nullptr) << "survival power " << power;
        EXPECT_EQ(summary(), c.counts) << "survival power " << power;
        EXPECT_EQ(relicPoints(), std::stoi(c.counts[2]));
        EXPECT_EQ(level(), c.levelAfter);
        EXPECT_EQ(bestLevel(), std::max(c.levelBefore, c.levelAfter));
        EXPECT_EQ(attackHour(), kHour + c.hours);
        EXPECT_EQ(textOf(world->popupFirst, "frame/lblResultTitle5"), levelLine(c.line, c.lineLevel));
    }
}

TEST_F(AbsentAttacksTest, AHourBackOrNoneMissedSettlesNothing) {
    buildAt(600, kHour + 1);  // the attack of this hour is settled already
    awayFor(0);
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(attackHour(), kHour + 1);
    awayFor(1);  // the hour of the next attack: nothing missed yet
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_EQ(attackHour(), kHour + 1);
    EXPECT_FALSE(world->absentAttackPending);
}

TEST_F(AbsentAttacksTest, HuntsWhileAwayTakeAnimalsOnlyFromAFieldOfMoreThanThree) {
    const struct {
        const char* label;
        std::vector<int> herd;
        int taken;
        size_t left;
    } cases[] = {
        {"four on the field", {0, 1, 2, 3}, 1, 3},
        {"three on the field", {0, 1, 2}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        reinstall();
        for (int species : c.herd) ownAnimals({species});
        store().setIntegerForKey(scenekeys::kAttackerLevel, 40);  // no herd here holds him off
        buildAt(600);
        // The notification's text, then two losses: the first one's hunt comes up (then the first owned id),
        // the second's does not.
        scriptRandom({0, 0, 0, 99});
        settleAfter(2);
        ASSERT_NE(world->popupFirst, nullptr);
        EXPECT_EQ(summary(), (std::vector<std::string>{"0", "2", "0", std::to_string(c.taken)}));
        EXPECT_EQ(world->fieldAnimals.size(), c.left);
        EXPECT_EQ(world->getArea(0), c.taken ? AREA_HUNTED : AREA_FIELD);
    }
}

TEST_F(AbsentAttacksTest, TheSummaryClosesWhatWasOpenFirst) {
    ownAnimals({20});
    store().setBoolForKey(scenekeys::kTutorialAttackDone, true);
    buildAt(2000);
    world->showAttackReady();
    engine::Node* ready = world->popupSecond;
    ASSERT_NE(ready, nullptr);
    awayFor(3);
    EXPECT_EQ(world->popupSecond, nullptr);
    ASSERT_NE(world->popupFirst, nullptr);
    EXPECT_EQ(world->popupFirst->getName(), "defenseMultiple");
}

}  // namespace
