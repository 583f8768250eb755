#include "scene/HelloWorldScene.h"

// The relic and animal tabs' handlers land with the animals and relics; until then a click does nothing.
void HelloWorldScene::onRelicSlotClick(engine::Ref*) {}
void HelloWorldScene::onGochaRelicClick(engine::Ref*) {}
void HelloWorldScene::onRelicManageClick(engine::Ref*) {}
void HelloWorldScene::onManageCharacterClick(engine::Ref*) {}
void HelloWorldScene::onPickNormalAnimalClick(engine::Ref*) {}
void HelloWorldScene::onPickRareAnimalClick(engine::Ref*) {}
void HelloWorldScene::onAnimalDetailClick(engine::Ref*) {}
// Final: the map page shows only "coming soon" and has nothing to refresh.
void HelloWorldScene::updateMap() {}
