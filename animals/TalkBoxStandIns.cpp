#include "scene/HelloWorldScene.h"

// The talk bubbles land with the animals; until then no animal speaks.
void HelloWorldScene::updateTalkBox(float) {}
