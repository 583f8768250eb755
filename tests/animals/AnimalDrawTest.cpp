// The draws on the running game: prices worked out by hand from the price table, the refusals that pay
// nothing, the rare draws, and the three stages that bring the animal onto the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "animals/AnimalArea.h"
#include "animals/AnimalKeys.h"
#include "animals/Character.h"
#include "animals/RelicKeys.h"
#include "foundation/BigNum.h"
#include "goals/DailyQuestIndex.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/ui/ScrollView.h"
#include "scene/SceneKeys.h"
#include "tests/animals/DrawTestSupport.h"
#include "tests/support/HerdRecords.h"
#include "tests/support/RecordedServices.h"

namespace {

using drawtest::DrawTest;
using testsupport::addHerdRecord;

// Row 0 of the animal tab is the normal draw; row 1, tapped in openRarePopup, is the rare one.
constexpr const char* kNormalButton = "world/mainLayout/itemAnimal/itemAnimal_0/btnUpgrade";

// Base of the fixtures below. Adds a start with a given amount of life, a snapshot of what a draw
// may change, and the freshly computed price.
class AnimalDrawTest : public DrawTest {
protected:
    // Animals that should stand on the field from the beginning must be recorded before this call,
    // because it builds the scene.
    void start(std::int64_t life) {
        buildScene();
        setLife(life);
        world->onTabChange(HelloWorldScene::TAB_ANIMAL);
    }
    // What a refused draw must leave as it was.
    struct Holdings {
        std::string life;
        int gems, relicPoints, nextId, created, counted;
        // Compares member by member, so a new member is checked without further code.
        bool operator==(const Holdings&) const = default;
    };
    Holdings holdings() const {
        // Summed over the species, since a draw picks its species itself and a wrongly counted one
        // could be any of them.
        int counted = 0;
        for (int s = 0; s < world->getSpeciesCount(); ++s) counted += world->getAccumulatedAnimalCount(s);
        return {life(), manager()->getGem(), world->getRelicPoint(), stored(animalkeys::kNextId),
                stored(animalkeys::kTotalAnimalCreate), counted};
    }
    std::string nextPrice() {
        // The price is a stored value; it has to be worked out again after a test has changed the
        // herd behind the scene's back.
        world->updateNextAnimalPrice();
        return withCommas(*world->nextAnimalPrice);
    }
};

// Six draws in a row from 1,000,000 life. They cost 395,000 together, so 605,000 is left at the
// end.
TEST_F(AnimalDrawTest, EachNormalDrawCostsTheProductOfTheFactorsOfTheNormalAnimalsOwned) {
    // The shipped factors are 2, 2, 2, 2, 3, ...: 5000, then x2 four times, then x3.
    const struct {
        // With four animals owned the price is 5000 x 2 x 2 x 2 x 2 = 80,000; the fifth factor, 3,
        // makes the next one 240,000.
        std::int64_t price;
        const char* shown;
    } draws[] = {{5'000, "5.000k"},   {10'000, "10.00k"}, {20'000, "20.00k"},
                 {40'000, "40.00k"},  {80'000, "80.00k"}, {240'000, "240.0k"}};
    start(1'000'000);
    std::int64_t left = 1'000'000;
    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.shown);
        // Read before the draw: this is the price the tab promises and the draw then takes.
        EXPECT_EQ(tabPrice(), draw.shown);
        world->onPickNormalAnimalClick(nullptr);
        ASSERT_TRUE(world->creatingAnimal);
        left -= draw.price;
        EXPECT_EQ(life(), withCommas(amount(left)));
        // The saved text has its own number format, so it is compared with the life object's own
        // text and not with the comma form.
        EXPECT_EQ(store().getStringForKey(scenekeys::kLife, ""), world->theLife->getFullNumberStringByDotSplit());
        EXPECT_EQ(world->csvAnimalClass.at(world->newAnimalId), "normal");
        // The next draw is refused until this one has ended.
        finishCreation();
        world->closePopup();
    }
    EXPECT_EQ(world->getTotalAnimalCountInArea(AREA_FIELD), 6);
    // The sixth animal brings one more factor of 3: 240,000 x 3.
    EXPECT_EQ(tabPrice(), "720.0k");
}

TEST_F(AnimalDrawTest, ThePriceCountsOnlyNormalAnimalsStillOwned) {
    // Factors 2, 3 and 5: 5000, 10000, 30000, then every further normal animal five times the one before.
    buildScene();
    // A short table shows what happens past its end: the last factor repeats. Three animals give
    // 5000 x 2 x 3 x 5 = 150,000, a fourth 750,000.
    world->csvNormalAnimalPrice = {"2", "3", "5"};
    const int rare = drawtest::kRhino;
    struct Case {
        std::vector<std::pair<int, int>> herd;  // species, area
        const char* price;
    } cases[] = {
        {{}, "5,000"},
        {{{0, AREA_FIELD}}, "10,000"},
        {{{0, AREA_FIELD}, {1, AREA_FIELD}}, "30,000"},
        {{{0, AREA_FIELD}, {1, AREA_FIELD}, {2, AREA_FIELD}}, "150,000"},
        {{{0, AREA_FIELD}, {1, AREA_FIELD}, {2, AREA_FIELD}, {3, AREA_FIELD}}, "750,000"},
        {{{0, AREA_FIELD}, {1, AREA_PROTECTED}, {2, AREA_FIELD}}, "150,000"},  // kept off the field: still owned
        {{{0, AREA_FIELD}, {1, AREA_NATURE}, {2, AREA_FIELD}}, "30,000"},      // returned to nature
        {{{0, AREA_HUNTED}, {1, AREA_FIELD}}, "10,000"},
        {{{rare, AREA_FIELD}, {0, AREA_FIELD}, {rare, AREA_PROTECTED}}, "10,000"},  // rare animals do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Removes the previous case's records. The loop runs up to the stored next id, so that id
        // may be reset only afterwards.
        for (int id = 0; id < stored(animalkeys::kNextId); ++id) {
            store().deleteValueForKey(animalkeys::areaForId(id));
            store().deleteValueForKey(animalkeys::indexForId(id));
        }
        store().setIntegerForKey(animalkeys::kNextId, 0);
        // Written straight to the store, past the draw, so that any mix of species and areas can
        // be set up.
        for (const auto& [species, area] : c.herd) addHerdRecord(species, area);
        EXPECT_EQ(nextPrice(), c.price);
    }
}

// Three reasons for a refusal, each with its own reaction: a toast without the negative sound, a
// toast with it, and silence.
TEST_F(AnimalDrawTest, ARefusedDrawPaysNothingAndSaysWhy) {
    struct Case {
        const char* what;
        int onField, keptOff;
        std::int64_t life;
        bool running;
        const char* toast;  // null: silent
        bool negativeSound;
    } cases[] = {
        {"at the limit", 7, 0, 1'000'000, false, "exceed max animal possess count", false},
        {"one life short", 0, 0, 4'999, false, "not enough life", true},
        {"during another draw", 0, 0, 1'000'000, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the next case a fresh installation, without the animals and life of the one
        // before.
        reinstall();
        log.lines.clear();
        returningPlayer();
        // Seven different species, exactly the limit of a field without plants.
        for (int i = 0; i < c.onField; ++i) addHerdRecord(i, AREA_FIELD);
        start(c.life);
        // Stands in for a draw that is still under way, without the cost and counts of a real one.
        world->creatingAnimal = c.running;
        const Holdings before = holdings();
        world->onPickNormalAnimalClick(nullptr);
        // One frame, so that an effect or a toast started by the click would be there to see.
        step();
        EXPECT_EQ(holdings(), before);
        EXPECT_EQ(world->callEffect, nullptr);
        // A refusal must not clear the flag of the draw that is running, nor set it when there is
        // none.
        EXPECT_EQ(world->creatingAnimal, c.running);
        if (c.toast) {
            EXPECT_TRUE(toastOf(c.toast));
        }
        EXPECT_EQ(soundAskedFor(SOUND_POPUP_NEGA), c.negativeSound);
    }
}

TEST_F(AnimalDrawTest, TheLimitCountsOnlyTheFieldAndGrowsWithThePlants) {
    for (int i = 0; i < 7; ++i) addHerdRecord(i, AREA_FIELD);
    // Enough life that the price cannot be the reason for a refusal.
    start(100'000'000);
    world->onPickNormalAnimalClick(nullptr);
    EXPECT_FALSE(world->creatingAnimal);

    // The field goes from seven to six; the draw fills it up again, so the one after it is refused
    // although the protected animal is still owned.
    world->setAnimalArea(0, AREA_PROTECTED);  // one kept off the field makes room
    world->onPickNormalAnimalClick(nullptr);
    EXPECT_TRUE(world->creatingAnimal);
    finishCreation();
    world->closePopup();
    world->onPickNormalAnimalClick(nullptr);
    EXPECT_FALSE(world->creatingAnimal);

    // One plant doubles the room from 7 to 14, and with seven on the field the draw goes through.
    setPlant(0, true);  // 14 now
    world->onPickNormalAnimalClick(nullptr);
    EXPECT_TRUE(world->creatingAnimal);
}

// The other side of the border that the refusal test checks with 4,999.
TEST_F(AnimalDrawTest, ExactlyThePriceIsEnoughAndIsTakenInFull) {
    start(5'000);
    world->onPickNormalAnimalClick(nullptr);
    EXPECT_TRUE(world->creatingAnimal);
    EXPECT_EQ(life(), "0");
    EXPECT_EQ(store().getStringForKey(scenekeys::kLife, ""), "0");  // stored with the draw, in the same frame
}

TEST_F(AnimalDrawTest, ADoubleTapPaysOnce) {
    start(100'000);
    ASSERT_TRUE(tap(kNormalButton));
    // The button still takes the tap, so the second draw has to be stopped by the one already
    // running. Only one price of 5,000 leaves the 100,000.
    ASSERT_TRUE(tap(kNormalButton));
    EXPECT_EQ(life(), "95,000");
    EXPECT_EQ(stored(animalkeys::kTotalAnimalCreate), 1);
    finishCreation();
    EXPECT_EQ(world->fieldAnimals.size(), 1u);
    EXPECT_EQ(stored(animalkeys::kNextId), 1);
}

TEST_F(AnimalDrawTest, TheStagesCountAtOnceThenPlaceTheAnimalThenPresentIt) {
    // Takes id 0, which leaves id 1 for the newcomer.
    addHerdRecord(drawtest::kMeerkat, AREA_FIELD);  // already there: it runs to greet the newcomer
    start(100'000);
    // Set to zero so that the 5 expected below can only come from the draw.
    world->fieldAnimals.at(0)->idleOnlyCount = 0;
    world->onPickNormalAnimalClick(nullptr);
    const int s = world->newAnimalId;
    const std::string name = "animal_" + std::to_string(s);

    // First stage: counts and the effect, no id yet.
    EXPECT_EQ(world->getAccumulatedAnimalCount(s), 1);
    // Already counted on the field, although its character appears only in the second stage.
    EXPECT_EQ(world->getAnimalCountInArea(AREA_FIELD, s), 1);
    EXPECT_EQ(stored(animalkeys::kNextId), 1);
    EXPECT_EQ(world->getQuestProgress(QUEST_CREATE_ANIMAL), 1);
    EXPECT_EQ(world->fieldAnimals.at(0)->idleOnlyCount, 5);
    ASSERT_NE(world->callEffect, nullptr);
    EXPECT_EQ(world->callEffect->getParent(), world->fieldView->getInnerContainer());
    EXPECT_EQ(world->callEffect->getPosition(), engine::Vec2(1334, 130));
    stepSeconds(0.25f);
    EXPECT_EQ(world->fieldView->getInnerContainer()->getPositionX(), kWidth / 2 - 1674);

    // Second stage, once the effect's opening (1 s) has played: the animal with a fresh id.
    stepSeconds(0.8f);
    ASSERT_EQ(world->fieldAnimals.size(), 2u);
    Character* animal = world->fieldAnimals.at(1);
    EXPECT_EQ(animal->getName(), name);
    EXPECT_EQ(animal->getTag(), s);
    EXPECT_EQ(animal->animalId, 1);
    EXPECT_EQ(stored(animalkeys::kNextId), 2);
    EXPECT_EQ(stored(animalkeys::indexForId(1)), s);
    EXPECT_EQ(world->getArea(1), AREA_FIELD);
    EXPECT_EQ(animal->getParent(), world->fieldView->getInnerContainer());
    EXPECT_LT(animal->skeleton->getOpacity(), 255);  // fading in
    EXPECT_TRUE(world->creatingAnimal);

    // The effect goes once its settling animation (1.5 s) has played.
    stepSeconds(1.6f);
    EXPECT_EQ(world->callEffect, nullptr);
    EXPECT_EQ(animal->skeleton->getOpacity(), 255);
    // An empty callEffect alone would not show an effect still hanging in the field, so the
    // children are searched too. The cast skips nodes that are not characters.
    for (engine::Node* child : world->fieldView->getInnerContainer()->getChildren()) {
        auto* character = dynamic_cast<Character*>(child);
        if (character) {
            EXPECT_NE(character->spineJsonPath, "eff_call.json.txt");
        }
    }

    // The end: the popup of the new species, the animal tab, the next price.
    finishCreation();
    EXPECT_FALSE(world->creatingAnimal);
    ASSERT_NE(world->popupFirst, nullptr);
    EXPECT_EQ(world->popupFirst->getName(), "animalGot");
    EXPECT_EQ(world->popupFirst->getTag(), s);
    EXPECT_EQ(world->selectedTab, HelloWorldScene::TAB_ANIMAL);
    // The recorded meerkat and the new animal: 5000 x 2 x 2.
    EXPECT_EQ(tabPrice(), "20.00k");  // two normal animals owned
    EXPECT_TRUE(logged("createAnimalDone"));

    // It stays for the greeting, then goes its own way; and it comes back with the herd on the next start.
    world->closePopup();
    // Long enough for the greeting to end and the animal to leave its place of arrival.
    stepSeconds(40);
    EXPECT_NE(animal->getPosition(), engine::Vec2(1334, 130));
    // Ends and restarts the game within one test, with the store kept. Pointers taken before, such
    // as animal, must not be used after this; only the name is compared.
    TearDown();
    SetUp();
    buildScene();
    ASSERT_EQ(world->fieldAnimals.size(), 2u);
    EXPECT_EQ(world->fieldAnimals.at(1)->getName(), name);
}

TEST_F(AnimalDrawTest, AnEndBeforeTheAnimalArrivedPlacesItFirstAndOnlyOnce) {
    // No life is needed, because createAnimal starts behind the payment.
    start(0);
    world->createAnimal(drawtest::kMeerkat);
    // Called without a frame in between, so the stage that places the animal has not run yet and
    // the end has to do its work.
    world->createAnimalDone();
    ASSERT_EQ(world->fieldAnimals.size(), 1u);
    EXPECT_EQ(world->popupFirst->getName(), "animalGot");
    // Well past the 1 s at which the animal would normally arrive; a second placement would show
    // up here as a second animal or id.
    stepSeconds(6);
    EXPECT_EQ(world->fieldAnimals.size(), 1u);
    EXPECT_EQ(stored(animalkeys::kNextId), 1);
    EXPECT_FALSE(world->creatingAnimal);
}

TEST_F(AnimalDrawTest, ADrawWithoutASpeciesOfItsClassIsRefusedBeforePayment) {
    store().setIntegerForKey(relickeys::kRelicPoint, 100);
    start(100'000);
    // Leaves the rare draw no species to choose from. The 100 relic points cover the price of 10,
    // so they are not what stops it.
    for (std::string& animalClass : world->csvAnimalClass) animalClass = "normal";
    world->showAnimalDrawPopup(true);
    world->onGetRareAnimalByPoint();
    world->onGetRareAnimalByGem();
    EXPECT_FALSE(world->creatingAnimal);
    EXPECT_EQ(world->getRelicPoint(), 100);
    EXPECT_EQ(manager()->getGem(), 30);
    EXPECT_TRUE(logged("no \"rare\" species in the catalogue"));
}

// Rare draws cost relic points or gems and go through a popup with a button for either.
class RareDrawTest : public AnimalDrawTest {
protected:
    // Relic points and gems are set before this call. A failed ASSERT in here ends the helper, not
    // the test that called it.
    void openRarePopup() {
        // No life at all: rare draws must not depend on it.
        start(0);
        ASSERT_TRUE(tap("world/mainLayout/itemAnimal/itemAnimal_1/btnUpgrade"));
        ASSERT_NE(world->popupFirst, nullptr);
        ASSERT_EQ(world->popupFirst->getName(), "rareAnimalGet");
        stepSeconds(0.4f);  // popped in
    }
};

TEST_F(RareDrawTest, RelicPointsPayTheRarePriceOfTheTable) {
    store().setIntegerForKey(relickeys::kRelicPoint, 30);
    openRarePopup();
    EXPECT_EQ(text("world/rareAnimalGet/frame/lblTitle"), "Call a rare animal");
    EXPECT_EQ(text("world/rareAnimalGet/frame/btnRelic/lblPrice"), "10");
    EXPECT_EQ(text("world/rareAnimalGet/frame/btnGem/lblPrice"), "500");
    ASSERT_TRUE(tap("world/rareAnimalGet/frame/btnRelic"));
    EXPECT_EQ(world->getRelicPoint(), 20);
    EXPECT_EQ(world->popupFirst, nullptr);
    EXPECT_TRUE(world->creatingAnimal);
    EXPECT_EQ(world->csvAnimalClass.at(world->newAnimalId), "rare");
    EXPECT_EQ(stored(animalkeys::kTotalRareAnimalCreate), 1);
    // Only gem purchases raise this counter; the relic price is worked out from it.
    EXPECT_EQ(stored(animalkeys::kAnimalByGem), 0);
    finishCreation();
    EXPECT_EQ(world->gerRareAnimalPointPrice(), 20);  // row 1 for the second rare animal
}

TEST_F(RareDrawTest, FiveHundredGemsPayARareAnimalThatLeavesTheRelicPriceWhereItWas) {
    manager()->setGem(500);
    openRarePopup();
    ASSERT_TRUE(tap("world/rareAnimalGet/frame/btnGem"));
    EXPECT_EQ(manager()->getGem(), 0);
    EXPECT_EQ(text("world/mainLayout/pnlStatus/lblGem"), "0");
    EXPECT_EQ(stored(animalkeys::kAnimalByGem), 1);
    EXPECT_EQ(stored(animalkeys::kTotalRareAnimalCreate), 1);
    EXPECT_EQ(world->csvAnimalClass.at(world->newAnimalId), "rare");
    finishCreation();
    // One rare animal owned less one bought with gems is 0, so the price is still that of the
    // first row.
    EXPECT_EQ(world->gerRareAnimalPointPrice(), 10);
}

TEST_F(RareDrawTest, TooFewRelicPointsOrGemsPayNothingAndKeepThePopupOpen) {
    // One short of either price, 10 relic points and 500 gems.
    store().setIntegerForKey(relickeys::kRelicPoint, 9);
    manager()->setGem(499);
    openRarePopup();
    ASSERT_TRUE(tap("world/rareAnimalGet/frame/btnRelic"));
    EXPECT_TRUE(toastOf("not enough relic point"));
    ASSERT_TRUE(tap("world/rareAnimalGet/frame/btnGem"));
    EXPECT_TRUE(toastOf("not enough gem"));
    EXPECT_TRUE(soundAskedFor(SOUND_POPUP_NEGA));
    EXPECT_EQ(world->getRelicPoint(), 9);
    EXPECT_EQ(manager()->getGem(), 499);
    EXPECT_FALSE(world->creatingAnimal);
    EXPECT_NE(world->popupFirst, nullptr);
}

TEST_F(RareDrawTest, NeitherThePopupNorItsButtonsDrawDuringAnotherDraw) {
    store().setIntegerForKey(relickeys::kRelicPoint, 30);
    manager()->setGem(500);
    openRarePopup();
    // Set after the popup has opened, since the popup itself does not open during a draw; the last
    // lines check that.
    world->creatingAnimal = true;
    ASSERT_TRUE(tap("world/rareAnimalGet/frame/btnRelic"));
    ASSERT_TRUE(tap("world/rareAnimalGet/frame/btnGem"));
    EXPECT_EQ(world->getRelicPoint(), 30);
    EXPECT_EQ(manager()->getGem(), 500);
    world->closePopup();
    world->onPickRareAnimalClick(nullptr);
    EXPECT_EQ(world->popupFirst, nullptr);
}

TEST_F(AnimalDrawTest, TheRelicPriceSkipsRareAnimalsBoughtWithGems) {
    buildScene();
    const int rare = drawtest::kRhino;
    // Relic points by purchase number: 10, 20, 30, ... and the table's last row past its end.
    const int last = std::stoi(world->csvRareAnimalPointPrice.back());
    struct Case {
        std::vector<int> areas;  // of rare animals
        // The row is the number of rare animals still owned less this number. Two on the field and
        // one hunted, with one by gem, give 2 - 1 = 1 and so 20. One on the field with two by gem
        // gives -1, which takes the last row.
        int byGem;
        int price;
    } cases[] = {
        {{}, 0, 10},
        {{AREA_FIELD}, 0, 20},
        {{AREA_FIELD, AREA_PROTECTED}, 0, 30},
        {{AREA_FIELD, AREA_FIELD}, 2, 10},
        {{AREA_FIELD, AREA_NATURE}, 2, last},  // n = -1
        {{AREA_FIELD, AREA_HUNTED, AREA_FIELD}, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        reinstall();
        returningPlayer();
        buildScene();
        for (int area : c.areas) addHerdRecord(rare, area);
        addHerdRecord(drawtest::kMeerkat, AREA_FIELD);  // normal animals do not count
        store().setIntegerForKey(animalkeys::kAnimalByGem, c.byGem);
        EXPECT_EQ(world->gerRareAnimalPointPrice(), c.price);
    }
}

// For what an arrival reports: the achievement counters in the store, the Play service and the
// analytics.
class ArrivalTest : public AnimalDrawTest {
protected:
    void SetUp() override {
        AnimalDrawTest::SetUp();
        // Recording begins before the scene is built, so events sent during the start would be
        // caught too.
        testsupport::recordTrackEvents(events);
        testsupport::startPluginSdk(*sdk);
        buildScene();
    }
    // Creates and ends at once, without waiting for the effect. It goes past the price and the
    // field limit, so a test can have as many arrivals as it needs.
    void arrive(int species) {
        world->createAnimal(species);
        world->createAnimalDone();
        world->closePopup();
    }
    // The game's own counter in the store. unlocked asks the Play service instead, and the two may
    // differ until a threshold is reached.
    static int achievement(int code) { return stored(scenekeys::achievementCurrent(code)); }
    bool unlocked(int code) const {
        return sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code));
    }
    std::vector<engine::JavaArgs> events;
};

TEST_F(ArrivalTest, EachArrivalCountsTheAchievementsOfItsClassAndSkeleton) {
    struct Case {
        int species;
        // The achievement codes that must go up by one; the other codes of the list below must
        // stay as they are. A species can count for its class and its skeleton: the second big cat
        // raises 10 and 11 as a rare animal, and 20 as a big cat.
        std::vector<int> counted;
    } cases[] = {
        {drawtest::kMeerkat, {}},
        {drawtest::kRhino, {10, 11}},
        {drawtest::kWeaver, {30}},
        {drawtest::kBigCat2, {10, 11, 20}},
        {drawtest::kWhiteBigCat, {60, 20}},
        {drawtest::kRainbowFlamingo, {70, 30}},
    };
    const int codes[] = {10, 11, 20, 30, 60, 70};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        std::vector<int> before;
        // The counters carry over from case to case, so the change is measured and not the total.
        for (int code : codes) before.push_back(achievement(code));
        arrive(c.species);
        for (size_t i = 0; i < std::size(codes); ++i) {
            const bool counts = std::find(c.counted.begin(), c.counted.end(), codes[i]) != c.counted.end();
            EXPECT_EQ(achievement(codes[i]), before[i] + (counts ? 1 : 0)) << codes[i];
        }
    }
}

TEST_F(ArrivalTest, ThePlayServiceHearsPastEachThreshold) {
    arrive(drawtest::kRhino);
    EXPECT_TRUE(unlocked(10));   // the first rare animal
    EXPECT_FALSE(unlocked(11));  // not before the tenth
    // Puts the counter just short of the goal: the next arrival makes it 9, still locked, and the
    // one after makes it 10.
    store().setIntegerForKey(scenekeys::achievementCurrent(11), 8);
    arrive(drawtest::kRhino);
    EXPECT_FALSE(unlocked(11));
    arrive(drawtest::kRhino);
    EXPECT_TRUE(unlocked(11));

    arrive(drawtest::kBigCat2);
    EXPECT_TRUE(unlocked(20));  // the first big cat
    // The same border for the birds: 9 stays locked, 10 unlocks.
    store().setIntegerForKey(scenekeys::achievementCurrent(30), 8);
    arrive(drawtest::kWeaver);
    EXPECT_FALSE(unlocked(30));
    arrive(drawtest::kWeaver);
    EXPECT_TRUE(unlocked(30));  // the tenth bird
}

TEST_F(ArrivalTest, TheAnalyticsEventGoesOutOnTheFirstAndEveryTenthCreation) {
    // One more than 20, to show that the 21st sends nothing.
    for (int creation = 1; creation <= 21; ++creation) arrive(drawtest::kMeerkat);
    ASSERT_EQ(events.size(), 3u);
    const std::vector<std::string> counts = {"1", "10", "20"};
    for (size_t i = 0; i < events.size(); ++i) {
        // The count goes out twice, as text and as a number.
        EXPECT_EQ(events[i], (engine::JavaArgs{"animal", "get", counts[i], "", "create", std::stoi(counts[i])}));
    }
    EXPECT_EQ(stored(animalkeys::kTotalAnimalCreate), 21);
}

}  // namespace
