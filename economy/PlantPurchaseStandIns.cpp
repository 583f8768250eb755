#include <algorithm>

#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

// Least bodies for what a plant purchase reaches in the tree, the bulk offer, the plant animations and the daily
// quests; they go when those land.
int HelloWorldScene::getMainTreeLevel() const {
    return std::max(0, engine::KeyValueStore::getInstance().getIntegerForKey("Taplevel", 0));
}

void HelloWorldScene::showBigUpgradeButtons(int) {}

void HelloWorldScene::shakeSanho() {}

void HelloWorldScene::addQuestProgress(int quest, int amount) {
    const int progress = getQuestProgress(quest);
    const int goal = getQuestMaxCount(quest);
    if (progress >= goal) return;
    setQuestProgress(quest, static_cast<int>(std::min<long long>(static_cast<long long>(progress) + amount, goal)));
    if (dailyQuestPopup) updateQuest(0);
}
