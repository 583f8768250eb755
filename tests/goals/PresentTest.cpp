/*
 * Takes the field's present through its cycle: it comes up after a minute, a tap swaps it for an
 * offer dialog, yes asks for a video, and the video's end pays the gift. The fixture replaces the
 * global random source, so a test decides which of the four offers is drawn. Two tests run on
 * stepped time, while the others call onPresentUpdate, onPresentClick and onPresentConfirmed
 * directly, in that order, because each works on what the one before left. Accepted offers are
 * counted in the store, and that count decides when an event is reported to the recorded Java
 * side.
 */
#include <gtest/gtest.h>

#include <string>

#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SafeFormat.h"
#include "foundation/UniformRandom.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/support/DesktopVideo.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;

class PresentTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
    }
    void TearDown() override {
        // The random source is global and outlives the fixture, so an empty one is set here to
        // keep a fixed draw out of later tests.
        setUniformRandomSource({});
        GameTest::TearDown();
    }
    // Every random draw answers `value`: the offer drawn at a tap is value % 4.
    static void drawAlways(int value) {
        // The value is captured by copy because the source is called long after this function has
        // returned.
        setUniformRandomSource([value] { return value; });
    }
    // The scene a minute on: the present has come up.
    void buildWithPresent() {
        buildScene();
        world->mainLayout->setVisible(false);  // the menu over the field is not under test
        // Slightly more than a minute, so that the sum of the frame times is sure to have passed
        // 60 s.
        stepSeconds(60.05f);
        ASSERT_NE(world->presentCharacter, nullptr);
    }
    // A finger on the present's hit marker, the field scrolled so that it stands in the window.
    void tapPresent() {
        engine::Node* marker = world->presentCharacter->getChildByName("sptRect");
        ASSERT_NE(marker, nullptr);
        Vec2 at = marker->convertToWorldSpace(Vec2());
        const Vec2 inner = world->fieldView->getInnerContainerPosition();
        // Moving the container moves the marker by the same amount, so adding 400 - x brings it to
        // x = 400. A marker at 1420, for example, shifts the container by -1020. The position must
        // then be read again, as the first one is stale.
        world->fieldView->setInnerContainerPosition(inner + Vec2(400 - at.x, 0));
        at = marker->convertToWorldSpace(Vec2());
        tapAt(at);
    }
    std::string offerTitle() const {
        auto* title = dynamic_cast<engine::ui::Text*>(node("world/dialog/frame/lblTitle"));
        // With no dialog open the text differs from every offer, so a comparison fails with a
        // readable message and no null title is used.
        return title ? title->getString() : "(no offer)";
    }
    int taken() const { return store().getIntegerForKey(scenekeys::kPresentUseCount, 0); }
};

TEST_F(PresentTest, ThePresentComesUpAfterAMinuteAndStaysPut) {
    buildScene();
    // 59.9 s and then 60.1 s bracket the minute from both sides.
    stepSeconds(59.9f);
    EXPECT_EQ(world->presentCharacter, nullptr);
    stepSeconds(0.2f);
    Character* present = world->presentCharacter;
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->getParent(), world->fieldView->getInnerContainer());
    // The present carries the name of an animal and sits in the same container, yet it is not
    // entered in fieldAnimals, which stays empty.
    EXPECT_EQ(present->getName(), "animal");
    EXPECT_EQ(present->getPosition(), Vec2(1420, 160));
    EXPECT_EQ(world->fieldAnimals.size(), 0u);
    engine::Node* marker = present->getChildByName("sptRect");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_EQ(marker->getPosition(), Vec2(0, 30));
    ASSERT_NE(present->skeleton, nullptr);
    EXPECT_EQ(present->skeleton->getCurrent(0)->getAnimationName(), "show_up");

    // Its entrance played, it rocks where it came up; a second call makes no second present.
    stepSeconds(1);
    EXPECT_EQ(present->skeleton->getCurrent(0)->getAnimationName(), "idle");
    // Called by hand while a present is standing, this must leave the same object in place.
    world->onPresentUpdate(0);
    EXPECT_EQ(world->presentCharacter, present);
    stepSeconds(20);
    EXPECT_EQ(present->getPosition(), Vec2(1420, 160));
    EXPECT_EQ(world->presentCharacter, present);
}

