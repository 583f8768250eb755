/*
 * Keeps the records of the player's animals in the key-value store and derives levels, survival
 * power and the life multiplier from them. There are two kinds of record: by animal id, the area
 * and species of one animal, and by species, an accumulated count, a hunted flag and counts per
 * area. Level and survival power come from the accumulated count, while ownership totals and the
 * life multiplier walk the ids. Nothing is cached here, so a change counts from the next call, and
 * code that adds or removes an animal has to keep both kinds in step.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include "animals/AnimalKeys.h"
#include "animals/StoredAnimalIds.h"
#include "foundation/BigNum.h"
#include "foundation/TextToInt.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// The sum is made in 64 bits and then clamped, so a count at the largest int stays there instead
// of wrapping to a negative one.
int saturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

// The species count as the level rules read it: a damaged negative count is no animal.
struct LevelProgress {
    int level;
    // Animals already gathered towards the next level, less than that level needs.
    int exp;
};

// Spends the count level by level: 2 animals lead to level 2, 3 more to level 3, and so on. A
// count of 7 pays 2 and 3 and ends at level 3 with 2 left. Level 9 is reached at 44, so 67 leaves
// 23 there, which makes level 11 with 3 left.
LevelProgress levelProgress(int count) {
    int level = 1;
    int left = std::max(count, 0);
    // From level 9 on every level needs the same 10, so the rest is one division (a huge count stays cheap).
    while (level < 9 && left >= HelloWorldScene::getAnimalCountForLevelUp(level)) {
        left -= HelloWorldScene::getAnimalCountForLevelUp(level);
        ++level;
    }
    const int need = HelloWorldScene::getAnimalCountForLevelUp(level);
    // Below level 9 the loop stopped because too little was left, so there is nothing to divide.
    if (level == 9 && left >= need) {
        level += left / need;
        left %= need;
    }
    return {level, left};
}

// Every stored id in order with its area, so that a corrupt id count cannot stall every count and every
// life-per-tap refresh.
template <class Visit>
void forEachId(Visit visit) {
    // An id without a stored area counts as standing on the field.
    for (int id : storedAnimalIds()) visit(id, store().getIntegerForKey(animalkeys::areaForId(id), AREA_FIELD));
}

}  // namespace

// The number in the species table, which may differ from the catalogue index. The counts per area
// are keyed by this number, the accumulated counts and hunted flags by the catalogue index.
int HelloWorldScene::getAnimalIndex(int catalogueIndex) const {
    return textToInt(catalogueCell(csvAnimalNumber, catalogueIndex));
}

// An id that was never issued reads as AREA_FIELD too, so the answer does not prove that the
// animal exists; isIssuedAnimalId does that check.
int HelloWorldScene::getArea(int id) const { return store().getIntegerForKey(animalkeys::areaForId(id), AREA_FIELD); }

// A missing record reads as 0, which is also a valid catalogue index.
int HelloWorldScene::getAnimalIndexForID(int id) const {
    return store().getIntegerForKey(animalkeys::indexForId(id), 0);
}

bool HelloWorldScene::isIssuedAnimalId(int id) const {
    return id >= 0 && id < store().getIntegerForKey(animalkeys::kNextId, 0);
}

// Refusing unissued ids keeps stray records out of the store, where a later animal given that id
// would inherit them.
void HelloWorldScene::setAnimalArea(int id, int area) {
    if (!isIssuedAnimalId(id)) {
        engine::log("no animal id %d: its area stays unstored", id);
        return;
    }
    store().setIntegerForKey(animalkeys::areaForId(id), area);
}

int HelloWorldScene::getTotalAnimalCountThatIHave() const {
    int owned = 0;
    forEachId([&](int, int area) { owned += isOwnedArea(area) ? 1 : 0; });
    return owned;
}

int HelloWorldScene::getTotalAnimalCount(int) const { return getTotalAnimalCountThatIHave(); }

// Compares the area itself, so it can also count ids in an area that isOwnedArea rejects.
int HelloWorldScene::getTotalAnimalCountInArea(int area) const {
    int count = 0;
    forEachId([&](int, int idArea) { count += idArea == area ? 1 : 0; });
    return count;
}

int HelloWorldScene::getAccumulatedAnimalCount(int catalogueIndex) const {
    return store().getIntegerForKey(animalkeys::accumulatedCount(catalogueIndex), 0);
}

void HelloWorldScene::addAccumulatedAnimalCount(int catalogueIndex) {
    store().setIntegerForKey(animalkeys::accumulatedCount(catalogueIndex),
                             saturatingAdd(getAccumulatedAnimalCount(catalogueIndex), 1));
}

// A count of 0 or a damaged negative one is left as it is, so a removal cannot push it further
// down.
void HelloWorldScene::subtractAccumulatedAnimalCount(int catalogueIndex) {
    const int count = getAccumulatedAnimalCount(catalogueIndex);
    store().setIntegerForKey(animalkeys::accumulatedCount(catalogueIndex), count > 0 ? count - 1 : count);
}

// Level 1 needs 2 animals, level 8 needs 9, and from level 9 on it stays at 10. levelProgress
// relies on that constant for its division.
int HelloWorldScene::getAnimalCountForLevelUp(int level) { return std::min(level + 1, 10); }

int HelloWorldScene::getAnimalLevel(int catalogueIndex) const {
    return levelProgress(getAccumulatedAnimalCount(catalogueIndex)).level;
}

int HelloWorldScene::getAnimalExp(int catalogueIndex) const {
    return levelProgress(getAccumulatedAnimalCount(catalogueIndex)).exp;
}

int HelloWorldScene::getSurvivalPower(int catalogueIndex) const {
    if (!isCatalogueIndex(catalogueIndex)) {
        engine::log("survival power of catalogue index %d: no such species", catalogueIndex);
        return 0;
    }
    // Single precision step by step: the hunter comparison depends on these exact values (index 0 at
    // level 6 is 104, not 105).
    const float base = static_cast<float>(100 + 10 * catalogueIndex);
    // One percent more per level above the first: index 2 at level 1 has factor 1 and keeps its
    // base of 120.
    const float factor = static_cast<float>(getAnimalLevel(catalogueIndex) - 1) * 0.01f + 1.0f;
    const float power = base * factor;
    // The limit is tested before the cast, because casting a float beyond the int range is
    // undefined.
    return power >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(power);
}

// A species adds its power once however many of its animals there are; more animals help only
// through the level. The sum runs in 64 bits and is capped at the end.
int HelloWorldScene::getTotalSurvivalPower() const {
    std::int64_t total = 0;
    for (int s = 0; s < getSpeciesCount(); ++s) {
        if (getAccumulatedAnimalCount(s) > 0 && !isHunted(s)) total += getSurvivalPower(s);
    }
    return static_cast<int>(std::min<std::int64_t>(total, INT_MAX));
}

// A flag of the whole species, separate from the area of an id: huntAnimal moves an id to
// AREA_HUNTED and does not touch this flag.
bool HelloWorldScene::isHunted(int catalogueIndex) const {
    return store().getBoolForKey(animalkeys::hunted(catalogueIndex), false);
}

void HelloWorldScene::setHunted(int catalogueIndex, bool hunted) {
    store().setBoolForKey(animalkeys::hunted(catalogueIndex), hunted);
}

int HelloWorldScene::getAnimalCountInArea(int area, int catalogueIndex) const {
    if (!isCatalogueIndex(catalogueIndex)) return 0;
    return store().getIntegerForKey(animalkeys::countInArea(area, getAnimalIndex(catalogueIndex)), 0);
}

// The delta may be negative, and the result stops at 0: a count of 2 with a delta of -5 stores 0.
void HelloWorldScene::addAnimalCountInArea(int area, int catalogueIndex, int delta) {
    if (!isCatalogueIndex(catalogueIndex)) {
        engine::log("area count of catalogue index %d: no such species", catalogueIndex);
        return;
    }
    const int count = getAnimalCountInArea(area, catalogueIndex);
    store().setIntegerForKey(animalkeys::countInArea(area, getAnimalIndex(catalogueIndex)),
                             std::max(saturatingAdd(count, delta), 0));
}

// Changes the value in place, and the factors multiply instead of adding up: two owned animals of
// 150 percent give 2.25 times the value, not 2 times.
void HelloWorldScene::applyAnimalEffect(BigNum* value) const {
    if (!value) return;
    forEachId([&](int id, int area) {
        if (!isOwnedArea(area)) return;
        const int s = getAnimalIndexForID(id);
        // An id of a species the table no longer has (or a row too short to reach column 9) would multiply
        // by 0 and wipe the income: skip it.
        if (!isCatalogueIndex(s) || s >= static_cast<int>(csvAnimalLifePercent.size())) {
            engine::log("animal id %d has catalogue index %d, outside the catalogue: no life effect", id, s);
            return;
        }
        const int percent = textToInt(catalogueCell(csvAnimalLifePercent, s));
        value->multiply(static_cast<float>(percent) * 0.01f);
    });
}

// The field is open without any stored flag, so a new store already has one usable area.
bool HelloWorldScene::isAreaUnlocked(int area) const {
    return area == AREA_FIELD || store().getBoolForKey(animalkeys::areaUnlocked(area), false);
}

void HelloWorldScene::unlockArea(int area) { store().setBoolForKey(animalkeys::areaUnlocked(area), true); }

void HelloWorldScene::onExpandInventoryClick() {}

int HelloWorldScene::getInventorySlotCount() const { return 0; }

void HelloWorldScene::addInventorySlotCount() {
    store().setIntegerForKey(animalkeys::kInventorySlotCount, getInventorySlotCount() + 1);
}
