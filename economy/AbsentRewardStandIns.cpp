#include "foundation/TimeManager.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

// The stamp the absent reward measures from; the settlement itself lands with the economy.
void HelloWorldScene::setAbsentRewardTime() {
    engine::KeyValueStore::getInstance().setIntegerForKey("KEY_LAST_PAUSED_TIME",
                                                          TimeManager::getInstance()->getCurrentTime());
}
