/*
 * Checks how the scene turns stored animal data into levels, survival power, income factors and
 * area counts. A typical test fills a small species catalogue, writes counts or herd records to
 * the store, then reads the result through the scene and often checks the stored keys too. Two
 * kinds of data stay separate: a count per species, addressed by catalogue index, and single
 * animals, addressed by an id that leads to a species and an area. Some tests of bad input also
 * capture the log, since a refused value has to leave a message as well as no change.
 */
#include <gmock/gmock.h>

#include <climits>

#include "animals/AnimalKeys.h"
#include "foundation/BigNum.h"
#include "tests/animals/AnimalTestSupport.h"
#include "tests/support/HerdRecords.h"
#include "tests/support/LogCapture.h"

namespace {

using ::testing::HasSubstr;

class OwnedAnimalsTest : public animaltest::SceneTest {
protected:
    // Writes the store directly, past the scene's add and subtract methods, so that a test can
    // plant values those would not reach, such as -5.
    void setCount(int catalogueIndex, int count) {
        store().setIntegerForKey(animalkeys::accumulatedCount(catalogueIndex), count);
    }
    static BigNum number(int units) {
        BigNum n;
        n.addNum(units, 0);
        return n;
    }
    // Comparing the printed form makes a rounding difference of one unit visible, such as 8
    // against 9.
    static std::string text(const BigNum& n) { return n.getFullNumberStringByDotSplit(); }
};

// The step from level n to n + 1 takes n + 1 animals, held at 10 from level 9 on, and the
// experience is what remains after the steps already paid. Count 43: the steps up to level 8 use
// 2+3+4+5+6+7+8 = 35, which leaves 8 of the 9 needed; one more animal reaches level 9.
TEST_F(OwnedAnimalsTest, LevelAndExperienceFollowTheSpeciesCount) {
    fillCatalogue(1);
    struct Case {
        int count, level, exp, need;
    };
    // From count 54 on the level follows by division, since each step costs 10: count 74 gives 10
    // + 20 / 10 = 12 with nothing left over.
    const Case cases[] = {
        {0, 1, 0, 2},   {1, 1, 1, 2},   {2, 2, 0, 3},   {4, 2, 2, 3},   {5, 3, 0, 4},   {43, 8, 8, 9},
        {44, 9, 0, 10}, {53, 9, 9, 10}, {54, 10, 0, 10}, {63, 10, 9, 10}, {64, 11, 0, 10}, {74, 12, 0, 10},
        // A damaged negative count is no animal; a huge one stays cheap and exact.
        {-5, 1, 0, 2},  {INT_MAX, 10 + (INT_MAX - 54) / 10, (INT_MAX - 54) % 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        setCount(0, c.count);
        EXPECT_EQ(scene->getAnimalLevel(0), c.level);
        EXPECT_EQ(scene->getAnimalExp(0), c.exp);
        EXPECT_EQ(HelloWorldScene::getAnimalCountForLevelUp(c.level), c.need);
    }
}

// In these cases the base is 100 plus 10 per catalogue index, and a level above the first adds one
// percent, with the fraction cut off. Index 5 at level 2 gives 150 x 1.01 = 151.5, read as 151;
// index 44 at level 10 gives 540 x 1.09 = 588.6, read as 588.
TEST_F(OwnedAnimalsTest, SurvivalPowerInSinglePrecision) {
    fillCatalogue(45);
    struct Case {
        int species, count, power;
    };
    // Level 2 at count 2, level 6 at count 20: index 0 at level 6 is 104, one below the exact 105.
    const Case cases[] = {{0, 0, 100}, {0, 2, 101}, {0, 20, 104}, {5, 2, 151}, {32, 0, 420}, {44, 54, 588}};
    for (const Case& c : cases) {
        // Folds both inputs into one trace number: species 44 with count 54 prints 44054.
        SCOPED_TRACE(c.species * 1000 + c.count);
        setCount(c.species, c.count);
        EXPECT_EQ(scene->getSurvivalPower(c.species), c.power);
    }
    // With 45 species the last index is 44, so 45 and -1 are the nearest misses on either side.
    EXPECT_EQ(scene->getSurvivalPower(45), 0);
    EXPECT_EQ(scene->getSurvivalPower(-1), 0);
}

// A species gives one term however many animals it has; the count acts only through the level.
// Species 2 with two animals adds 121, not twice that.
TEST_F(OwnedAnimalsTest, TotalSurvivalPowerHasOneTermPerOwnedSpecies) {
    fillCatalogue(6);
    EXPECT_EQ(scene->getTotalSurvivalPower(), 0);
    setCount(0, 1);  // 100
    setCount(2, 2);  // 120 x 1.01 = 121
    setCount(3, 1);  // hunted: left out
    scene->setHunted(3, true);
    // A count past the catalogue is no species.
    setCount(6, 5);
    EXPECT_EQ(scene->getTotalSurvivalPower(), 100 + 121);
    // The count of species 3 was kept while it was hunted, so clearing the flag brings its 130
    // back without a new write.
    scene->setHunted(3, false);
    EXPECT_EQ(scene->getTotalSurvivalPower(), 100 + 121 + 130);
}

// Only animals in the field or the protected area multiply the income. Of the five records that
// leaves the factors 1.1, 1.1 and 1.0; the 1.5 of species 2 must not show, as its two animals are
// released and hunted.
TEST_F(OwnedAnimalsTest, AnimalEffectIsOneMultiplicationPerOwnedId) {
    fillCatalogue(3, {110, 100, 150});
    BigNum value = number(7);
    scene->applyAnimalEffect(&value);
    EXPECT_EQ(text(value), "7") << "no animal leaves the value alone";

    testsupport::addHerdRecord(0, AREA_FIELD);
    testsupport::addHerdRecord(0, AREA_PROTECTED);
    testsupport::addHerdRecord(2, AREA_NATURE);
    testsupport::addHerdRecord(2, AREA_HUNTED);
    testsupport::addHerdRecord(1, AREA_FIELD);
    // Each step rounds: 7 x 1.1 = 7.7 becomes 8, then 8 x 1.1 = 8.8 becomes 9. Merging the factors
    // before multiplying would therefore change what the player earns.
    scene->applyAnimalEffect(&value);

    // Two rounded steps of 1.1 give 9; one step of 1.21 would give 8.
    BigNum twice = number(7);
    twice.multiply(1.1f);
    twice.multiply(1.1f);
    BigNum once = number(7);
    once.multiply(1.1f * 1.1f);
    EXPECT_EQ(text(value), text(twice));
    EXPECT_NE(text(value), text(once));

    // An id without an area key stands on the field.
    testsupport::addHerdRecord(2, std::nullopt);
    BigNum withField = number(100);
    scene->applyAnimalEffect(&withField);
    BigNum expected = number(100);
    // The factors stand in the order the records were added: species 0, 0, 1, then the new one of
    // species 2. Because steps can round, the order is part of the expected result.
    for (float f : {1.1f, 1.1f, 1.0f, 1.5f}) expected.multiply(f);
    EXPECT_EQ(text(withField), text(expected));

    // A null amount has to be accepted as nothing to do; getting past this call is the whole
    // check.
    scene->applyAnimalEffect(nullptr);
}

// A record whose species index lies outside the catalogue is logged and skipped, as if its factor
// were 1, so it can neither wipe out nor inflate the income.
TEST_F(OwnedAnimalsTest, AnimalOfAnUnknownSpeciesLeavesTheIncomeAlone) {
    fillCatalogue(2, {120, 120});
    testsupport::addHerdRecord(5, AREA_FIELD);  // stored when the table was longer
    testsupport::addHerdRecord(-2, AREA_FIELD);
    testsupport::LogCapture log;
    BigNum value = number(500);
    scene->applyAnimalEffect(&value);
    EXPECT_EQ(text(value), "500");
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("animal id 0 has catalogue index 5")));

