#include "scene/HelloWorldScene.h"

// Stand-in for the animal draw tab's price refresh, which the animal draws own. It goes when they land.
void HelloWorldScene::updateAnimalPickTab() {}
