#include "scene/HelloWorldScene.h"

// The achievement tab opens like every other tab; its rows, the shop rows and the menu's red dots are
// filled once the goals land.
void HelloWorldScene::onAchievementClick() {
    showScrollView(TAB_ACHIEVEMENT);
    updateAchievementItems();
}
void HelloWorldScene::updateAchievementItems() {}
void HelloWorldScene::updateShopItems() {}
void HelloWorldScene::updateMainMenuRedBean() {}
