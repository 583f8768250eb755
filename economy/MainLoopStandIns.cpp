#include "scene/HelloWorldScene.h"

// What the main loop asks of the economy: the tint test panel, the big tap's second payment and the absence
// settlement land with the economy. Until then nothing is paid and nothing is redrawn.
void HelloWorldScene::updateBackgroundColor() {}
void HelloWorldScene::payBigTap() {}
// Nothing to settle yet, so the loop goes on with the absent attacks.
bool HelloWorldScene::settleAbsentReward() { return true; }
