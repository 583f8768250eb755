#pragma once
#include <string>

// The stored keys of the herd. Character writes the id keys when it places a drawn animal, so they live here
// rather than inside one source file.
namespace animalkeys {

inline const std::string kNextId = "KEY_NEXT_ID";
inline const std::string kInventorySlotCount = "KEY_INVENTORY_SLOT_COUNT";

inline const std::string kAreaForIdPrefix = "KEY_AREA_FOR_ID_";
inline const std::string kIndexForIdPrefix = "KEY_INDEX_FOR_ID_";
inline std::string areaForId(int id) { return kAreaForIdPrefix + std::to_string(id); }
inline std::string indexForId(int id) { return kIndexForIdPrefix + std::to_string(id); }
inline std::string accumulatedCount(int catalogueIndex) {
    return "KEY_ACCUMULATED_ANIMAL_COUNT_FORMAT_" + std::to_string(catalogueIndex);
}
// Area first, then the species number (column 0), not the catalogue index.
inline std::string countInArea(int area, int speciesNumber) {
    return "AnimalCount" + std::to_string(area) + "_" + std::to_string(speciesNumber);
}
inline std::string hunted(int catalogueIndex) { return "HUNTED_" + std::to_string(catalogueIndex); }
inline std::string areaUnlocked(int area) { return "AreaUnlocked" + std::to_string(area); }
// By species number, as the area counts.
inline std::string animalUnlocked(int speciesNumber) { return "AnimalUnlocked" + std::to_string(speciesNumber); }

// The draws: rare animals bought with gems (they leave the relic-point price where it was), and the animals
// and rare animals ever drawn, which the achievement statistics show.
inline const std::string kAnimalByGem = "ANIMAL_BY_GEM";
inline const std::string kTotalAnimalCreate = "KEY_TOTAL_ANIMAL_CREATE";
inline const std::string kTotalRareAnimalCreate = "KEY_TOTAL_RARE_ANIMAL_CREATE";

}  // namespace animalkeys
