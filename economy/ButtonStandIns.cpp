#include "scene/HelloWorldScene.h"

// The purchase and skill handlers land with the economy; until then a click does nothing.
void HelloWorldScene::onUpgrade10Click(engine::Ref*) {}
void HelloWorldScene::onUpgrade100Click(engine::Ref*) {}
void HelloWorldScene::onAutoTapSkillClick(engine::Ref*) {}
void HelloWorldScene::onBigTapSkillClick(engine::Ref*) {}
void HelloWorldScene::onBuffSkillClick(engine::Ref*) {}
void HelloWorldScene::onResetClick(engine::Ref*) {}
void HelloWorldScene::onUpgradeMainTreeClick(engine::Ref*) {}
void HelloWorldScene::onBonusMainTreeClick(engine::Ref*) {}
void HelloWorldScene::onUpgradeDecoClick(engine::Ref*) {}
void HelloWorldScene::onUpgradeSanhoClick(engine::Ref*) {}
void HelloWorldScene::onBonusSanhoClick(engine::Ref*) {}
