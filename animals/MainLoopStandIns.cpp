#include "scene/HelloWorldScene.h"

// The animal and relic pages' refreshes land with the animal and relic screens.
void HelloWorldScene::updateAnimalTapDescription() {}
void HelloWorldScene::updateRelic() {}
