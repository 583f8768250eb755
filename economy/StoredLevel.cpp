#include "economy/StoredLevel.h"

#include <algorithm>
#include <vector>

#include "economy/PlantRules.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace economy {
namespace {

struct LevelKey {
    std::string key;
    int highest;
};

// Every stored level the game reads: the tree's, the plants', the skills' and the quest tap buff's.
std::vector<LevelKey> levelKeys() {
    std::vector<LevelKey> keys = {{"Taplevel", kHighestLevel},         {"maintree_bonus_level", kHighestBonusLevel},
                                  {"AutoTapLevel", kHighestLevel},     {"BigTapLevel", kHighestLevel},
                                  {"BuffLevel", kHighestLevel},        {"TapBuffLevel", kHighestLevel},
                                  {"QuestTapBuffLevel", kHighestBonusLevel}};
    for (int plant = 0; plant < kPlantCount; ++plant) {
        keys.push_back({"SanhoLevel" + std::to_string(plant), kHighestLevel});
        keys.push_back({"sanho_bonus_level_" + std::to_string(plant), kHighestBonusLevel});
    }
    return keys;
}

}  // namespace

int storedLevel(const std::string& key, int highest) {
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
