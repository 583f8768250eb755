#include <algorithm>

#include "economy/StoredLevel.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

// Least bodies for the goals a field tap and a purchase reach; they go when the goals land.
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

void HelloWorldScene::onAnimalOnFieldClick(Character*) {}
void HelloWorldScene::onPresentClick() {}
