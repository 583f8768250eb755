#include "scene/HelloWorldScene.h"

// Stand-ins for refreshes that other groups own (the economy's life per second, the relic tab's list). They go
// when those land.
void HelloWorldScene::updateTotalSanhoEffect() {}
void HelloWorldScene::resetRelic() {}
