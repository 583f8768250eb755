#include <vector>

#include "scene/HelloWorldScene.h"

// Least bodies until the screen capture and sharing and the animal photo view land: until then their buttons
// do nothing, a field animal picked in capture mode opens nothing, and the share view's pinch end is ignored.
void HelloWorldScene::onScreenCaptureClick(engine::Ref*) {}
void HelloWorldScene::onScreenCaptureAllClick(engine::Ref*) {}
void HelloWorldScene::onRecordClick(engine::Ref*) {}
void HelloWorldScene::onAnimalOnFieldClick(Character*) {}
void HelloWorldScene::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/, engine::Event* /*event*/) {}
