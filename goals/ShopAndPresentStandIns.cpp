#include "scene/HelloWorldScene.h"

// Least bodies until the rewarded-video rewards, the shop and the present land: until then the shop page
// shows itself as built, its rows do nothing, and no present comes.
void HelloWorldScene::updateShopItems() {}
void HelloWorldScene::onShopItemClick(engine::Ref*) {}
void HelloWorldScene::onPresentUpdate(float) {}
void HelloWorldScene::onPresentClick() {}
