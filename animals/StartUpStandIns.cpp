#include "scene/HelloWorldScene.h"

// The attack notification and the draw price land with the hunter and the animal draw.
void HelloWorldScene::updateNotification() {}
void HelloWorldScene::updateNextAnimalPrice() {}
