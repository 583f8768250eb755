#include "scene/HelloWorldScene.h"

// The scenery, weather and tree animation the start-up refreshes; they land with the scenery.
void HelloWorldScene::updateSanhoImages() {}
void HelloWorldScene::showRainbow() {}
void HelloWorldScene::showAurora() {}
void HelloWorldScene::runTreeIdleAnimation() {}
