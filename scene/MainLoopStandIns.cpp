#include "scene/HelloWorldScene.h"

// The main loop comes with the application object; until then the frame does nothing.
void HelloWorldScene::gameUpdate(float) {}
void HelloWorldScene::moveUpdate(float) {}
