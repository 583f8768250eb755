#include "scene/HelloWorldScene.h"

// The menu refreshes and the orientation layout come with the application object; until then the screen keeps
// the layout file's landscape design.
void HelloWorldScene::updateMainButtons() {}
void HelloWorldScene::updateCurrencyLabels() {}
void HelloWorldScene::updateOrientation() {}
