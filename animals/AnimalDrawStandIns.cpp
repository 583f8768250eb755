#include <climits>

#include "scene/HelloWorldScene.h"

// Least bodies until the animal draws and the animal-got popup land: until then the draw tab keeps its
// price, a draw button does nothing and the next animal's price stays 0.
void HelloWorldScene::updateAnimalPickTab() {}
void HelloWorldScene::onPickNormalAnimalClick(engine::Ref*) {}
void HelloWorldScene::onPickRareAnimalClick(engine::Ref*) {}
void HelloWorldScene::updateNextAnimalPrice() {}
// No rare animal can be drawn yet, so none is ever affordable.
int HelloWorldScene::gerRareAnimalPointPrice() const { return INT_MAX; }
