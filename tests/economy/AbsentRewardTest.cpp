/*
 * Checks the absence settlement as the main scene performs it, reading the stamp from the store
 * and the rate from the scene's life per second. settleAbsentReward() adds the payment to the
 * life, renews the stamp and returns whether something was paid. Leaving writes the stamp and
 * coming back only raises a flag, so the payment itself is a separate, later step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/TimeManager.h"
#include "platform/scene/Label.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameTest;

class AbsentRewardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        buildScene();
    }
    static std::int64_t now() { return TimeManager::getInstance()->getCurrentTime(); }
    // The default of -1 tells a missing stamp from a stored time.
    static int stamp() { return store().getIntegerForKey(scenekeys::kLastPausedTime, -1); }
    // Resets first because addNum adds to what is already there.
    void setLifePerSecond(int life) const {
        world->lifePerSecond->resetNum();
        world->lifePerSecond->addNum(life, 0);
    }
    // The toasts on the scene: labels that show the text.
    int toastsShowing(const std::string& text) const {
        int found = 0;
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            found += label && label->getString() == text;
        }
        return found;
    }
};

TEST_F(AbsentRewardTest, TheTimeAwayPaysFromThreeMinutesUpToOneDay) {
    const struct {
        const char* what;
        bool stamped;
        std::int64_t away;
        int lifePerSecond;
        bool goesOn;       // the loop's frame goes on to its next step
        const char* life;  // after the settlement, from 0
    } cases[] = {
        {"the first start", false, 0, 100, false, "0"},
        {"179 s", true, 179, 100, false, "0"},
        {"180 s", true, 180, 100, true, "0.18"},                   // 100 x 180
        {"two days", true, 2 * 86400, 100, true, "0.640.8"},       // 100 x 86,400
        {"a day and a second", true, 86401, 1, true, "400.86"},
        {"nothing produced", true, 1000, 0, false, "0"},
        {"clock set back", true, -500, 100, false, "0"},
    };
    for (const auto& c : cases) {
        // The rows share one scene and the settlement adds to the life, so the amounts start from
        // zero each time.
        world->theLife->resetNum();
        world->absentReward->resetNum();
        setLifePerSecond(c.lifePerSecond);
        if (c.stamped) {
            store().setIntegerForKey(scenekeys::kLastPausedTime, static_cast<int>(now() - c.away));
        } else {
            // The first start is a missing key, not a stamp of zero, which would count as a very
            // long absence.
            store().deleteValueForKey(scenekeys::kLastPausedTime);
        }
        EXPECT_EQ(world->settleAbsentReward(), c.goesOn) << c.what;
        // The lowest group comes first: "0.640.8" is 8,640,000, and "400.86" is 86,400, one life
        // per second for the one day that is paid.
        EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), c.life) << c.what;
        EXPECT_EQ(stamp(), now()) << c.what;  // renewed whatever the outcome
    }
}

TEST_F(AbsentRewardTest, APaymentIsToldInAToast) {
    setLifePerSecond(100);
    // 600 seconds at 100 per second make 60,000, shown as 60.00k.
    store().setIntegerForKey(scenekeys::kLastPausedTime, static_cast<int>(now() - 600));
    ASSERT_TRUE(world->settleAbsentReward());
    EXPECT_EQ(world->absentReward->getExpression(), "60.00k");
    const std::string text = safeFormat(GameManager::getText("absent reward"), {std::string("60.00k")});
    // Makes sure the text really has a place for the amount; otherwise the toast check below could
    // pass on a message without it.
    EXPECT_NE(text.find("60.00k"), std::string::npos);
    EXPECT_EQ(toastsShowing(text), 1);
}

TEST_F(AbsentRewardTest, LeavingStampsAndComingBackAsksForASettlement) {
    world->absentRewardPending = false;
    // An old stamp, so that the renewal is visible in the next check.
    store().setIntegerForKey(scenekeys::kLastPausedTime, 5);
    world->setAbsentRewardTime();
    EXPECT_EQ(stamp(), now());
    world->giveBackgroundReward();
    EXPECT_TRUE(world->absentRewardPending);
}

}  // namespace
