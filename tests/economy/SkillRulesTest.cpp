#include <gtest/gtest.h>

#include <limits>

#include "economy/SkillRules.h"

namespace {
using namespace economy;

const char* phaseName(SkillPhase p) {
    switch (p) {
        case SkillPhase::Active: return "active";
        case SkillPhase::Cooling: return "cooling";
        case SkillPhase::Ready: return "ready";
    }
    return "?";
}

TEST(SkillRules, DurationsAndCoolDowns) {
    EXPECT_EQ(skillDuration(SKILL_AUTO_TAP, 0, 0), 180);
    EXPECT_EQ(skillDuration(SKILL_AUTO_TAP, 0, 7), 187);
    EXPECT_EQ(skillDuration(SKILL_AUTO_TAP, 2, 0), 300);
    EXPECT_EQ(skillDuration(SKILL_AUTO_TAP, 0, -500), 0);
    EXPECT_EQ(skillDuration(SKILL_BIG_TAP, 4, 30), 0);
    EXPECT_EQ(skillDuration(SKILL_BUFF, 4, 30), 180);
    EXPECT_EQ(skillDuration(SKILL_RESET, 0, 0), 0);

    const struct {
        int skill, relic, cool;
    } cases[] = {
        {SKILL_AUTO_TAP, 0, 1800}, {SKILL_BIG_TAP, 0, 3600}, {SKILL_BUFF, 0, 7200}, {SKILL_RESET, 0, 900},
        {SKILL_AUTO_TAP, 10, 1790}, {SKILL_RESET, 900, 0},
        {SKILL_RESET, 2000, 0},  // relics beyond the base never make a negative cool-down
        {SKILL_BUFF, -100, 7300}, {SKILL_COUNT, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(skillCoolDown(c.skill, c.relic), c.cool) << c.skill << " " << c.relic;
}

TEST(SkillRules, StateOverUseTimeDurationCoolDownAndNow) {
    const struct {
        std::int64_t used;
        int dur, cool;
        std::int64_t now;
        SkillPhase phase;
        std::int64_t left;
        int percent, opacity;
        const char* text;
    } cases[] = {
        // The auto tap: 180 s on, 1800 s off.
        {1000, 180, 1800, 1000, SkillPhase::Active, 180, 100, 100, "00:03:00"},
        {1000, 180, 1800, 1090, SkillPhase::Active, 90, 50, 100, "00:01:30"},
        {1000, 180, 1800, 1179, SkillPhase::Active, 1, 0, 100, "00:00:01"},
        {1000, 180, 1800, 1180, SkillPhase::Cooling, 1800, 100, 200, "00:30:00"},
        {1000, 180, 1800, 2080, SkillPhase::Cooling, 900, 50, 200, "00:15:00"},
        {1000, 180, 1800, 2979, SkillPhase::Cooling, 1, 0, 200, "00:00:01"},
        {1000, 180, 1800, 2980, SkillPhase::Ready, 0, 0, 255, "00:00:00"},
        // Never used (stored 0).
        {0, 180, 1800, 1700000000, SkillPhase::Ready, 0, 0, 255, "00:00:00"},
        // The big tap has no duration: straight into its cool-down.
        {1000, 0, 3600, 1000, SkillPhase::Cooling, 3600, 100, 200, "01:00:00"},
        {1000, 0, 3600, 4599, SkillPhase::Cooling, 1, 0, 200, "00:00:01"},
        {1000, 0, 3600, 4600, SkillPhase::Ready, 0, 0, 255, "00:00:00"},
        // Relics reaching the base cool-down: ready as soon as the duration ends.
        {1000, 180, 0, 1180, SkillPhase::Ready, 0, 0, 255, "00:00:00"},
        {1000, 0, 0, 1000, SkillPhase::Ready, 0, 0, 255, "00:00:00"},
        // A negative cool-down counts as none.
        {1000, 180, -600, 1180, SkillPhase::Ready, 0, 0, 255, "00:00:00"},
        // Clock set back before the use: out of the ready state, the time left held within the length.
        {1000, 180, 1800, 500, SkillPhase::Active, 180, 100, 100, "00:03:00"},
        {1000, 180, 1800, -86400, SkillPhase::Active, 180, 100, 100, "00:03:00"},
        {1000, 0, 3600, 500, SkillPhase::Cooling, 3600, 100, 200, "01:00:00"},  // no division by a 0 duration
        {1000, 0, 0, 999, SkillPhase::Cooling, 0, 0, 200, "00:00:00"},         // nor by a 0 cool-down
        // The buff: 180 s on, 7200 s off; a day-long rest shows in days.
        {1000, 180, 7200, 1180, SkillPhase::Cooling, 7200, 100, 200, "02:00:00"},
        {1000, 180, 100000, 1180, SkillPhase::Cooling, 100000, 100, 200, "1D 3H"},
    };
    for (const auto& c : cases) {
        const SkillState s = skillState(c.used, c.dur, c.cool, c.now);
        const std::string where = std::to_string(c.used) + " " + std::to_string(c.dur) + " " +
                                  std::to_string(c.cool) + " " + std::to_string(c.now);
        EXPECT_STREQ(phaseName(s.phase), phaseName(c.phase)) << where;
        EXPECT_EQ(s.secondsLeft, c.left) << where;
        EXPECT_EQ(s.ringPercent, c.percent) << where;
        EXPECT_EQ(s.buttonOpacity, c.opacity) << where;
        EXPECT_EQ(s.timeText, c.text) << where;
    }
}

TEST(SkillRules, StoredUseTimesAreTruncatedWholeSeconds) {
    EXPECT_EQ(skillUseTimeFromStored(0.0), 0);
    EXPECT_EQ(skillUseTimeFromStored(1700000000.9), 1700000000);
    EXPECT_EQ(skillUseTimeFromStored(-3.7), -3);
    EXPECT_EQ(skillUseTimeFromStored(1e300), 2147483647);
    EXPECT_EQ(skillUseTimeFromStored(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(SkillRules, AResetMakesEverySkillReadyAtOnce) {
    const std::int64_t now = 1700000000;
    const struct {
        int skill, coolRelic;
        std::int64_t used;
    } cases[] = {
        {SKILL_AUTO_TAP, 0, now - 3600},  // twice the cool-down back
        {SKILL_BIG_TAP, 0, now - 7200},
        {SKILL_BUFF, 0, now - 14400},
        // Cool-downs cut below the duration: still ready, not active again for free.
        {SKILL_AUTO_TAP, 1750, now - 230},
        {SKILL_AUTO_TAP, 5000, now - 180},
        {SKILL_BIG_TAP, 5000, now},
    };
    for (const auto& c : cases) {
        const int dur = skillDuration(c.skill, 0, 0);
        const int cool = skillCoolDown(c.skill, c.coolRelic);
        const std::int64_t used = resetUseTime(now, dur, cool);
        EXPECT_EQ(used, c.used) << c.skill << " " << c.coolRelic;
        EXPECT_LE(used, now);
        EXPECT_EQ(skillState(used, dur, cool, now).phase, SkillPhase::Ready) << c.skill << " " << c.coolRelic;
    }
}

TEST(SkillRules, BigTapAndBuffAmounts) {
    EXPECT_EQ(bigTapFirstTaps(1.0f), 3000);
    EXPECT_EQ(bigTapFirstTaps(1.0f + 10 * 0.01f), 3300);
    EXPECT_EQ(bigTapFirstTaps(1.0f + 10 * 0.01f + 5 * 0.01f), 3450);
    EXPECT_EQ(bigTapSecondTaps(0), 5000);
    EXPECT_EQ(bigTapFirstTaps(1.0f) + bigTapSecondTaps(0), 8000);
    EXPECT_EQ(buffMultiplier(0, 0), 3);
    EXPECT_EQ(buffMultiplier(0, 2), 5);
}

TEST(SkillRules, AutoTapPacing) {
    const struct {
        float dt;
        int frames;
        int taps;
    } cases[] = {
        {1.0f / 60.0f, 60, 10},
        {0.1f, 10, 10},
        {0.25f, 4, 4},          // long frames: one tap on each, the accumulator keeps growing
    };
    for (const auto& c : cases) {
        float left = 180.0f;
        float timer = 0.0f;
        int taps = 0;
        for (int i = 0; i < c.frames; ++i) taps += advanceAutoTap(left, timer, c.dt) ? 1 : 0;
        EXPECT_EQ(taps, c.taps) << c.dt;
    }
    // It stops once its time is used up, and the accumulator keeps its remainder for the next use.
    float left = 0.3f;
    float timer = 0.05f;
    EXPECT_TRUE(advanceAutoTap(left, timer, 0.25f));
    EXPECT_TRUE(advanceAutoTap(left, timer, 0.25f));
    EXPECT_FALSE(advanceAutoTap(left, timer, 0.25f));
    EXPECT_LE(left, 0.0f);
    EXPECT_NEAR(timer, 0.35f, 1e-6);
}

TEST(SkillRules, TheBuffReportsTheFrameItEnds) {
    float left = 0.5f;
    EXPECT_FALSE(advanceBuff(left, 0.2f));
    EXPECT_FALSE(advanceBuff(left, 0.2f));
    EXPECT_TRUE(advanceBuff(left, 0.2f));
    EXPECT_FALSE(advanceBuff(left, 0.2f));
    float none = 0.0f;
    EXPECT_FALSE(advanceBuff(none, 0.2f));
    EXPECT_EQ(none, 0.0f);
}

}  // namespace
