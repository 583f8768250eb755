#include "foundation/TimeManager.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

// The two hooks of the absent reward that the application calls; the settlement lands with the economy.
void HelloWorldScene::setAbsentRewardTime() {
    engine::KeyValueStore::getInstance().setIntegerForKey("KEY_LAST_PAUSED_TIME",
                                                          TimeManager::getInstance()->getCurrentTime());
}

void HelloWorldScene::giveBackgroundReward() { absentRewardPending = true; }
