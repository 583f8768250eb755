/*
 * Reads levels from the key-value store and holds them within their range, leaving the stored
 * value itself unchanged. The log walks a table of keys with their ceilings and reports each level
 * that storedLevel would change.
 */
#include "economy/StoredLevel.h"

#include <algorithm>
#include <vector>

#include "economy/PlantRules.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/SceneKeys.h"

namespace economy {
namespace {

// The ceiling here has to match the one the game passes when it reads the same key, or the log
// would name a value the game does not use.
struct LevelKey {
    std::string key;
    int highest;
};

// Every stored level the game reads: the tree's, the plants', the skills' and the quest tap buff's.
std::vector<LevelKey> levelKeys() {
    std::vector<LevelKey> keys = {{scenekeys::kTreeLevel, kHighestLevel},
                                  {scenekeys::kTreeBonusLevel, kHighestBonusLevel},
                                  {scenekeys::kAutoTapLevel, kHighestLevel},
                                  {scenekeys::kBigTapLevel, kHighestLevel},
                                  {scenekeys::kBuffLevel, kHighestLevel},
                                  {scenekeys::kTapBuffLevel, kHighestLevel},
                                  {scenekeys::kQuestTapBuffLevel, kHighestBonusLevel}};
    for (int plant = 0; plant < kPlantCount; ++plant) {
        keys.push_back({scenekeys::plantLevel(plant), kHighestLevel});
        keys.push_back({scenekeys::plantBonusLevel(plant), kHighestBonusLevel});
    }
    return keys;
}

}  // namespace

int storedLevel(const std::string& key, int highest) {
    // A missing key reads as 0. With a ceiling of 10000, a stored -5 reads as 0 and 12000 as
    // 10000.
    return std::clamp(engine::KeyValueStore::getInstance().getIntegerForKey(key, 0), 0, highest);
}

void logStoredLevelsOutOfRange() {
    const engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (const LevelKey& level : levelKeys()) {
        const int stored = store.getIntegerForKey(level.key, 0);
        if (stored < 0 || stored > level.highest) {
            engine::log("stored level %s is %d: it reads as %d", level.key.c_str(), stored,
                        storedLevel(level.key, level.highest));
        }
    }
}

}  // namespace economy
