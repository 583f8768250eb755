/*
 * The fixed table of achievements and the lookups on it. The page goes from a cell position to a
 * code, and from the code to goal, reward and name key. Nothing here touches the store or the
 * scene's state, so progress and claims are handled elsewhere.
 */
#include <array>
#include <string>

#include "scene/HelloWorldScene.h"

namespace {

struct AchievementRow {
    int code;
    int goal;
    int reward;  // gems; below 0 one tree bonus level
};

// The value only has to be negative: the page tests for a reward below 0 and does not use its
// size.
constexpr int kTreeBonusReward = -1;

// In the order of the cells on the achievement page.
constexpr std::array<AchievementRow, 26> kAchievements = {{
    {10, 1, 100},       {11, 10, 100},       {20, 5, 100},        {30, 10, 100},   {40, 1, 100},
    {50, 1, 100},       {60, 1, 100},        {70, 1, 100},        {80, 1, 500},    {90, 10000, 100},
    {91, 100000, 100},  {92, 1000000, 100},  {93, 10000000, 100}, {100, 3, 100},   {101, 7, 100},
    {102, 14, 100},     {103, 30, 1000},     {110, 6, 100},       {111, 8, 100},   {112, 13, 500},
    {120, 1, 100},      {121, 10, 100},      {122, 30, 1000},     {130, 500, kTreeBonusReward},
    {131, 777, kTreeBonusReward},            {132, 1000, kTreeBonusReward},
}};

const AchievementRow* findAchievement(int code) {
    for (const AchievementRow& row : kAchievements) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

}  // namespace

int HelloWorldScene::getAchievementIndex(int position) {
    // A position outside the table gives -1, which the click handler treats as no achievement.
    if (position < 0 || position >= static_cast<int>(kAchievements.size())) return -1;
    return kAchievements[static_cast<size_t>(position)].code;
}

int HelloWorldScene::getAchievementMax(int code, int /*level*/) {
    const AchievementRow* row = findAchievement(code);
    return row ? row->goal : -1;
}

int HelloWorldScene::getAchievementReward(int code, int /*goal*/) {
    const AchievementRow* row = findAchievement(code);
    // An unknown code gets 100, not a negative value, so it can't be taken for a tree bonus.
    return row ? row->reward : 100;
}

std::string HelloWorldScene::getAchievementNameKey(int code) {
    // Codes of the same ten share one name: 90 to 93 all give "achievement name 8", and 103 gives
    // "achievement name 9".
    return "achievement name " + std::to_string(code / 10 - 1);
}

bool HelloWorldScene::isTreeBonusAchievement(int code) {
    // This goes by the code while the payout goes by the negative reward, so the three
    // kTreeBonusReward rows must stay in step with this range.
    return code >= ACHIEVEMENT_TREE_BONUS_FIRST && code < ACHIEVEMENT_TREE_BONUS_FIRST + 3;
}
