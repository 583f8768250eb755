#include "scene/HelloWorldScene.h"

// The plant purchase handlers land with the economy; until then a click does nothing.
void HelloWorldScene::onUpgradeSanhoClick(engine::Ref*) {}
void HelloWorldScene::onBonusSanhoClick(engine::Ref*) {}
