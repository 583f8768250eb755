/*
 * Keeps the player's balances, switches and achievement progress as entries of one key-value
 * store. Values are not cached here, so a getter's default stands in until something is written. A
 * balance change reads, adds with saturation, then writes and flushes at once. Achievement goals
 * have to be stored before setAchievement can tell when one is reached.
 */
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/TextToInt.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {
engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// Balances are int32 in the store: a sum past the range stops at its end.
int saturatingSum(int balance, int delta) {
    // Widened to 64 bits before adding, since int overflow is undefined: 2147483647 + 5 is summed
    // exactly and then cut to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Currencies are written through at once: losing a purchase to a crash is worse than a flush.
void storeCurrency(const char* key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}

std::string goalKey(int id) { return "Achievement_goal" + std::to_string(id); }
std::string currentKey(int id) { return "Achievement_current" + std::to_string(id); }
}  // namespace

int GameManager::getGem() const { return store().getIntegerForKey("GemLeft", 30); }
void GameManager::setGem(int gems) { storeCurrency("GemLeft", gems); }
// On a fresh store the balance reads 30, so addGem(5) stores 35.
void GameManager::addGem(int delta) { setGem(saturatingSum(getGem(), delta)); }

void GameManager::rewardTapjoy(int gems) {
    // A negative grant would take gems away through addGem.
    if (gems <= 0) {
        engine::log("offer wall: a grant of %d gems is not paid", gems);
        return;
    }
    addGem(gems);
}

int GameManager::getCoin() const { return store().getIntegerForKey("CoinLeft", 0); }
void GameManager::setCoin(int coins) { storeCurrency("CoinLeft", coins); }
void GameManager::addCoin(int delta) { setCoin(saturatingSum(getCoin(), delta)); }

// Rounds up: 200 coins give 2 gems and 250 give 3. Adding the 1 after the division avoids the
// overflow that coins + 99 would meet near the int limit.
int GameManager::getGemForCoin(int coins) { return coins / 100 + (coins % 100 != 0 ? 1 : 0); }

int GameManager::getPotionCount() const { return store().getIntegerForKey("Potion_Count", 3); }
void GameManager::setPotionCount(int count) { store().setIntegerForKey("Potion_Count", count); }

void GameManager::setNotificationOn(bool on) { store().setBoolForKey("PushAlarm", on); }
bool GameManager::getNotificationOn() const { return store().getBoolForKey("PushAlarm", true); }

void GameManager::setLoadedData(const std::string& key, const std::string& value) {
    // The text alone picks the stored type: "true" becomes a bool, "250" an integer, and "True"
    // goes to textToInt because the match is exact.
    if (value == "true" || value == "false") {
        store().setBoolForKey(key, value == "true");
        return;
    }
    store().setIntegerForKey(key, textToInt(value));
}

void GameManager::initAchievement() {
    // Ids 7 and 8 have no entry. Unless a goal is set elsewhere theirs reads as 0, and progress
    // from 0 up does not report them as reached.
    static constexpr int kGoals[][2] = {{0, 20}, {1, 1}, {2, 1}, {3, 10000}, {4, 5000}, {5, 20}, {6, 10}, {9, 1}};
    for (const auto& [id, goal] : kGoals) setAchievementGoal(id, goal);
}

void GameManager::setAchievementGoal(int id, int goal) {
    store().setIntegerForKey(goalKey(id), goal);
    saveCoin();
}

bool GameManager::setAchievement(int id, int value) {
    const int goal = getAchievementGoalCount(id);
    // Read before the write below replaces it. With goal 20 and 18 stored, value 25 stores 20 and
    // returns true; a later 30 finds 20 stored and returns false, so a goal already reached is not
    // reported again.
    const int previous = getAchievementCurrentCount(id);
    const int current = value < goal ? value : goal;
    store().setIntegerForKey(currentKey(id), current);
    return current >= goal && previous < goal;
}

int GameManager::getAchievementGoalCount(int id) const { return store().getIntegerForKey(goalKey(id), 0); }
int GameManager::getAchievementCurrentCount(int id) const { return store().getIntegerForKey(currentKey(id), 0); }
std::string GameManager::getAchievementId(int /*id*/) const { return "achievementID"; }
void GameManager::SendAchievement(const std::string& /*id*/, int /*value*/, int /*goal*/) {}
