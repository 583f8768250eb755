#include <array>

#include "scene/HelloWorldScene.h"

namespace {

// The order of the cells on the achievement page.
constexpr std::array<int, 26> kAchievementCodes = {
    10, 11, 20, 30, 40, 50, 60, 70, 80, 90, 91, 92, 93, 100, 101, 102, 103, 110, 111, 112, 120, 121, 122, 130, 131, 132,
};

}  // namespace

int HelloWorldScene::getAchievementIndex(int position) {
    if (position < 0 || position >= static_cast<int>(kAchievementCodes.size())) return -1;
    return kAchievementCodes[static_cast<size_t>(position)];
}

bool HelloWorldScene::isTreeBonusAchievement(int code) {
    return code >= ACHIEVEMENT_TREE_BONUS_FIRST && code < ACHIEVEMENT_TREE_BONUS_FIRST + 3;
}
