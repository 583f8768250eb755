#include "scene/HelloWorldScene.h"

// The animal, collection and relic pages fill themselves once the animal and relic screens land; until then
// opening them shows the page as built.
void HelloWorldScene::updateAnimalTapDescription() {}
void HelloWorldScene::updateCollectionItems() {}
void HelloWorldScene::updateRelic() {}
