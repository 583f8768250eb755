/*
 * Default bodies for the scene layer the game manager talks to. Quest progress is read from and
 * written to the key-value store under one key per quest, with nothing cached here. A finished
 * video passes through a one-shot timer to rewardVideoLater, which reads the manager's pending
 * kind only when the timer fires.
 */
#include "foundation/World.h"

#include <string>

#include "foundation/GameManager.h"
#include "platform/base/Log.h"
#include "platform/runtime/Director.h"
#include "platform/store/KeyValueStore.h"

namespace {
std::string questKey(int quest) { return "quest progress " + std::to_string(quest); }
}  // namespace

World::~World() {
    GameManager* manager = GameManager::getInstance();
    // The manager may hold another world by now, and clearing without this test would drop that
    // one's registration.
    if (manager->getWorld() == this) manager->setWorld(nullptr);
}

int World::getQuestProgress(int quest) { return engine::KeyValueStore::getInstance().getIntegerForKey(questKey(quest), 0); }

void World::setQuestProgress(int quest, int value) {
    engine::KeyValueStore::getInstance().setIntegerForKey(questKey(quest), value);
}

int World::getQuestMaxCount(int quest) {
    static constexpr int kGoals[] = {5, 1, 10, 1000, 5, 5, 1};
    // Quest 3 gives 1000, while 7 and -1 lie outside the table and give 7 and -1.
    if (quest >= 0 && quest < static_cast<int>(std::size(kGoals))) return kGoals[quest];
    return quest;
}

void World::onVideoDone() {
    scheduleOnce([this](float dt) { rewardVideoLater(dt); }, 0.05f, "rewardVideoLater");
}

void World::rewardVideoLater(float /*dt*/) {
    GameManager* manager = GameManager::getInstance();
    if (manager->pendingVideoKind == VIDEO_REWARD_GEM) {
        manager->addGem(5);
        return;
    }
    engine::logDebug("reward video of kind %d: paid by the main scene", manager->pendingVideoKind);
}

void World::showMessage(const std::string& message) { engine::logDebug("message: %s", message.c_str()); }

engine::Size World::getVisibleSize() const { return engine::Director::getInstance()->getVisibleSize(); }
