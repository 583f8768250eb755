#include <algorithm>
#include <climits>

#include "platform/bridge/PluginSdk.h"
#include "platform/bridge/Settings.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

int HelloWorldScene::addAchievementCurrent(int code, int amount) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::string key = scenekeys::achievementCurrent(code);
    const long long sum = static_cast<long long>(store.getIntegerForKey(key, 0)) + amount;
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    store.setIntegerForKey(key, value);
    return value;
}

void HelloWorldScene::unlockPlayServiceAchievement(int code) {
    // The play service knows each achievement by the identifier configured for its code.
    engine::PluginSdk::get().playService().unlockAchievement(playServiceAchievementId(code));
}

std::string HelloWorldScene::playServiceAchievementId(int code) {
    const std::string key = "achievement_id_" + std::to_string(code);
    return engine::Settings::shared().getString(key, "achievement_" + std::to_string(code));
}
