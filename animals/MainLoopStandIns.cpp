#include "scene/HelloWorldScene.h"

// The talk bubbles and the animal and relic pages' refreshes land with the animals and relics.
void HelloWorldScene::updateTalkBox(float) {}
void HelloWorldScene::updateAnimalTapDescription() {}
void HelloWorldScene::updateRelic() {}
