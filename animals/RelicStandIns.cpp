#include "scene/HelloWorldScene.h"

// Stand-ins for refreshes that other groups own (the economy's tree row and tap reward; the relic tab's
// list). They go when those land.
void HelloWorldScene::updateMainTreeItem() {}
void HelloWorldScene::updateTapReward() {}
void HelloWorldScene::resetRelic() {}
