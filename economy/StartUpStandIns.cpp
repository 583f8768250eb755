#include "scene/HelloWorldScene.h"

// The scenery, plant rows, weather and tree animation the start-up refreshes; they land with the economy and
// the scenery.
void HelloWorldScene::updateSanhoImages() {}
void HelloWorldScene::updateSanhoItems() {}
void HelloWorldScene::showRainbow() {}
void HelloWorldScene::showAurora() {}
void HelloWorldScene::runTreeIdleAnimation() {}
