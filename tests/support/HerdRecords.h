#pragma once
#include <optional>

#include "animals/AnimalKeys.h"
#include "platform/store/KeyValueStore.h"

namespace testsupport {

// Writes a herd record by hand, as the game stores a drawn animal: the next id issued, its catalogue index and
// its area (none: no area key, which reads as the field). Answers the id.
inline int addHerdRecord(int catalogueIndex, std::optional<int> area) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const int id = store.getIntegerForKey(animalkeys::kNextId, 0);
    store.setIntegerForKey(animalkeys::kNextId, id + 1);
    store.setIntegerForKey(animalkeys::indexForId(id), catalogueIndex);
    if (area) store.setIntegerForKey(animalkeys::areaForId(id), *area);
    return id;
}

}  // namespace testsupport
