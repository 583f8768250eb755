#include "scene/HelloWorldScene.h"

// Least bodies until the field scenery, the sky by the time of day, the skills' weather, the grass and the
// tree animations land: until then the scenery stands still as the start-up builds it, the colour test
// panel's tints stay as the layout sets them, and no weather shows.
void HelloWorldScene::updateBackgroundColor() {}
void HelloWorldScene::showWind() {}
void HelloWorldScene::updateSky() {}
void HelloWorldScene::updateSanhoImages() {}
void HelloWorldScene::showRainbow() {}
void HelloWorldScene::showAurora() {}
void HelloWorldScene::runTreeIdleAnimation() {}
void HelloWorldScene::shakeTree() {}
void HelloWorldScene::shakeSanho() {}
