#include "scene/HelloWorldScene.h"

// The corner buttons', shop rows' and achievement cells' handlers land with the goals and extras; until then
// a click does nothing.
void HelloWorldScene::onScreenCaptureClick(engine::Ref*) {}
void HelloWorldScene::onScreenCaptureAllClick(engine::Ref*) {}
void HelloWorldScene::onDailyQuestClick(engine::Ref*) {}
void HelloWorldScene::onSettingClick(engine::Ref*) {}
void HelloWorldScene::onAchievementServiceClick(engine::Ref*) {}
void HelloWorldScene::onRecordClick(engine::Ref*) {}
void HelloWorldScene::onShopItemClick(engine::Ref*) {}
void HelloWorldScene::onAchievementItemClick(engine::Ref*) {}
