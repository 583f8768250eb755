#include "scene/HelloWorldScene.h"

// The scenery, skills, weather and tree animation the start-up refreshes; they land with the
// economy and the scenery.
void HelloWorldScene::updateSanhoImages() {}
void HelloWorldScene::CheckSkillTime() {}
void HelloWorldScene::showRainbow() {}
void HelloWorldScene::showAurora() {}
void HelloWorldScene::runTreeIdleAnimation() {}
