#include "scene/HelloWorldScene.h"

HelloWorldScene* HelloWorldScene::create() { return engine::createAndInit<HelloWorldScene>(); }

bool HelloWorldScene::init() { return World::init(); }
