#include <string>

#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"

// What the main loop asks of the economy: the tint test panel, the big tap's and the plants' payouts, the plant
// rows and the absence settlement land with the economy. Until then nothing is paid and nothing is redrawn.
void HelloWorldScene::updateBackgroundColor() {}
void HelloWorldScene::payBigTap() {}
void HelloWorldScene::payLifePerSecond() {}
void HelloWorldScene::updateSanhoButtonsEnable() {}
// Nothing to settle yet, so the loop goes on with the absent attacks.
bool HelloWorldScene::settleAbsentReward() { return true; }

bool HelloWorldScene::isSanhoUnlocked(int plant) const {
    return engine::KeyValueStore::getInstance().getBoolForKey("SanhoUnlocked" + std::to_string(plant), false);
}
