#include "scene/HelloWorldScene.h"

// The tutorial's step machine lands with the tutorial; until then an armed tutorial never ends a frame.
bool HelloWorldScene::updateTutorialStep(float) { return false; }
