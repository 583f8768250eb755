/*
 * Keeps two stored integers for an achievement code, the progress made and the progress already
 * rewarded, and works out the next goal, the claimable state and the red bean flag from them.
 * Goals of single levels come from the two-argument getAchievementMax, where a negative answer
 * ends the list. Advancing or setting progress also reports to the play service, while
 * addAchievementCurrent only stores.
 */
#include <algorithm>
#include <climits>

#include "platform/bridge/PluginSdk.h"
#include "platform/bridge/Settings.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

namespace {
engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
}  // namespace

int HelloWorldScene::getAchievementCurrent(int code) const {
    return store().getIntegerForKey(scenekeys::achievementCurrent(code), 0);
}

int HelloWorldScene::addAchievementCurrent(int code, int amount) {
    const long long sum = static_cast<long long>(getAchievementCurrent(code)) + amount;
    // The sum is made in 64 bits and held to the int range, so INT_MAX plus 5 stays INT_MAX
    // instead of wrapping to a negative count.
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    store().setIntegerForKey(scenekeys::achievementCurrent(code), value);
    return value;
}

int HelloWorldScene::advanceAchievement(int code, int amount) {
    const int value = addAchievementCurrent(code, amount);
    // Only the goal of level 0 counts for the play service, and the unlock is sent again on each
    // later call that is still at or past it.
    const int goal = getAchievementMax(code, 0);
    if (goal > 0 && value >= goal) unlockPlayServiceAchievement(code);
    return value;
}

void HelloWorldScene::setAchievementCurrent(int code, int value) {
    store().setIntegerForKey(scenekeys::achievementCurrent(code), value);
    const int goal = getAchievementMax(code, 0);
    if (goal > 0 && value >= goal) unlockPlayServiceAchievement(code);
}

// A goal counts as passed once it is claimed; a level whose goal repeats the one before ends the walk.
int HelloWorldScene::getAchievementMax(int code) const {
    const int claimed = getAchievementRewardReceivedForHowMuchProgress(code);
    int previous = -1;
    for (int level = 0;; ++level) {
        const int goal = getAchievementMax(code, level);
        // With goals 10 and 50 and 10 claimed, level 0 is passed and 50 is returned. With 50
        // claimed the list runs out and 50 comes back, which leaves nothing claimable.
        if (goal < 0) return claimed;
        if (claimed < goal || goal == previous) return goal;
        previous = goal;
    }
}

int HelloWorldScene::getAchievementRewardReceivedForHowMuchProgress(int code) const {
    return store().getIntegerForKey(scenekeys::achievementRewardReceived(code), 0);
}

void HelloWorldScene::setAchievementRewardReceivedForHowMuchProgress(int code, int value) {
    store().setIntegerForKey(scenekeys::achievementRewardReceived(code), value);
}

bool HelloWorldScene::isAchievementClaimable(int code) const {
    const int goal = getAchievementMax(code);
    return getAchievementCurrent(code) >= goal && getAchievementRewardReceivedForHowMuchProgress(code) < goal;
}

bool HelloWorldScene::isAchievementClaimed(int code) const {
    return getAchievementRewardReceivedForHowMuchProgress(code) == getAchievementMax(code);
}

bool HelloWorldScene::isAchievementRedBeanEnabled() const {
    for (int position = 0; position < achievementCount; ++position) {
        if (isAchievementClaimable(getAchievementIndex(position))) return true;
    }
    return false;
}

void HelloWorldScene::unlockPlayServiceAchievement(int code) {
    // The play service knows each achievement by the identifier configured for its code.
    engine::PluginSdk::get().playService().unlockAchievement(playServiceAchievementId(code));
}

std::string HelloWorldScene::playServiceAchievementId(int code) {
    // Code 7 looks up "achievement_id_7" and falls back to "achievement_7".
    const std::string key = "achievement_id_" + std::to_string(code);
    return engine::Settings::shared().getString(key, "achievement_" + std::to_string(code));
}
