/*
 * Keeps relic points, ownership, equipping, the delay after unequipping and slot unlocks in the
 * key-value store, with no copy held in memory. A relic number is a row of the relic table, so
 * loadRelicCSV has to run first: while the table is empty no number is valid and a relic reads as
 * not owned. Equipping and unequipping write the store and then call the three update methods,
 * which would otherwise work from the old state. The delay is a start stamp that refreshRelicReady
 * replaces with "-1" once it has passed.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "animals/RelicKeys.h"
#include "foundation/TimeManager.h"
#include "foundation/TruncateToInt.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

namespace {
// Written once the delay has been seen to end, so the relic reads as free from then on.
constexpr const char* kReadyDone = "-1";
// In seconds, like the stamps and the clock it is added to.
constexpr int kReadyTime = 120;

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// Callers add in 64 bits and narrow here, so a sum past the int range stops at its limit:
// 2147483640 + 100 is stored as 2147483647.
int clampToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// The stamp keeps the form the store has always held: whole seconds as fixed-point text with sixteen decimals.
std::string stampText(std::int32_t seconds) { return std::to_string(seconds) + ".0000000000000000"; }

std::int32_t now() { return TimeManager::getInstance()->getCurrentTime(); }
}  // namespace

int HelloWorldScene::getRelicPoint() const { return store().getIntegerForKey(relickeys::kRelicPoint, 0); }

// A negative amount lowers the balance and leaves the lifetime total alone, so that total counts
// points gained and not points held. The balance may go below zero here; a caller that spends has
// to compare with getRelicPoint first.
void HelloWorldScene::addRelicPoint(int amount) {
    store().setIntegerForKey(relickeys::kRelicPoint, clampToInt(std::int64_t{getRelicPoint()} + amount));
    if (amount > 0) {
        const std::int64_t total = store().getIntegerForKey(relickeys::kTotalRelicGet, 0);
        store().setIntegerForKey(relickeys::kTotalRelicGet, clampToInt(total + amount));
    }
}

// Gives points back without raising the lifetime total, which addRelicPoint would count a second
// time.
void HelloWorldScene::refundRelicPoint(int amount) {
    store().setIntegerForKey(relickeys::kRelicPoint, clampToInt(std::int64_t{getRelicPoint()} + amount));
}

bool HelloWorldScene::isRelicUnlocked(int relic) const {
    return isRelicNumber(relic) && store().getBoolForKey(relickeys::haveIt(relic), false);
}

void HelloWorldScene::unlockRelic(int relic) {
    if (!isRelicNumber(relic)) {
        engine::log("unlockRelic: no relic %d (the table holds %d)", relic, getRelicCount());
        return;
    }
    store().setBoolForKey(relickeys::haveIt(relic), true);
    resetRelic();
}

bool HelloWorldScene::isRelicInUse(int relic) const {
    return isRelicNumber(relic) && store().getBoolForKey(relickeys::inUse(relic), false);
}

void HelloWorldScene::equipRelic(int relic) {
    if (!isRelicNumber(relic)) {
        engine::log("equipRelic: no relic %d (the table holds %d)", relic, getRelicCount());
        return;
    }
    store().setBoolForKey(relickeys::inUse(relic), true);
    updateMainTreeItem();
    updateTapReward();
    updateTotalSanhoEffect();
}

void HelloWorldScene::unequipRelic(int relic) {
    if (!isRelicNumber(relic)) {
        engine::log("unequipRelic: no relic %d (the table holds %d)", relic, getRelicCount());
        return;
    }
    // The stamp is written while the relic still counts as in use. With the flag cleared first,
    // the relic would read as Free for a moment, on a missing or old stamp.
    store().setStringForKey(relickeys::readyStartTime(relic), stampText(now()));
    store().setBoolForKey(relickeys::inUse(relic), false);
    updateMainTreeItem();
    updateTapReward();
    updateTotalSanhoEffect();
}

// The order of the tests matters: equipRelic leaves an old stamp in place, so an equipped relic
// may still carry a positive one and must be recognised before the stamp is read.
HelloWorldScene::RelicState HelloWorldScene::getRelicState(int relic) const {
    if (!isRelicUnlocked(relic)) return RelicState::NotOwned;
    if (isRelicInUse(relic)) return RelicState::Equipped;
    return getRelicReadyStartedTime(relic) > 0 ? RelicState::GettingReady : RelicState::Free;
}

int HelloWorldScene::getOwnedRelicCount() const {
    int owned = 0;
    for (int relic = 0; relic < getRelicCount(); ++relic) owned += isRelicUnlocked(relic);
    return owned;
}

// Ascending by relic number, not by the time of equipping. getRelicInSlot depends on this order,
// so equipping a lower-numbered relic moves the later ones along by a slot.
std::vector<int> HelloWorldScene::getEquippedRelics() const {
    std::vector<int> equipped;
    for (int relic = 0; relic < getRelicCount(); ++relic) {
        if (isRelicInUse(relic)) equipped.push_back(relic);
    }
    return equipped;
}

// Positive is the second the delay began, 0 means no stamp or no such relic, and -1 means a delay
// that has been seen to end.
int HelloWorldScene::getRelicReadyStartedTime(int relic) const {
    if (!isRelicNumber(relic)) return 0;
    const std::string stamp = store().getStringForKey(relickeys::readyStartTime(relic), "");
    // strtod reads "" as 0; a damaged stamp such as "1e30" saturates instead of overflowing.
    return truncateToInt(std::strtod(stamp.c_str(), nullptr));
}

int HelloWorldScene::getRelicReadyTime() const { return kReadyTime; }

// Returns the seconds left, or nothing when no delay is running. With a stamp of 1000, time 1050
// gives 120 + 1000 - 1050 = 70 and time 1120 still gives 0; at 1121 the result is negative, the
// stamp becomes "-1" and the relic turns Free.
std::optional<int> HelloWorldScene::refreshRelicReady(int relic) {
    if (getRelicState(relic) != RelicState::GettingReady) return std::nullopt;
    const std::int64_t left = std::int64_t{getRelicReadyTime()} + getRelicReadyStartedTime(relic) - now();
    if (left >= 0) return clampToInt(left);
    store().setStringForKey(relickeys::readyStartTime(relic), kReadyDone);
    return std::nullopt;
}

bool HelloWorldScene::isRelicSlotUnlocked(int slot) const {
    if (slot < 0 || slot >= RELIC_SLOT_COUNT) return false;
    return slot < RELIC_FREE_SLOT_COUNT || store().getBoolForKey(relickeys::slotUnlocked(slot), false);
}

void HelloWorldScene::unlockRelicSlot(int slot) {
    if (slot < 0 || slot >= RELIC_SLOT_COUNT) {
        engine::log("unlockRelicSlot: no slot %d", slot);
        return;
    }
    store().setBoolForKey(relickeys::slotUnlocked(slot), true);
}

int HelloWorldScene::getUnlockedRelicSlotCount() const {
    int unlocked = 0;
    for (int slot = 0; slot < RELIC_SLOT_COUNT; ++slot) unlocked += isRelicSlotUnlocked(slot);
    return unlocked;
}

// Answers -1 for a locked or nonexistent slot as well as for an open slot that has no relic left
// to show.
int HelloWorldScene::getRelicInSlot(int slot) const {
    if (!isRelicSlotUnlocked(slot)) return -1;
    int position = 0;  // among the unlocked slots, so that buying slot 4 before slot 3 still shows the fourth
    for (int before = 0; before < slot; ++before) position += isRelicSlotUnlocked(before);
    const std::vector<int> equipped = getEquippedRelics();
    return position < static_cast<int>(equipped.size()) ? equipped[position] : -1;
}
