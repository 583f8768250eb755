#pragma once
#include <string>

// The stored keys of the main scene and of the subsystems that keep its state (economy, goals, intro, app).
// Code, tests and benchmarks name a key only through here, so a key is spelt once. The herd's keys are in
// animals/AnimalKeys.h, the relics' in animals/RelicKeys.h.
namespace scenekeys {

// The life as "BigNum" dot-split text; written with what it pays for (HelloWorldScene::saveLife).
inline constexpr const char* kLife = "TheLife";
// The time of leaving (seconds): the absent reward is measured from it.
inline constexpr const char* kLastPausedTime = "KEY_LAST_PAUSED_TIME";
// The hour number (epoch seconds / 3600) of the last attack settled.
inline constexpr const char* kLastAttackCheckTime = "KEY_LAST_ATTACK_CHECK_TIME";
// The hunter's level: each lost or won attack moves it; its power is (level + 1) x 100.
inline constexpr const char* kAttackerLevel = "KEY_ATTACKER_LEVEL";
// The highest level the hunter has reached; the achievement page shows it.
inline constexpr const char* kBestHunterLevel = "KEY_BEST_HUNTER_LEVEL";
inline constexpr const char* kFirstTime = "KEY_IS_FIRST_TIME";
inline constexpr const char* kPrologueDone = "prologueDone";
inline constexpr const char* kTutorialDone = "tutorial_done";
inline constexpr const char* kAttendDay = "attend_day";  // epoch day of the last attendance counted
inline constexpr const char* kTotalPlayTime = "TOTAL_PLAY_TIME";
inline constexpr const char* kOdinEndTime = "odin_end_time";        // the protection's end (seconds)
inline constexpr const char* kRainingEndTime = "raining_end_time";  // the rain's end (seconds)

// The shop's video rows 0 to 2: the second from which the row is ready again; and the presses of any of them.
inline std::string shopTimerEnd(int row) { return "shop_timer_end_" + std::to_string(row); }
inline constexpr const char* kShopVideoUseCount = "key_shop_video_use_count";
// The present's offers taken, ever.
inline constexpr const char* kPresentUseCount = "key_present_use_count";

// The tree of life.
inline constexpr const char* kTreeLevel = "Taplevel";
inline constexpr const char* kTreeBonusLevel = "maintree_bonus_level";

// The plants, numbered 0 to 13.
inline std::string plantLevel(int plant) { return "SanhoLevel" + std::to_string(plant); }
inline std::string plantUnlocked(int plant) { return "SanhoUnlocked" + std::to_string(plant); }
inline std::string plantBonusLevel(int plant) { return "sanho_bonus_level_" + std::to_string(plant); }
inline constexpr const char* kLastPlantUnlocked = "last_sanho_unlocked";
inline constexpr const char* kPlantUnlockEventCount = "key_sanho_unlock_event";

// The skills' levels, and the time each skill was last used, by skill number (economy::SKILL_AUTO_TAP …).
inline constexpr const char* kAutoTapLevel = "AutoTapLevel";
inline constexpr const char* kBigTapLevel = "BigTapLevel";
inline constexpr const char* kBuffLevel = "BuffLevel";
inline constexpr const char* kTapBuffLevel = "TapBuffLevel";
inline constexpr const char* kQuestTapBuffLevel = "QuestTapBuffLevel";
inline constexpr const char* kSkillUseTimes[4] = {"WhenAutoTapUsed", "WhenBigTap", "WhenBuff", "RESETBuff"};
inline constexpr const char* kTotalSkillUse = "KEY_TOTAL_SKILL_USE";
inline constexpr const char* kSkillResetCount = "key_reset_skill_use_count";

// The scene's achievement progress by code; GameManager keeps a separate "Achievement_current%d" family.
inline std::string achievementCurrent(int code) { return "achievement_current_" + std::to_string(code); }
// The goal whose reward was claimed, 0 before the first claim.
inline std::string achievementRewardReceived(int code) { return achievementCurrent(code) + "_reward"; }

// The daily quests: the day number (epoch seconds / 86400) of the last reset, and each quest's claim of today.
// Their progress is the foundation's ("quest progress %d", foundation/World.cpp).
inline constexpr const char* kLastPlayDay = "KEY_LAST_PLAY_DAY";
inline std::string questRewardReceived(int quest) { return "questRewardReceived_" + std::to_string(quest); }

}  // namespace scenekeys
