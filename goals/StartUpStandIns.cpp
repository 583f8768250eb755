#include "scene/HelloWorldScene.h"

// The daily quests and the present land with the goals.
void HelloWorldScene::updateQuest(float) {}
void HelloWorldScene::onPresentUpdate(float) {}
