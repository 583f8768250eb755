#include "scene/HelloWorldScene.h"

// The sky keeps the colours it was built with until the time of day drives it.
void HelloWorldScene::updateSky() {}
