/*
 * Checks that list positions 0 to 25 map to distinct non-negative codes, a repeat showing up as a
 * failed set insertion, and that positions outside give -1.
 */
#include <gtest/gtest.h>

#include <set>

#include "scene/HelloWorldScene.h"

namespace {

TEST(AchievementList, EveryPositionHasItsOwnCodeAndNoneOutsideTheList) {
    std::set<int> codes;
    for (int position = 0; position < 26; ++position) {
        const int code = HelloWorldScene::getAchievementIndex(position);
        EXPECT_GE(code, 0) << position;
        EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
    }
    for (int position : {-1, 26, 1000}) EXPECT_EQ(HelloWorldScene::getAchievementIndex(position), -1) << position;
}

}  // namespace
