#include "scene/HelloWorldScene.h"

// Folding the menu and changing tabs land with the main menu; until then a click does nothing.
void HelloWorldScene::OnAppearClick(engine::Ref*) {}
void HelloWorldScene::OnHideClick(engine::Ref*) {}
void HelloWorldScene::onMainMenuClick(engine::Ref*) {}
