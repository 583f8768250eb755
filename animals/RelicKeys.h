#pragma once
#include <string>

// The stored keys of the relics (docs/relic-table.md), beside the herd's in animals/AnimalKeys.h.
namespace relickeys {

inline constexpr const char* kRelicPoint = "RelicPoint";
inline constexpr const char* kTotalRelicGet = "KEY_TOTAL_RELIC_GET";

inline std::string haveIt(int relic) { return "RelicHaveIt" + std::to_string(relic); }
inline std::string inUse(int relic) { return "RelicInUse" + std::to_string(relic); }
inline std::string readyStartTime(int relic) { return "RelicReadyStartTime" + std::to_string(relic); }
inline std::string slotUnlocked(int slot) { return "RelicSlotUnlockedFormat" + std::to_string(slot); }

}  // namespace relickeys