// The whole way: the tap takes the present away and offers a gift, yes asks for the video, its end pays the
// gift, and the next present comes a minute after the tap.
TEST_F(PresentTest, TheTapOfferVideoAndRewardFollowInOrder) {
    drawAlways(1);  // offer 1: five gems
    buildWithPresent();
    testsupport::DesktopVideo video(dir.file("writable"));

    tapPresent();
    EXPECT_EQ(world->presentCharacter, nullptr);
    ASSERT_NE(world->popupFirst, nullptr);
    EXPECT_EQ(offerTitle(), GameManager::getText("watch video for good") + "\n[" +
                                safeFormat(GameManager::getText("get gem amount"), {5}) + "]");
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(node("world/dialog/frame/btnOk"))->getTitleText(),
              GameManager::getText("yes"));
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(node("world/dialog/frame/btnCancel"))->getTitleText(),
              GameManager::getText("no"));
    EXPECT_TRUE(soundAskedFor(SOUND_POPUP_NORMAL));
    EXPECT_FALSE(video.java.isVideoPlaying());
    stepSeconds(0.5f);  // the pop-in

    ASSERT_TRUE(tap("world/dialog/frame/btnOk"));
    EXPECT_EQ(node("world/dialog"), nullptr);
    EXPECT_TRUE(video.java.isVideoPlaying());
    EXPECT_EQ(manager()->pendingVideoKind, VIDEO_REWARD_GEM);
    // The offer counts as taken at the yes, before the video has ended. The gems are still at 30
    // then and are paid only afterwards.
    EXPECT_EQ(taken(), 1);
    EXPECT_EQ(manager()->getGem(), 30);

    stepSeconds(2.2f);
    // The video has ended within 2.2 s and paid five gems: 30 + 5 = 35.
    EXPECT_EQ(manager()->getGem(), 35);
    EXPECT_NE(node("world/rewardPopup"), nullptr);

    // 60 s after the tap, not before.
    stepSeconds(56.5f);
    // 0.5 + 2.2 + 56.5 s make 59.2 s since the tap. One more second passes the minute, which shows
    // that the wait runs from the tap and not from the reward.
    EXPECT_EQ(world->presentCharacter, nullptr);
    stepSeconds(1);
    EXPECT_NE(world->presentCharacter, nullptr);
}

TEST_F(PresentTest, EachOfferAsksForItsOwnVideo) {
    // Indexed by offer number, as are the texts below, so the order of both arrays must match the
    // numbering of presentKind.
    const int kinds[] = {VIDEO_REWARD_BLESS_RAIN, VIDEO_REWARD_GEM, VIDEO_REWARD_RELIC_POINT, VIDEO_REWARD_LIFE};
    buildScene();  // the language sheet is loaded
    const std::string offers[] = {safeFormat(GameManager::getText("double life for min"), {3}),
                                  safeFormat(GameManager::getText("get gem amount"), {5}),
                                  safeFormat(GameManager::getText("get relic amount"), {5}),
                                  safeFormat(GameManager::getText("skill description 1"), {500})};
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    for (int offer = 0; offer < 4; ++offer) {
        SCOPED_TRACE(offer);
        // Draws of 4 to 7 must come out as offers 0 to 3, which shows that the draw is reduced
        // modulo 4: 6 % 4 = 2, the relic points.
        drawAlways(offer + 4);
        world->onPresentUpdate(0);
        world->onPresentClick();
        EXPECT_EQ(world->presentKind, offer);
        EXPECT_NE(offerTitle().find("[" + offers[offer] + "]"), std::string::npos) << offerTitle();
        world->onPresentConfirmed();
        EXPECT_EQ(world->popupFirst, nullptr);
        EXPECT_EQ(manager()->pendingVideoKind, kinds[offer]);
        // The recorder lives through the whole loop, so the calls add up: one after offer 0, four
        // after offer 3.
        EXPECT_EQ(java.calls().count("showUnityAdsVideo"), static_cast<size_t>(offer + 1));
    }
}

TEST_F(PresentTest, DecliningCountsNothingAndEveryTenthTakenOfferIsReported) {
    // Starting at 8 puts the tenth taken offer two confirmations away, with the ninth as the
    // silent case before it.
    store().setIntegerForKey(scenekeys::kPresentUseCount, 8);
    buildScene();
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    auto offer = [&] {
        world->onPresentUpdate(0);
        world->onPresentClick();
        // The tap must have scheduled the next present, whatever the player then answers.
        ASSERT_TRUE(world->isScheduled("onPresentUpdate"));
    };

    // Three ways to decline: the no button, the close button and the area behind the dialog. Each
    // closes the dialog and leaves the count at 8.
    for (const char* close : {"world/dialog/frame/btnCancel", "world/dialog/frame/btnCloseBig", "world/dialog/btnBlock"}) {
        SCOPED_TRACE(close);
        offer();
        stepSeconds(0.5f);
        ASSERT_TRUE(tap(close));
        EXPECT_EQ(world->popupFirst, nullptr);
    }
    EXPECT_EQ(taken(), 8);
    EXPECT_EQ(java.calls().count("showUnityAdsVideo"), 0u);

    offer();
    world->onPresentConfirmed();  // the 9th
    EXPECT_EQ(java.calls().count("trackEvent"), 0u);
    offer();
    world->onPresentConfirmed();  // the 10th
    EXPECT_EQ(taken(), 10);
    ASSERT_EQ(java.calls().count("trackEvent"), 1u);
    // The event is the last call recorded, so it follows the video request. It carries the count
    // twice, as the text "10" and as the number 10.
    const engine::JavaArgs& args = java.calls().all().back().args;
    EXPECT_EQ(args[0].asString(), "ad");
    EXPECT_EQ(args[1].asString(), "두더쥐 선물");
    EXPECT_EQ(args[2].asString(), "10");
    EXPECT_EQ(args[3].asString(), "");
    EXPECT_EQ(args[4].asString(), "video");
    EXPECT_EQ(args[5].asInt(), 10);
}

}  // namespace
