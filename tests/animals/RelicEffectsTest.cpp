/*
 * Checks how the effects of equipped relics combine and how a relic's effects are put into text.
 * The tests load a small table whose cells are effect kinds in order from 0, and the arithmetic
 * tests then equip some of the relics, since the others must not contribute. Tap effects multiply
 * one after the other, while rates and whole-number sums add up. The text tests read from a tiny
 * language sheet built by their own fixture and equip nothing.
 */
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "tests/animals/RelicTestSupport.h"

using relictest::RelicTest;

namespace {

TEST_F(RelicTest, TapPercentsCompoundOverTheEquippedRelics) {
    loadRelics({{"10"}, {"99"}, {""}, {"20"}});
    for (int relic : {0, 2, 3}) world->equipRelic(relic);  // relic 1 stays off; relic 2 has no tap effect
    // One factor per equipped relic that has a tap value; the blank cell gives no entry, not a
    // 1.0. On 100 they make 100 x 1.1 x 1.2 = 132, where added percents would give 130.
    EXPECT_EQ(world->getRelicTapFactors(), (std::vector<float>{1.1f, 1.2f}));

    BigNum reward;
    reward.addNum(100, 0);
    for (float factor : world->getRelicTapFactors()) reward.multiply(factor);
    BigNum expected;
    expected.addNum(132, 0);
    EXPECT_EQ(reward.IsBiggerThanThis(expected), 0) << reward.getExpression();
}

TEST_F(RelicTest, RatesAccumulateInSinglePrecision) {
    loadRelics({{"", "10", "", "10"}, {"", "20", "", "20"}, {"", "500", "", "500"}});
    world->equipRelic(0);
    world->equipRelic(1);
    // The second argument is the value the sum starts from. Life per second starts at 0 and gets
    // its 1 afterwards, the big tap starts at 1; in single precision the two can round
    // differently, so they are not interchangeable.
    const float lifePerSecond = 1 + world->getRelicEffectRate(RELIC_EFFECT_LIFE_PER_SECOND, 0);
    EXPECT_FLOAT_EQ(lifePerSecond, 1.3f);
    const float bigTap = world->getRelicEffectRate(RELIC_EFFECT_BIG_TAP, 1);
    // Each value times 0.01 in single precision, added in relic order: +30 % ends just below 1.3, so the big tap
    // pays 3899 taps, not 3900.
    EXPECT_EQ(bigTap, (1.0f + 10 * 0.01f) + 20 * 0.01f);
    EXPECT_EQ(static_cast<int>(bigTap * 3000), 3899);
    EXPECT_EQ(world->getRelicEffectRate(RELIC_EFFECT_TAP, 1), 1.0f);  // no relic has it
}

TEST_F(RelicTest, WholeNumberSumsCoverEveryKindOfTheEquippedRelics) {
    loadRelics({
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"},
        {"", "", "30", "", "1", "60", "", "", "", "", "2"},
        {"100", "100", "100", "100", "100", "100", "100", "100", "100", "100", "100"},  // not equipped
        {"x", "", "", "", "", "", "", "", "", "", ""},                                   // reads as 0
    });
    for (int relic : {0, 1, 3}) world->equipRelic(relic);
    // Kind 5 adds 6 + 60 = 66 from relics 0 and 1, and relic 3 adds nothing.
    const std::vector<int> expected = {1, 2, 33, 4, 6, 66, 7, 8, 9, 10, 13};
    for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
        EXPECT_EQ(world->getRelicEffectSum(kind), expected[kind]) << kind;
    }
    EXPECT_EQ(world->getRelicEffectSum(-1), 0);
    EXPECT_EQ(world->getRelicEffectSum(RELIC_EFFECT_KIND_COUNT), 0);
    world->unequipRelic(1);
    // The 60 of relic 1 is gone, so the sum follows the equipped set at the time of the call.
    EXPECT_EQ(world->getRelicEffectSum(RELIC_EFFECT_COOL_DOWN), 6);
}

// The second value is too large for an int by itself, and the sum would overflow one. Both have to
// stop at INT_MAX, as a wrapped result would be negative.
TEST_F(RelicTest, HugeEffectValuesSaturate) {
    loadRelics({{"", "", "2147483647"}, {"", "", "99999999999"}});
    world->equipRelic(0);
    world->equipRelic(1);
    EXPECT_EQ(world->getRelicEffectSum(RELIC_EFFECT_AUTO_TAP_TIME), INT_MAX);
}

// Effect texts from a small language sheet in English.
class RelicTextTest : public RelicTest {
protected:
    void SetUp() override {
        RelicTest::SetUp();
        // The sheet is static, so it is emptied first to leave only these texts; language 0 reads
        // the english entries.
        GameManager::languageSheet.clear();
        GameManager::setLanguageType(0);
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"relic effect format", "Tap +%d%%\nLife +%d%%"},
                 {"relic effect format2", "Auto tap +%d s"},
                 {"relic effect format3", "Big tap +%d%%"},
                 {"relic effect format5", "Cool-down -%d s"},
             }) {
            GameManager::languageSheet[key]["english"] = text;
        }
    }
    void TearDown() override {
        GameManager::languageSheet.clear();
        RelicTest::TearDown();
    }
};

// The tap value fills the first placeholder and the life value the second. A blank cell and a row
// without effect cells both read as 0.
TEST_F(RelicTextTest, TheFirstTextShowsTapAndLifePercents) {
    loadRelics({{"15", "5"}, {"", "30"}, {}});
    EXPECT_EQ(world->getRelicEffect0(0), "Tap +15%\nLife +5%");
    EXPECT_EQ(world->getRelicEffect0(1), "Tap +0%\nLife +30%");
    EXPECT_EQ(world->getRelicEffect0(2), "Tap +0%\nLife +0%");
}

// Kinds 2 to 5, in columns 7 to 10, are searched in order and the first with a value wins; its
// number ends the format key. Relic 3 has 25 for kind 3 and 60 for kind 5, so the text comes from
// format3.
TEST_F(RelicTextTest, TheSecondTextNamesTheFirstSkillEffect) {
    loadRelics({
        {"5", "5", "30", "", "2"},             // columns 7 and 9: only 7 shows
        {"", "", "", "", "", "45"},            // only the cool-down
        {"5", "5", "", "", "", "", "3", "3"},  // nothing among columns 7 to 10
        {"", "", "", "25", "", "60"},
    });
    EXPECT_EQ(world->getRelicEffect1(0), "Auto tap +30 s");
    EXPECT_EQ(world->getRelicEffect1(1), "Cool-down -45 s");
    EXPECT_EQ(world->getRelicEffect1(2), "");
    EXPECT_EQ(world->getRelicEffect1(3), "Big tap +25%");
    EXPECT_EQ(world->getRelicEffect1(99), "");
}

// Only %d and %% are replaced, so specifiers such as %n or %5d stay as plain characters. Two
// values meet three plain %d, and the last one is left as written. An unknown relic fills in
// zeros.
TEST_F(RelicTextTest, ATranslatedTextIsNeverAPrintfFormat) {
    GameManager::languageSheet["relic effect format"]["english"] = "%n%x %5d %d%% %d %d";
    loadRelics({{"7", "8"}});
    EXPECT_EQ(world->getRelicEffect0(0), "%n%x %5d 7% 8 %d");
    EXPECT_EQ(world->getRelicEffect0(-1), "%n%x %5d 0% 0 %d");
}

}  // namespace