    // A short last row: a name but no life percent.
    scene->csvAnimalName.push_back("species_short");
    testsupport::addHerdRecord(2, AREA_FIELD);
    scene->applyAnimalEffect(&value);
    EXPECT_EQ(text(value), "500");
}

// Animals in the field and the protected area count as owned. Of the five ids one is released and
// one hunted, which leaves 2 + 1 = 3.
TEST_F(OwnedAnimalsTest, CountsOfIdsByArea) {
    fillCatalogue(3);
    EXPECT_EQ(scene->getTotalAnimalCountThatIHave(), 0);
    const int field = testsupport::addHerdRecord(0, AREA_FIELD);
    testsupport::addHerdRecord(1, AREA_PROTECTED);
    testsupport::addHerdRecord(1, AREA_FIELD);
    const int released = testsupport::addHerdRecord(2, AREA_FIELD);
    testsupport::addHerdRecord(2, AREA_HUNTED);
    scene->setAnimalArea(released, AREA_NATURE);

    EXPECT_EQ(scene->getTotalAnimalCountThatIHave(), 3);
    // The species argument does not narrow the count.
    EXPECT_EQ(scene->getTotalAnimalCount(0), 3);
    EXPECT_EQ(scene->getTotalAnimalCount(2), 3);
    EXPECT_EQ(scene->getTotalAnimalCountInArea(AREA_FIELD), 2);
    EXPECT_EQ(scene->getTotalAnimalCountInArea(AREA_PROTECTED), 1);
    EXPECT_EQ(scene->getTotalAnimalCountInArea(AREA_NATURE), 1);
    // Released and hunted ids keep their number and species.
    EXPECT_EQ(scene->getArea(released), AREA_NATURE);
    EXPECT_EQ(scene->getAnimalIndexForID(released), 2);
    EXPECT_EQ(scene->getAnimalIndexForID(field), 0);
    EXPECT_EQ(store().getIntegerForKey(animalkeys::areaForId(released)), AREA_NATURE);
}

