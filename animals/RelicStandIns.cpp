#include "scene/HelloWorldScene.h"

// Stand-in for the relic tab's list refresh, which another group owns. It goes when that lands.
void HelloWorldScene::resetRelic() {}
