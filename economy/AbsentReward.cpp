#include <cstdint>
#include <string>

#include "economy/AbsentRewardRules.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

void HelloWorldScene::setAbsentRewardTime() {
    engine::KeyValueStore::getInstance().setIntegerForKey(scenekeys::kLastPausedTime,
                                                          TimeManager::getInstance()->getCurrentTime());
}

void HelloWorldScene::giveBackgroundReward() { absentRewardPending = true; }

bool HelloWorldScene::settleAbsentReward() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
    const std::int64_t last = store.getIntegerForKey(scenekeys::kLastPausedTime, -1);
    const economy::AbsentSettlement settlement = economy::settleAbsence(now, last, *lifePerSecond);
    store.setIntegerForKey(scenekeys::kLastPausedTime, static_cast<int>(settlement.stamp));
    if (!settlement.measured) return false;

    absentReward->setNum(settlement.reward);
    engine::logDebug("absent reward now: %d, last: %d, sanho: %s, reward: %s", static_cast<int>(now), static_cast<int>(last),
                lifePerSecond->getExpression().c_str(), absentReward->getExpression().c_str());
    if (!settlement.pays) return false;

    theLife->addNum(*absentReward);
    // With the new stamp, in one commit: a kill now neither loses the reward nor pays it twice.
    saveLife();
    // The player hears what the time away brought; a toast leaves the popup slots to the game.
    const std::string text = safeFormat(GameManager::getText("absent reward"), {absentReward->getExpression()});
    GameManager::showDisposableMessage(text.c_str(), this);
    return true;
}