// An area may be written only for an id already handed out. A key written early for id + 1 could
// give the next animal an area before it exists.
TEST_F(OwnedAnimalsTest, AreasAreStoredOnlyForIssuedIds) {
    fillCatalogue(1);
    const int id = testsupport::addHerdRecord(0, AREA_FIELD);
    testsupport::LogCapture log;
    // An animal put out by species carries no id; neither it nor a future id gets a key.
    for (int stray : {NO_ANIMAL_ID, id + 1, INT_MIN}) {
        scene->setAnimalArea(stray, AREA_PROTECTED);
        EXPECT_FALSE(store().hasKey(animalkeys::areaForId(stray)));
        EXPECT_FALSE(scene->isIssuedAnimalId(stray));
    }
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("no animal id -1")));
    scene->setAnimalArea(id, AREA_PROTECTED);
    EXPECT_EQ(scene->getArea(id), AREA_PROTECTED);
    // One and not more, although the refused calls above asked for the same area.
    EXPECT_EQ(scene->getTotalAnimalCountInArea(AREA_PROTECTED), 1);
}

// Both ends clamp. A plain increment at INT_MAX would be signed overflow, which is undefined in
// C++.
TEST_F(OwnedAnimalsTest, SpeciesCountNeverFallsBelowZeroOrOverflows) {
    fillCatalogue(1);
    scene->subtractAccumulatedAnimalCount(0);
    EXPECT_EQ(scene->getAccumulatedAnimalCount(0), 0);
    scene->addAccumulatedAnimalCount(0);
    scene->addAccumulatedAnimalCount(0);
    scene->subtractAccumulatedAnimalCount(0);
    EXPECT_EQ(scene->getAccumulatedAnimalCount(0), 1);
    EXPECT_EQ(store().getIntegerForKey(animalkeys::accumulatedCount(0)), 1);
    setCount(0, INT_MAX);
    scene->addAccumulatedAnimalCount(0);
    EXPECT_EQ(scene->getAccumulatedAnimalCount(0), INT_MAX);
}

// The stored key is built from the species number and not from the catalogue index, so index 2 is
// found under 102. The other part of the key is the area, 0 for the field and -1 for the protected
// one.
TEST_F(OwnedAnimalsTest, AreaCountsUseTheSpeciesNumberAndStayAtOrAboveZero) {
    fillCatalogue(3);  // species numbers 100, 101, 102
    scene->addAnimalCountInArea(AREA_FIELD, 2, 1);
    scene->addAnimalCountInArea(AREA_FIELD, 2, 1);
    scene->addAnimalCountInArea(AREA_PROTECTED, 2, 1);
    EXPECT_EQ(store().getIntegerForKey(animalkeys::countInArea(0, 102)), 2);
    EXPECT_EQ(store().getIntegerForKey(animalkeys::countInArea(-1, 102)), 1);
    EXPECT_EQ(scene->getAnimalCountInArea(AREA_FIELD, 2), 2);
    EXPECT_FALSE(store().hasKey(animalkeys::countInArea(0, 2)));

    scene->addAnimalCountInArea(AREA_PROTECTED, 2, -1);
    // This second removal starts from 0 and must not store -1.
    scene->addAnimalCountInArea(AREA_PROTECTED, 2, -1);
    EXPECT_EQ(scene->getAnimalCountInArea(AREA_PROTECTED, 2), 0);
    // INT_MIN is the hardest delta, because it cannot be negated within an int; the result still
    // stops at 0.
    scene->addAnimalCountInArea(AREA_FIELD, 1, INT_MIN);
    EXPECT_EQ(scene->getAnimalCountInArea(AREA_FIELD, 1), 0);

    // A species the catalogue does not have has no key to form.
    testsupport::LogCapture log;
    scene->addAnimalCountInArea(AREA_FIELD, 3, 1);
    EXPECT_EQ(scene->getAnimalCountInArea(AREA_FIELD, 3), 0);
    // An index outside the catalogue reads as species number 0, so without the refusal the amount
    // would land under a key for number 0.
    EXPECT_FALSE(store().hasKey(animalkeys::countInArea(0, 0)));
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("catalogue index 3: no such species")));
}

