#include "scene/HelloWorldScene.h"

// The plant purchase and skill handlers land with the economy; until then a click does nothing.
void HelloWorldScene::onAutoTapSkillClick(engine::Ref*) {}
void HelloWorldScene::onBigTapSkillClick(engine::Ref*) {}
void HelloWorldScene::onBuffSkillClick(engine::Ref*) {}
void HelloWorldScene::onResetClick(engine::Ref*) {}
void HelloWorldScene::onUpgradeSanhoClick(engine::Ref*) {}
void HelloWorldScene::onBonusSanhoClick(engine::Ref*) {}
