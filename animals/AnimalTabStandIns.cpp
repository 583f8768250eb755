#include "scene/HelloWorldScene.h"

// Least bodies until the animal tab, the collection, the management and the detail popups land: until then
// the animal and collection pages show themselves as built and their buttons (the animal-got popup's put-in
// and put-out too) do nothing.
void HelloWorldScene::updateAnimalTapDescription() {}
void HelloWorldScene::updateCollectionItems() {}
void HelloWorldScene::onManageCharacterClick(engine::Ref*) {}
void HelloWorldScene::onAnimalDetailClick(engine::Ref*) {}
void HelloWorldScene::onAnimalPutInClick() {}
void HelloWorldScene::onAnimalPutOutClick() {}
