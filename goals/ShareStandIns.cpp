#include <vector>

#include "scene/HelloWorldScene.h"

// Stand-in for the share view's pinch end, which the extras own. It goes when they land.
void HelloWorldScene::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {}
