/*
 * Holds the rules of the daily quests: counting progress up to a goal, telling when a quest is
 * complete, remembering whether its reward was taken, and clearing it all on a new day. Progress
 * and the received flag are kept apart, so a complete quest stays due until it is claimed. The
 * reset relies on the day number stored at the last one.
 */
#include <algorithm>
#include <cstdint>

#include "economy/StoredLevel.h"
#include "foundation/TimeManager.h"
#include "goals/DailyQuestIndex.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

constexpr int kSecondsPerDay = 86400;

// Whole blocks of 86400 seconds on the time manager's clock: 172799 is still day 1, 172800 is day
// 2.
int currentDay() {
    return static_cast<int>(static_cast<std::int64_t>(TimeManager::getInstance()->getCurrentTime()) / kSecondsPerDay);
}

}  // namespace

bool HelloWorldScene::isQuestRewardReceived(int quest) const {
    return store().getBoolForKey(scenekeys::questRewardReceived(quest), false);
}

void HelloWorldScene::setQuestRewardReceived(int quest, bool received) {
    store().setBoolForKey(scenekeys::questRewardReceived(quest), received);
}

void HelloWorldScene::addQuestProgress(int quest, int amount) {
    const int progress = getQuestProgress(quest);
    const int goal = getQuestMaxCount(quest);
    if (progress >= goal) return;
    // The sum is made in 64 bits and then cut to the goal, so a large amount cannot overflow:
    // progress 8 plus 5 with a goal of 10 stores 10.
    setQuestProgress(quest, static_cast<int>(std::min<long long>(static_cast<long long>(progress) + amount, goal)));
    if (dailyQuestPopup) updateQuest(0);
}

// QUEST_ALL has no count of its own here: it is complete once quests 0 to 5 are. The recursion
// goes one level deep, since other stays below QUEST_ALL.
bool HelloWorldScene::isQuestComplete(int quest) {
    if (quest != QUEST_ALL) return getQuestProgress(quest) >= getQuestMaxCount(quest);
    for (int other = 0; other < QUEST_ALL; ++other) {
        if (!isQuestComplete(other)) return false;
    }
    return true;
}

// The last quest only completes in the panel, so it never lights the button by itself.
bool HelloWorldScene::isQuestRewardWaiting() {
    for (int quest = 0; quest < DAILY_QUEST_COUNT; ++quest) {
        if (quest != QUEST_ALL && isQuestComplete(quest) && !isQuestRewardReceived(quest)) return true;
    }
    return false;
}

// Any other day counts, a clock set back included. The tap count starts again too: a count carried into the
// new day would complete the tap quest there without a tap.
void HelloWorldScene::resetDailyQuestsOnNewDay() {
    const int day = currentDay();
    if (store().getIntegerForKey(scenekeys::kLastPlayDay, 0) == day) return;
    for (int quest = 0; quest < DAILY_QUEST_COUNT; ++quest) {
        setQuestProgress(quest, 0);
        setQuestRewardReceived(quest, false);
    }
    store().setIntegerForKey(scenekeys::kLastPlayDay, day);
    tapQuestCount = 0;
    tapQuestDone = false;
}

// The second number is how many icons fly, not an amount: 50 icons of ICON_GEM_1 credit one gem
// each. An unknown quest gets zero icons and so pays nothing.
HelloWorldScene::QuestReward HelloWorldScene::getQuestReward(int quest) {
    switch (quest) {
    case QUEST_WATCH_VIDEO:
    case QUEST_TAP:
    case QUEST_SHARE: return {ICON_RELIC, 10};
    case QUEST_CREATE_ANIMAL:
    case QUEST_UPGRADE_PLANT: return {ICON_RELIC, 5};
    case QUEST_USE_SKILL:
    case QUEST_ALL: return {ICON_GEM_1, 50};
    default: return {0, 0};
    }
}

int HelloWorldScene::getQuestTapBuffLevel() const {
    return economy::storedLevel(scenekeys::kQuestTapBuffLevel, economy::kHighestBonusLevel);
}
