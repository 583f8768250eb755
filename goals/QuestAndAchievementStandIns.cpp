#include <algorithm>

#include "economy/StoredLevel.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

// Least bodies until the daily quests and the achievements land. Until then a quest still counts up to its
// goal, the quest panel and the achievement cells do nothing, no achievement calls for attention, and the
// achievement tab opens like every other.
void HelloWorldScene::addQuestProgress(int quest, int amount) {
    const int progress = getQuestProgress(quest);
    const int goal = getQuestMaxCount(quest);
    if (progress >= goal) return;
    setQuestProgress(quest, static_cast<int>(std::min<long long>(static_cast<long long>(progress) + amount, goal)));
    if (dailyQuestPopup) updateQuest(0);
}

// Nothing in the game raises it.
int HelloWorldScene::getQuestTapBuffLevel() const {
    return economy::storedLevel(scenekeys::kQuestTapBuffLevel, economy::kHighestBonusLevel);
}

void HelloWorldScene::updateQuest(float) {}
void HelloWorldScene::onDailyQuestClick(engine::Ref*) {}
void HelloWorldScene::updateAchievementItems() {}
void HelloWorldScene::onAchievementItemClick(engine::Ref*) {}

void HelloWorldScene::onAchievementClick() {
    showScrollView(TAB_ACHIEVEMENT);
    updateAchievementItems();
}

void HelloWorldScene::onAchievementServiceClick(engine::Ref*) {}

bool HelloWorldScene::isAchievementRedBeanEnabled() const { return false; }
