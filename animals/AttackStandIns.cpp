#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

// The hunters land with the defence. Until then every attack is held off and settled without a popup, so the
// hourly cycle (warning icon, settlement, next hour) already runs.
bool HelloWorldScene::doAttackIsSuccess(bool unattended) {
    engine::logDebug("attacker: hunters not here yet, unattended: %d", unattended ? 1 : 0);
    return true;
}

void HelloWorldScene::showAttackResult(bool success, bool unattended) {
    engine::logDebug("attack result: %s%s", success ? "defended" : "lost", unattended ? ", unattended" : "");
    engine::KeyValueStore::getInstance().setIntegerForKey(scenekeys::kLastAttackCheckTime, currentHour() + 1);
    updateNotification();
}

void HelloWorldScene::showAttackReady() { engine::logDebug("attack ready: the defence popup is not here yet"); }

void HelloWorldScene::checkAbsentAttack() {
    absentAttackPending = false;
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const int last = store.getIntegerForKey(scenekeys::kLastAttackCheckTime, -1);
    const int hour = currentHour();
    if (last >= 0 && hour <= last) return;
    if (last >= 0) engine::logDebug("absent attacks: %d hours not settled", hour - last);
    store.setIntegerForKey(scenekeys::kLastAttackCheckTime, hour);
}
