// Any stored relic state (owned and equipped marks, re-equip stamps, unlocked slots, points, with values of any
// type) over the shipped relic table: every state, slot and sum reads without a crash, and slots show only
// equipped relics.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "animals/RelicKeys.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/SceneTables.h"
#include "fuzz/StoredValues.h"
#include "platform/runtime/Clock.h"

namespace {
std::string relicKey(FuzzedDataProvider& input) {
    // The range starts below zero, so records with negative numbers are stored too.
    const int n = input.ConsumeIntegralInRange(-2, 25);
    switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0: return relickeys::haveIt(n);
        case 1: return relickeys::inUse(n);
        case 2: return relickeys::readyStartTime(n);
        case 3: return relickeys::slotUnlocked(n);
        case 4: return relickeys::kRelicPoint;
        default: return relickeys::kTotalRelicGet;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The comma expression runs once per process, on the first input: it puts the table in place
    // and fixes the clock, so time-based states do not depend on when the target runs.
    static const bool tables = (putShippedTable("relic.csv"), engine::Clock::set(1'800'000'000), true);
    (void)tables;
    FuzzedDataProvider input(data, size);
    engine::KeyValueStore& store = emptiedStore();
    while (input.remaining_bytes() > 0) storeFuzzedValue(input, store, relicKey(input));

    auto scene = bareScene();
    scene->loadRelicCSV();
    (void)scene->getOwnedRelicCount();
    // Taken before the refreshes below, so the slot check also demands that refreshing a relic
    // brings no new one into a slot.
    const std::vector<int> equipped = scene->getEquippedRelics();
    // Both ends go one step outside the table, to -1 and to the count itself.
    for (int relic = -1; relic <= scene->getRelicCount(); ++relic) {
        (void)scene->getRelicState(relic);
        (void)scene->getRelicReadyStartedTime(relic);
        (void)scene->refreshRelicReady(relic);
    }
    for (int slot = -1; slot <= HelloWorldScene::RELIC_SLOT_COUNT; ++slot) {
        const int relic = scene->getRelicInSlot(slot);
        // -1 is the answer for a slot that shows no relic.
        FUZZ_CHECK(relic == -1 || std::find(equipped.begin(), equipped.end(), relic) != equipped.end());
    }
    FUZZ_CHECK(scene->getUnlockedRelicSlotCount() >= HelloWorldScene::RELIC_FREE_SLOT_COUNT);
    for (int kind = -1; kind <= RELIC_EFFECT_KIND_COUNT; ++kind) (void)scene->getRelicEffectSum(kind);
    // Both extremes of int are added to whatever points the input stored; only surviving is
    // tested, not the resulting number.
    scene->addRelicPoint(INT_MAX);
    scene->addRelicPoint(INT_MIN);
    return 0;
}
