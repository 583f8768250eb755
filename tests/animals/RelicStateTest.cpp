/*
 * Checks the relic rules beneath the screen: points, ownership, wearing, the delay before a relic
 * can be worn again, and the slots. A relic's state follows from three stored keys: owned, in use
 * and the stamp of its last unequip. Equipping and unequipping write their keys and then run
 * refreshes, whose names the fixture records in order. Time alone changes no state; a refresh has
 * to see that the delay is over and clear the stamp.
 */
#include <climits>

#include "animals/RelicKeys.h"
#include "tests/animals/RelicTestSupport.h"

using relictest::RelicTest;
using State = HelloWorldScene::RelicState;

namespace {

// What must run after each equip and unequip, in this order.
const std::vector<std::string> kRefreshes = {"tree row", "tap reward", "life per second"};

class RelicStateTest : public RelicTest {
protected:
    void SetUp() override {
        RelicTest::SetUp();
        // Ten empty rows are enough, as these rules need only the table's size: 0 to 9 are relics
        // and 10 is the first number outside.
        loadRelics(std::vector<std::vector<std::string>>(10));
        // Loading writes log lines of its own; they are dropped so that a test finds only what it
        // caused.
        log.lines.clear();
    }
    // The stored text as it stands; "?" means that no stamp was ever written.
    std::string stamp(int relic) { return store().getStringForKey(relickeys::readyStartTime(relic), "?"); }
};

TEST_F(RelicStateTest, RelicPointsCountEveryGainButNotSpending) {
    EXPECT_EQ(world->getRelicPoint(), 0);
    world->addRelicPoint(7);
    world->addRelicPoint(-5);
    world->addRelicPoint(0);
    // 7 - 5 + 0 = 2 points in hand, while the running total counts the gain of 7 only.
    EXPECT_EQ(world->getRelicPoint(), 2);
    EXPECT_EQ(store().getIntegerForKey(relickeys::kRelicPoint, -1), 2);
    EXPECT_EQ(store().getIntegerForKey(relickeys::kTotalRelicGet, -1), 7);
    world->addRelicPoint(-10);  // callers check before spending; the store takes what it is told
    EXPECT_EQ(world->getRelicPoint(), -8);
}

TEST_F(RelicStateTest, RelicPointsSaturateInsteadOfOverflowing) {
    store().setIntegerForKey(relickeys::kRelicPoint, INT_MAX - 1);
    store().setIntegerForKey(relickeys::kTotalRelicGet, INT_MAX - 1);
    // Both counters stand one below the top, so adding 5 must stop each of them at INT_MAX and not
    // wrap round.
    world->addRelicPoint(5);
    EXPECT_EQ(world->getRelicPoint(), INT_MAX);
    EXPECT_EQ(store().getIntegerForKey(relickeys::kTotalRelicGet, 0), INT_MAX);
    store().setIntegerForKey(relickeys::kRelicPoint, INT_MIN + 1);
    // The same at the lower end, where the sum would fall far below INT_MIN.
    world->addRelicPoint(INT_MIN);
    EXPECT_EQ(world->getRelicPoint(), INT_MIN);
}

TEST_F(RelicStateTest, UnlockingOwnsTheRelicAndRebuildsTheList) {
    EXPECT_FALSE(world->isRelicUnlocked(3));
    world->unlockRelic(3);
    EXPECT_TRUE(store().getBoolForKey(relickeys::haveIt(3), false));
    EXPECT_TRUE(world->isRelicUnlocked(3));
    // Unlocking rebuilds the rows and runs none of the refreshes that equipping does.
    EXPECT_EQ(world->calls, std::vector<std::string>{"relic rows"});
    store().setBoolForKey(relickeys::haveIt(7), true);
    store().setBoolForKey(relickeys::haveIt(10), true);  // beyond the table: not a relic
    EXPECT_EQ(world->getOwnedRelicCount(), 2);
}

TEST_F(RelicStateTest, EquipAndUnequipWriteFirstThenRefreshInOrder) {
    // The in-use flag of relic 4 is noted at every refresh. Three times true shows that the key
    // was written before the first of them ran.
    watched = 4;
    world->equipRelic(4);
    EXPECT_TRUE(store().getBoolForKey(relickeys::inUse(4), false));
    EXPECT_EQ(world->calls, kRefreshes);
    EXPECT_EQ(watchedInUse, std::vector<bool>(3, true));

    world->calls.clear();
    watchedInUse.clear();
    // The clock moves on so that the stamp must come from the moment of unequipping, not from the
    // start of the test.
    engine::Clock::set(kNow + 30);
    world->unequipRelic(4);
    EXPECT_FALSE(world->isRelicInUse(4));
    EXPECT_EQ(stamp(4), std::to_string(kNow + 30) + ".0000000000000000");
    EXPECT_EQ(world->getRelicReadyStartedTime(4), kNow + 30);
    EXPECT_EQ(world->calls, kRefreshes);
    EXPECT_EQ(watchedInUse, std::vector<bool>(3, false));
}

TEST_F(RelicStateTest, RelicNumbersOutsideTheTableWriteNothing) {
    // The nearest numbers on either side of 0 to 9, and both ends of int.
    for (int relic : {-1, 10, INT_MAX, INT_MIN}) {
        world->unlockRelic(relic);
        world->equipRelic(relic);
        world->unequipRelic(relic);
        const std::string n = std::to_string(relic);
        EXPECT_FALSE(store().hasKey(relickeys::haveIt(relic))) << n;
        EXPECT_FALSE(store().hasKey(relickeys::inUse(relic))) << n;
        EXPECT_FALSE(store().hasKey(relickeys::readyStartTime(relic))) << n;
        EXPECT_FALSE(world->isRelicUnlocked(relic));
        EXPECT_FALSE(world->isRelicInUse(relic));
        EXPECT_EQ(world->getRelicState(relic), State::NotOwned);
        EXPECT_EQ(world->refreshRelicReady(relic), std::nullopt);
    }
    // A refused number must not set off a refresh either.
    EXPECT_TRUE(world->calls.empty());
    EXPECT_TRUE(logged("equipRelic: no relic 10 (the table holds 10)"));
    // A stray key for a number the table does not hold is not read either.
    store().setBoolForKey(relickeys::haveIt(-1), true);
    EXPECT_FALSE(world->isRelicUnlocked(-1));
}

TEST_F(RelicStateTest, ReadyStampsReadAsTruncatedNumbers) {
    // An absent key is a case of its own, given as nullopt.
    struct Case {
        std::optional<std::string> stored;
        int read;
    };
    const std::vector<Case> cases = {
        {std::nullopt, 0}, {"", 0}, {"-1", -1}, {"1700000123.0000000000000000", 1700000123}, {"12.9", 12},
        {"abc", 0}, {"1e30", INT_MAX}, {"-1e30", INT_MIN}, {"nan", 0},
    };
    for (const Case& c : cases) {
        if (c.stored) store().setStringForKey(relickeys::readyStartTime(2), *c.stored);
        else store().deleteValueForKey(relickeys::readyStartTime(2));
        // Fractions are cut off, so 12.9 reads 12; values beyond int stop at its ends, and text
        // that is no number reads 0.
        EXPECT_EQ(world->getRelicReadyStartedTime(2), c.read) << c.stored.value_or("(absent)");
    }
    EXPECT_EQ(world->getRelicReadyTime(), 120);
}

TEST_F(RelicStateTest, StatesFollowTheStoredKeys) {
    struct Case {
        bool owned, inUse;
        std::string stamp;
        State state;
    };
    // Ownership decides first, then the in-use flag, then the stamp. A worn relic with an old
    // stamp is therefore Equipped, and a free one waits only when its stamp is above 0.
    const std::vector<Case> cases = {
        {false, false, "", State::NotOwned},      {false, true, "", State::NotOwned},
        {true, true, "1700000000", State::Equipped}, {true, false, "1700000000", State::GettingReady},
        {true, false, "", State::Free},           {true, false, "-1", State::Free},
        {true, false, "0", State::Free},
    };
    for (const Case& c : cases) {
        store().setBoolForKey(relickeys::haveIt(5), c.owned);
        store().setBoolForKey(relickeys::inUse(5), c.inUse);
        store().setStringForKey(relickeys::readyStartTime(5), c.stamp);
        EXPECT_EQ(world->getRelicState(5), c.state) << c.owned << c.inUse << " '" << c.stamp << "'";
    }
}

TEST_F(RelicStateTest, TheReEquipDelayEndsAtTheFirstRefreshPastItsTime) {
    world->unlockRelic(1);
    world->equipRelic(1);
    world->unequipRelic(1);  // at kNow
    EXPECT_EQ(world->getRelicState(1), State::GettingReady);
    // The answer is the number of seconds left, here the whole delay.
    EXPECT_EQ(world->refreshRelicReady(1), 120);

    engine::Clock::set(kNow + 120);
    // 0 is still an answer: the relic waits through this second and is freed only beyond it.
    // nullopt means that there is nothing to wait for.
    EXPECT_EQ(world->refreshRelicReady(1), 0);
    EXPECT_EQ(world->getRelicState(1), State::GettingReady);

    // Time alone frees nothing: the stamp stays until a refresh sees the delay over.
    engine::Clock::set(kNow + 5000);
    EXPECT_EQ(world->getRelicState(1), State::GettingReady);
    EXPECT_EQ(stamp(1), std::to_string(kNow) + ".0000000000000000");

    // The clock goes back to the first second past the delay. The stamp is still there, because
    // asking for the state above did not clear it.
    engine::Clock::set(kNow + 121);
    EXPECT_EQ(world->refreshRelicReady(1), std::nullopt);
    EXPECT_EQ(stamp(1), "-1");
    EXPECT_EQ(world->getRelicState(1), State::Free);
    EXPECT_EQ(world->refreshRelicReady(1), std::nullopt);
}

TEST_F(RelicStateTest, RefreshLeavesRelicsThatAreNotGettingReadyAlone) {
    const std::string old = "1000.0000000000000000";
    store().setStringForKey(relickeys::readyStartTime(2), old);  // equipped again with an old stamp
    store().setBoolForKey(relickeys::haveIt(2), true);
    store().setBoolForKey(relickeys::inUse(2), true);
    store().setStringForKey(relickeys::readyStartTime(3), old);  // not owned
    // Both stamps ran out long ago, so a refresh that looked at the stamp alone would write -1
    // here. Being worn or not owned must be checked first.
    EXPECT_EQ(world->refreshRelicReady(2), std::nullopt);
    EXPECT_EQ(world->refreshRelicReady(3), std::nullopt);
    EXPECT_EQ(stamp(2), old);
    EXPECT_EQ(stamp(3), old);
}

TEST_F(RelicStateTest, ThreeSlotsAreFreeAndTwoAreBought) {
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(world->isRelicSlotUnlocked(slot)) << slot;
    EXPECT_FALSE(world->isRelicSlotUnlocked(3));
    EXPECT_FALSE(world->isRelicSlotUnlocked(4));
    EXPECT_EQ(world->getUnlockedRelicSlotCount(), 3);
    world->unlockRelicSlot(3);
    EXPECT_TRUE(store().getBoolForKey(relickeys::slotUnlocked(3), false));
    EXPECT_TRUE(world->isRelicSlotUnlocked(3));
    EXPECT_EQ(world->getUnlockedRelicSlotCount(), 4);
    for (int slot : {-1, 5, INT_MIN, INT_MAX}) {
        world->unlockRelicSlot(slot);
        // A number outside 0 to 4 leaves no key behind.
        EXPECT_FALSE(store().hasKey(relickeys::slotUnlocked(slot))) << slot;
        EXPECT_FALSE(world->isRelicSlotUnlocked(slot)) << slot;
        EXPECT_EQ(world->getRelicInSlot(slot), -1) << slot;
    }
}

TEST_F(RelicStateTest, TheJthUnlockedSlotShowsTheJthEquippedRelic) {
    // Four relics go on with three slots open: equipRelic does not count slots, and the limit is
    // applied where a row is tapped. The order of equipping is lost, as the list comes back sorted
    // by number.
    for (int relic : {9, 1, 6, 4}) world->equipRelic(relic);
    EXPECT_EQ(world->getEquippedRelics(), (std::vector<int>{1, 4, 6, 9}));
    world->unlockRelicSlot(4);  // bought before slot 3
    std::vector<int> shown;
    for (int slot = 0; slot < 5; ++slot) shown.push_back(world->getRelicInSlot(slot));
    // Slots 0, 1, 2 and 4 are open, so the fourth relic, 9, passes over slot 3.
    EXPECT_EQ(shown, (std::vector<int>{1, 4, 6, -1, 9}));

    world->unequipRelic(4);
    shown.clear();
    for (int slot = 0; slot < 5; ++slot) shown.push_back(world->getRelicInSlot(slot));
    // Three relics fill the first three slots. Slot 3 is locked and slot 4 is open but empty, and
    // both answer -1.
    EXPECT_EQ(shown, (std::vector<int>{1, 6, 9, -1, -1}));
}

}  // namespace
