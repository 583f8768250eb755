#include "scene/HelloWorldScene.h"

// The collection page fills itself once the animal screens land; until then opening it shows the page as built.
void HelloWorldScene::updateCollectionItems() {}
