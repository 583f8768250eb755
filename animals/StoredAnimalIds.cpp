#include "animals/StoredAnimalIds.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "animals/AnimalKeys.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

namespace {

// The id a key of the family names, or -1 when its number is not the plain decimal text of an id below `end`
// ("KEY_AREA_FOR_ID_07" or "_-1" name no id the game writes).
int idOfKey(std::string_view key, std::string_view prefix, int end) {
    const std::string_view digits = key.substr(prefix.size());
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return -1;
    int id = -1;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || rest != digits.data() + digits.size() || id < 0 || id >= end) return -1;
    return id;
}

}  // namespace

std::vector<int> storedAnimalIds() {
    const engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const int end = std::min(store.getIntegerForKey(animalkeys::kNextId, 0), HelloWorldScene::MAX_RESTORED_ANIMAL_IDS);
    std::vector<int> ids;
    if (end <= 0) return ids;
    for (const std::string& prefix : {animalkeys::kAreaForIdPrefix, animalkeys::kIndexForIdPrefix}) {
        store.forEachKey(prefix, [&](const std::string& key) {
            if (const int id = idOfKey(key, prefix, end); id >= 0) ids.push_back(id);
        });
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
