#include "scene/HelloWorldScene.h"

// The tree's shake on a tap lands with the tree animations; until then the tree stands still.
void HelloWorldScene::shakeTree() {}
