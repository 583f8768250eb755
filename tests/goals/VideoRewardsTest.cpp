/*
 * Checks that a rewarded video pays its reward once, after it has ended, and that the reward popup
 * shows what was paid. The tests build a returning player's scene with a simulated desktop video,
 * step frames by hand and then read gems, relic points, life, the store and the popup's nodes. The
 * manager keeps the kind that was asked for, since the finish report from the Java side carries
 * none. Payment follows the report after a short delay, so the exact frame counts matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "animals/RelicKeys.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/support/DesktopVideo.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::DesktopVideo;

// The tests call build themselves instead of having it in SetUp, because one of them builds the
// game anew for every kind. The player starts with 30 gems and no relic points, and the expected
// numbers below count from there.
class VideoRewardsTest : public testsupport::GameTest {
protected:
    void build() {
        returningPlayer();
        buildScene();
        video = std::make_unique<DesktopVideo>(dir.file("writable"));
    }
    void TearDown() override {
        // The video was made last, on top of the built scene, so it goes before the base class
        // takes the game down.
        video.reset();
        GameTest::TearDown();
    }
    static std::int64_t now() { return engine::Clock::seconds(); }
    int gems() const { return manager()->getGem(); }
    engine::Node* rewardPopup() const { return node("world/rewardPopup"); }
    // "(none)" tells a missing popup or label from a title that is really empty, which is what a
    // kind outside the table must show.
    std::string rewardTitle() const {
        auto* title = dynamic_cast<engine::ui::Text*>(node("world/rewardPopup/frame/lblTitle"));
        return title ? title->getString() : "(none)";
    }

    std::unique_ptr<DesktopVideo> video;
};

// Every kind, through the desktop video: nothing is paid while it plays or before its 0.05 s delay, the
// reward once after, the popup naming it; a second report of the same video pays nothing.
TEST_F(VideoRewardsTest, EachKindPaysOnceWhenItsVideoEnds) {
    struct Case {
        int kind;
        const char* icon;
        engine::Size iconSize;
    } cases[] = {
        {VIDEO_REWARD_SKILL_RESET, "skill3.png", {92, 92}},
        {VIDEO_REWARD_GEM, "UI/shop/gem_0.png", {92, 92}},
        {VIDEO_REWARD_RELIC_POINT, "icon_relic.png", {42, 42}},
        {VIDEO_REWARD_BLESS_RAIN, "UI/shop/blessing_shoure.png", {92, 92}},
        {VIDEO_REWARD_LIFE, "icon_life.png", {42, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each round gets a fresh game, so rewards do not add up from kind to kind: without it the
        // gems of one round would still be there when the next expects 30. The old video is
        // dropped first, as in TearDown.
        video.reset();
        reinstall();
        build();
        // A small known life lets the check for the life kind be simply that the total is no
        // longer 7.
        world->theLife->addNum(7, 0);
        // A copy of the value, not the pointer, so that a reward which changed the life per tap
        // itself would show up against it.
        const BigNum perTap = *world->tapReward;
        // Looks at the one effect that belongs to the kind under test, so the same question can be
        // asked before and after the payment. The default branch serves the life kind.
        auto paid = [&] {
            switch (c.kind) {
                case VIDEO_REWARD_SKILL_RESET: return store().getIntegerForKey(scenekeys::kSkillResetCount, 0) == 1;
                case VIDEO_REWARD_GEM: return gems() == 35;
                case VIDEO_REWARD_RELIC_POINT: return world->getRelicPoint() == 5;
                case VIDEO_REWARD_BLESS_RAIN: return world->isRaining;
                default: return world->theLife->getFullNumberStringByDotSplit() != "7";
            }
        };

        manager()->showVideo(c.kind);
        ASSERT_TRUE(video->java.isVideoPlaying());
        stepSeconds(2);  // the video's two seconds; its report arrives on the next frame
        EXPECT_FALSE(paid());
        step(3);         // the report, then 0.033 s of the delay
        EXPECT_FALSE(paid());
        // Two more frames bring the delay to 4/60 s, about 0.067 s, which is past 0.05 s.
        step(2);
        const std::int64_t paidAt = now();
        ASSERT_TRUE(paid());
        ASSERT_NE(rewardPopup(), nullptr);
        EXPECT_EQ(world->popupFirst, rewardPopup());
        EXPECT_EQ(rewardTitle(), HelloWorldScene::getVideoRewardTitle(c.kind));
        auto* icon = dynamic_cast<engine::ui::ImageView*>(node("world/rewardPopup/frame/sptIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTextureFile(), c.icon);
        EXPECT_EQ(icon->getContentSize(), c.iconSize);
        EXPECT_TRUE(soundAskedFor(SOUND_POPUP_NORMAL));

        if (c.kind == VIDEO_REWARD_BLESS_RAIN) {
            EXPECT_EQ(store().getIntegerForKey(scenekeys::kRainingEndTime, -1), paidAt + 179);
        }
        if (c.kind == VIDEO_REWARD_LIFE) {
            // 500 taps' worth on top, the life per tap itself unchanged, and the store holds the new life.
            BigNum expected = perTap;
            expected.multiply(500);
            expected.addNum(7, 0);
            EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), expected.getFullNumberStringByDotSplit());
            EXPECT_EQ(world->tapReward->getFullNumberStringByDotSplit(), perTap.getFullNumberStringByDotSplit());
            EXPECT_EQ(store().getStringForKey(scenekeys::kLife, ""), world->theLife->getNumForSave());
        }
        // These two kinds each raise a counter by 5, so both counters are read to see that one
        // kind does not also pay the other: 35 and 0 for gems, 30 and 5 for relic points.
        if (c.kind == VIDEO_REWARD_RELIC_POINT || c.kind == VIDEO_REWARD_GEM) {
            EXPECT_EQ(gems(), c.kind == VIDEO_REWARD_GEM ? 35 : 30);
            EXPECT_EQ(world->getRelicPoint(), c.kind == VIDEO_REWARD_RELIC_POINT ? 5 : 0);
        }

        // Taken after the payment, so it already includes the life reward; the second report must
        // leave it as it is.
        const std::string life = world->theLife->getFullNumberStringByDotSplit();
        engine::JavaBridge::callNativeMethod(engine::native_callbacks::kVideoFinished);
        // Ten frames are about 0.167 s, enough for a second payment to have come through the same
        // delay.
        step(10);
        EXPECT_EQ(gems(), c.kind == VIDEO_REWARD_GEM ? 35 : 30);
        EXPECT_EQ(world->getRelicPoint(), c.kind == VIDEO_REWARD_RELIC_POINT ? 5 : 0);
        // The comparison gives 1 for the skill reset kind and 0 for the others.
        EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), c.kind == VIDEO_REWARD_SKILL_RESET);
        EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), life);
        if (c.kind == VIDEO_REWARD_BLESS_RAIN) {
            // Still measured from the second of the first payment: a repeated report does not
            // prolong the rain.
            EXPECT_EQ(store().getIntegerForKey(scenekeys::kRainingEndTime, -1), paidAt + 179);
        }
    }
}

TEST_F(VideoRewardsTest, AReportNobodyAskedForPaysNothing) {
    build();
    engine::JavaBridge::callNativeMethod(engine::native_callbacks::kVideoFinished);
    step(10);
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::kSkillResetCount, 0), 0);  // kind 0 is the manager's default
}

TEST_F(VideoRewardsTest, AClosedVideoPaysNothingAndTheNextOnePaysItsOwnKind) {
    build();
    manager()->showVideo(VIDEO_REWARD_GEM);
    stepSeconds(1);
    ASSERT_TRUE(video->java.cancelVideo());
    // One second of the two had been played, so these three seconds run well past the point where
    // the video would have ended by itself.
    stepSeconds(3);
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(rewardPopup(), nullptr);

    manager()->showVideo(VIDEO_REWARD_RELIC_POINT);
    stepSeconds(0.5f);
    ASSERT_TRUE(video->java.finishVideo());
    step(5);
    // The gem kind of the closed video must not linger: the report now pays 5 relic points and
    // leaves the gems at 30.
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(world->getRelicPoint(), 5);
    EXPECT_EQ(rewardTitle(), HelloWorldScene::getVideoRewardTitle(VIDEO_REWARD_RELIC_POINT));
}

TEST_F(VideoRewardsTest, ThePopupClosesByItsButtonsAndPushesNothingAside) {
    build();
    // An absence summary that came back with the game stands in the first slot: it goes first.
    engine::RefPtr<engine::Node> summary(engine::Node::create());
    // The reference held here keeps the node alive once the world lets it go, so its parent can
    // still be asked for below.
    ASSERT_TRUE(world->openPopup(summary.get(), HelloWorldScene::PopupPlace::First));
    manager()->showVideo(VIDEO_REWARD_GEM);
    ASSERT_TRUE(video->java.finishVideo());
    step(5);
    EXPECT_EQ(summary->getParent(), nullptr);
    ASSERT_NE(rewardPopup(), nullptr);
    step(30);  // the pop-in
    auto* ok = dynamic_cast<engine::ui::Text*>(node("world/rewardPopup/frame/btnOk/lblText"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getString(), GameManager::getText("ok"));

    for (const char* button : {"world/rewardPopup/frame/btnOk", "world/rewardPopup/frame/btnCloseBig"}) {
        SCOPED_TRACE(button);
        // In the first round the popup from the video is still open. One tap must nevertheless
        // leave both the slot and the node path empty, so showing it again may not stack a second
        // one.
        world->showRewardPopup(VIDEO_REWARD_GEM);
        step(30);
        ASSERT_TRUE(tap(button));
        EXPECT_EQ(world->popupFirst, nullptr);
        EXPECT_EQ(rewardPopup(), nullptr);
    }
    EXPECT_EQ(gems(), 35);  // showing the popup pays nothing
}

TEST_F(VideoRewardsTest, AKindOutsideTheTableShowsAnEmptyPopupAndPaysNothing) {
    build();
    manager()->pendingVideoKind = 9;
    // Called directly, with no video and no frames stepped, so the checks see what the call does
    // at once.
    world->rewardVideoLater(0);
    EXPECT_EQ(gems(), 30);
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_EQ(rewardTitle(), "");
    EXPECT_FALSE(node("world/rewardPopup/frame/sptIcon")->isVisible());
}

}  // namespace
