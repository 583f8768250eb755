#include "scene/HelloWorldScene.h"

// The skill handlers land with the economy; until then a click does nothing.
void HelloWorldScene::onAutoTapSkillClick(engine::Ref*) {}
void HelloWorldScene::onBigTapSkillClick(engine::Ref*) {}
void HelloWorldScene::onBuffSkillClick(engine::Ref*) {}
void HelloWorldScene::onResetClick(engine::Ref*) {}
