#include "platform/base/Log.h"
#include "scene/HelloWorldScene.h"

// Least bodies until the tutorial, the hunter's attacks and the absent attacks land. Until then an armed
// tutorial never ends a frame, and every attack is held off and settled without a popup, so the hourly cycle
// (warning icon, settlement, next hour) already runs.
bool HelloWorldScene::updateTutorialStep(float) { return false; }

bool HelloWorldScene::doAttackIsSuccess(bool unattended) {
    engine::logDebug("attacker: hunters not here yet, unattended: %d", unattended ? 1 : 0);
    return true;
}

void HelloWorldScene::showAttackResult(bool success, bool unattended) {
    engine::logDebug("attack result: %s%s", success ? "defended" : "lost", unattended ? ", unattended" : "");
    closeAttackHour();
}

void HelloWorldScene::showAttackReady() { engine::logDebug("attack ready: the defence popup is not here yet"); }

void HelloWorldScene::checkAbsentAttack() {
    absentAttackPending = false;
    if (const int missed = stampAbsentAttackHours(); missed > 0) {
        engine::logDebug("absent attacks: %d hours not settled", missed);
    }
}

void HelloWorldScene::updateNotification() {}
