#include "scene/HelloWorldScene.h"

// Least bodies until the relic screens land (the list, slots and management, the relic draw, and the red
// dots): until then the relic page shows itself as built, its buttons do nothing and no red dot lights.
void HelloWorldScene::updateRelic() {}
void HelloWorldScene::resetRelic() {}
void HelloWorldScene::updateMainMenuRedBean() {}
void HelloWorldScene::onRelicSlotClick(engine::Ref*) {}
void HelloWorldScene::onGochaRelicClick(engine::Ref*) {}
void HelloWorldScene::onRelicManageClick(engine::Ref*) {}
