#include "scene/HelloWorldScene.h"

// Least body until the settings land: until then the settings button does nothing.
void HelloWorldScene::onSettingClick(engine::Ref*) {}
