#include "scene/HelloWorldScene.h"

#include "platform/runtime/Director.h"

HelloWorldScene* HelloWorldScene::create() { return engine::createAndInit<HelloWorldScene>(); }

bool HelloWorldScene::init() {
    if (!World::init()) return false;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    return true;
}
