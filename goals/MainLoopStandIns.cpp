#include "scene/HelloWorldScene.h"

// The shop and achievement pages' refreshes and the red dots land with the goals.
void HelloWorldScene::updateShopItems() {}
void HelloWorldScene::updateAchievementItems() {}
void HelloWorldScene::updateMainMenuRedBean() {}
