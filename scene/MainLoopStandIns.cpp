#include "scene/HelloWorldScene.h"

// The main loop, the menu refreshes and the orientation layout come with the application object; until then
// the frame does nothing and the screen keeps the layout file's landscape design.
void HelloWorldScene::gameUpdate(float) {}
void HelloWorldScene::moveUpdate(float) {}
void HelloWorldScene::updateMainButtons() {}
void HelloWorldScene::updateCurrencyLabels() {}
void HelloWorldScene::updateOrientation() {}
