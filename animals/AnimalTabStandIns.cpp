#include "scene/HelloWorldScene.h"

// Least bodies until the animal tab, the collection, the management and the detail popups land: until then
// the animal and collection pages show themselves as built and their buttons do nothing.
void HelloWorldScene::updateAnimalTapDescription() {}
void HelloWorldScene::updateCollectionItems() {}
void HelloWorldScene::onManageCharacterClick(engine::Ref*) {}
void HelloWorldScene::onAnimalDetailClick(engine::Ref*) {}
