#include "scene/HelloWorldScene.h"

// The achievement tab opens like every other tab; its rows are filled once the goals land.
void HelloWorldScene::onAchievementClick() {
    showScrollView(TAB_ACHIEVEMENT);
    updateAchievementItems();
}