TEST_F(OwnedAnimalsTest, HuntedFlagAndAreas) {
    fillCatalogue(2);
    EXPECT_FALSE(scene->isHunted(1));
    scene->setHunted(1, true);
    EXPECT_TRUE(store().getBoolForKey(animalkeys::hunted(1)));
    EXPECT_TRUE(scene->isHunted(1));

    // The field counts as unlocked although nothing is stored for it, while area 2 stays locked
    // until its flag is written.
    EXPECT_TRUE(scene->isAreaUnlocked(AREA_FIELD));
    EXPECT_FALSE(store().hasKey(animalkeys::areaUnlocked(0)));
    EXPECT_FALSE(scene->isAreaUnlocked(2));
    scene->unlockArea(2);
    EXPECT_TRUE(scene->isAreaUnlocked(2));
    EXPECT_TRUE(store().getBoolForKey(animalkeys::areaUnlocked(2)));
    scene->onExpandInventoryClick();
    scene->addInventorySlotCount();
    EXPECT_EQ(store().getIntegerForKey(animalkeys::kInventorySlotCount, -1), scene->getInventorySlotCount() + 1);
}

// Valid indexes are 0 and 1. Just outside them, and at both limits of int, a lookup gives 0 or an
// empty string instead of reading past the list.
TEST_F(OwnedAnimalsTest, CatalogueLookupsOutsideTheListsReadAsEmpty) {
    fillCatalogue(2);
    testsupport::LogCapture log;
    for (int outside : {-1, 2, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(scene->getAnimalIndex(outside), 0);
        EXPECT_EQ(HelloWorldScene::catalogueCell(scene->csvAnimalClass, outside), "");
        EXPECT_EQ(scene->getAnimalSpineScalePercent(outside), 0);
        EXPECT_FALSE(scene->isCatalogueIndex(outside));
    }
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("catalogue index 2 is outside a column of 2")));
    EXPECT_EQ(scene->getAnimalIndex(1), 101);
}

// Purchase numbers start at 0 and pick the row at that position. An empty list has no last row to
// fall back on, so it gives no value, which a caller can tell apart from a price of 0.
TEST_F(OwnedAnimalsTest, PricesByPurchaseNumber) {
    const std::vector<std::string> prices = {"10", "20", "30"};
    struct Case {
        int purchase, price;
    };
    // Outside the list on either side: the last row.
    for (const Case c : {Case{0, 10}, Case{2, 30}, Case{3, 30}, Case{-1, 30}, Case{INT_MAX, 30}}) {
        EXPECT_EQ(HelloWorldScene::priceForPurchase(prices, c.purchase), c.price) << c.purchase;
    }
    EXPECT_EQ(HelloWorldScene::priceForPurchase({}, 0), std::nullopt);
}

// The suffix must match in full and is cut once, so a name with two of them keeps the first, and a
// name that is only the suffix becomes empty.
TEST_F(OwnedAnimalsTest, IconStemDropsOnlyATrailingAtlasSuffix) {
    const std::pair<std::string, std::string> cases[] = {
        {"bigcat_1.atlas", "bigcat_1"}, {".atlas", ""}, {"lion", "lion"}, {"a.atl", "a.atl"}, {"", ""},
        {"x.atlas.atlas", "x.atlas"},
    };
    for (const auto& [atlas, stem] : cases) EXPECT_EQ(HelloWorldScene::iconStemOfAtlas(atlas), stem) << atlas;
}

}  // namespace
