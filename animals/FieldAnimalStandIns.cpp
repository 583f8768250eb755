#include "scene/HelloWorldScene.h"

// Least bodies until the animals on the field land (walking, greeting and the daily relic): until then no
// animal speaks.
void HelloWorldScene::updateTalkBox(float) {}
