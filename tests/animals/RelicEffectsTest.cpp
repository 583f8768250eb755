#include "animals/RelicTexts.h"
#include "foundation/BigNum.h"
#include "tests/animals/RelicTestSupport.h"

using relictest::RelicTest;

namespace {

TEST_F(RelicTest, TapPercentsCompoundOverTheEquippedRelics) {
    loadRelics({{"10"}, {"99"}, {""}, {"20"}});
    for (int relic : {0, 2, 3}) world->equipRelic(relic);  // relic 1 stays off; relic 2 has no tap effect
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
    const std::vector<int> expected = {1, 2, 33, 4, 6, 66, 7, 8, 9, 10, 13};
    for (int kind = 0; kind < RELIC_EFFECT_KIND_COUNT; ++kind) {
        EXPECT_EQ(world->getRelicEffectSum(kind), expected[kind]) << kind;
    }
    EXPECT_EQ(world->getRelicEffectSum(-1), 0);
    EXPECT_EQ(world->getRelicEffectSum(RELIC_EFFECT_KIND_COUNT), 0);
    world->unequipRelic(1);
    EXPECT_EQ(world->getRelicEffectSum(RELIC_EFFECT_COOL_DOWN), 6);
}

TEST_F(RelicTest, HugeEffectValuesSaturate) {
    loadRelics({{"", "", "2147483647"}, {"", "", "99999999999"}});
    world->equipRelic(0);
    world->equipRelic(1);
    EXPECT_EQ(world->getRelicEffectSum(RELIC_EFFECT_AUTO_TAP_TIME), INT_MAX);
}

TEST_F(RelicTest, TheSecondTextNamesTheFirstSkillEffect) {
    loadRelics({
        {"5", "5", "30", "", "2"},           // columns 7 and 9: only 7 shows
        {"", "", "", "", "", "45"},          // only the cool-down
        {"5", "5", "", "", "", "", "3", "3"},  // nothing among columns 7 to 10
        {"", "", "", "25"},
    });
    // The language sheet is not loaded here, so a text is its key.
    EXPECT_EQ(world->getRelicEffect1(0), "relic effect format2");
    EXPECT_EQ(world->getRelicEffect1(1), "relic effect format5");
    EXPECT_EQ(world->getRelicEffect1(2), "");
    EXPECT_EQ(world->getRelicEffect1(3), "relic effect format3");
    EXPECT_EQ(world->getRelicEffect0(0), "relic effect format");
    EXPECT_EQ(world->getRelicEffect1(99), "");
    EXPECT_EQ(world->getRelicEffect0(-1), "relic effect format");
}

TEST(RelicTexts, FillOnlyWholeNumberPlaceholders) {
    EXPECT_EQ(relicText("Tap +%d%%\nLife +%d%%", {10, 20}), "Tap +10%\nLife +20%");
    EXPECT_EQ(relicText("Cool-down -%d s", {-45}), "Cool-down --45 s");
    // A translated text with other conversions is shown as written, never handed to printf.
    EXPECT_EQ(relicText("%s %n %x %5d %", {1}), "%s %n %x %5d %");
    EXPECT_EQ(relicText("%d and %d", {7}), "7 and %d");
    EXPECT_EQ(relicText("no placeholder", {1, 2}), "no placeholder");
}

}  // namespace
