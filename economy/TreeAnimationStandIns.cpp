#include "scene/HelloWorldScene.h"

// The tree's shake on a tap and the plants' shake on a purchase land with the tree animations; until then
// everything stands still.
void HelloWorldScene::shakeTree() {}
void HelloWorldScene::shakeSanho() {}
