#include "scene/HelloWorldScene.h"

// The big tap's wind and the sky by the time of day land with the scenery and weather effects.
void HelloWorldScene::showWind() {}
void HelloWorldScene::updateSky() {}
