#include "scene/HelloWorldScene.h"

// Least bodies until the animal draws and the animal-got popup land: until then the draw tab keeps its
// price, a draw button does nothing, the next animal's price stays 0 and a collection entry opens nothing.
void HelloWorldScene::updateAnimalPickTab() {}
void HelloWorldScene::onPickNormalAnimalClick(engine::Ref*) {}
void HelloWorldScene::onPickRareAnimalClick(engine::Ref*) {}
void HelloWorldScene::updateNextAnimalPrice() {}
void HelloWorldScene::showAnimalGot(int, bool) {}
