/*
 * Follows a reward video from the request, through the Java side's report, to the payment in the
 * world. A request stores the pending kind and starts the video; a report is honoured only while a
 * request is pending, and the world then pays the gems a moment later. Without a world, the
 * finished video and the latest message wait until one is registered. Recording or desktop Java
 * sides must be created before the calls they are to receive.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/World.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/DesktopJavaSide.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/support/LogCapture.h"

using foundationtest::FoundationTest;
using foundationtest::StandInWorld;
using State = engine::RecordingAudioBackend::State;

namespace {

class GameManagerVideoTest : public FoundationTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the scene that takes the world as its child comes
        // from it. That scene keeps the world alive, so the raw pointer is enough.
        FoundationTest::SetUp();
        world = StandInWorld::create();
        scene->addChild(world);
    }
    // The Java side's "video watched" report, the way the bridge delivers it: on the next frame.
    static void routeVideoCallback() {
        engine::JavaBridge::registerNativeMethod(engine::native_callbacks::kVideoFinished, "()V",
                                                 [](const engine::JavaArgs&) { manager()->showVideoDone(); });
    }
    // -1 means the quest was never written, as opposed to a progress of 0.
    int questZero() const { return store().getIntegerForKey("quest progress 0", -1); }

    StandInWorld* world = nullptr;  // a child of the running scene
};

TEST_F(GameManagerVideoTest, RequestCountsTheQuestStoresTheKindAndAsksJava) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    manager()->setWorld(world);
    // Progress 2 is below quest 0's goal of 5, so the request itself raises it to 3, before the
    // video has ended.
    world->setQuestProgress(0, 2);
    manager()->showVideo(VIDEO_REWARD_BLESS_RAIN);
    EXPECT_EQ(questZero(), 3);
    EXPECT_EQ(manager()->pendingVideoKind, VIDEO_REWARD_BLESS_RAIN);
    EXPECT_EQ(java.calls().count("showUnityAdsVideo"), 1u);
}

TEST_F(GameManagerVideoTest, QuestAtItsGoalStaysButTheVideoStillStarts) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    manager()->setWorld(world);
    world->setQuestProgress(0, 5);
    manager()->showVideo(VIDEO_REWARD_LIFE);
    EXPECT_EQ(questZero(), 5);
    EXPECT_EQ(manager()->pendingVideoKind, VIDEO_REWARD_LIFE);
    EXPECT_EQ(java.calls().count("showUnityAdsVideo"), 1u);
}

TEST_F(GameManagerVideoTest, DesktopVideoEndsInTheWorldAndPaysOnce) {
    engine::DesktopJavaSide java(NativeInterface::kActivityClassPath, dir.file("writable"));
    routeVideoCallback();
    manager()->setWorld(world);
    manager()->showVideo(VIDEO_REWARD_GEM);
    EXPECT_TRUE(java.isVideoPlaying());
    // At 60 frames a second, 100 frames are about 1.67 s, short of the 2 s video. The next 30
    // bring the total to about 2.17 s, which leaves room for the report to arrive.
    stepFrames(100);
    EXPECT_EQ(world->videosDone, 0);
    stepFrames(30);  // past the desktop video's 2 s; its report arrives on the frame after
    EXPECT_EQ(world->videosDone, 1);
    stepFrames(6);  // the reward follows 0.05 s later
    EXPECT_EQ(manager()->getGem(), 35);
    // A second report of the same video pays nothing.
    engine::JavaBridge::callNativeMethod(engine::native_callbacks::kVideoFinished);
    stepFrames(10);
    EXPECT_EQ(world->videosDone, 1);
    EXPECT_EQ(manager()->getGem(), 35);
}

TEST_F(GameManagerVideoTest, RewardWaitsItsDelayAndComesOnce) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    manager()->setWorld(world);
    manager()->showVideo(VIDEO_REWARD_GEM);
    manager()->showVideoDone();
    stepFrames(2);  // 0.033 s
    EXPECT_EQ(manager()->getGem(), 30);
    // Four frames in all make about 0.067 s, past the 0.05 s delay. The 30 further frames show
    // that the payment does not repeat.
    stepFrames(2);
    EXPECT_EQ(manager()->getGem(), 35);
    stepFrames(30);
    EXPECT_EQ(manager()->getGem(), 35);
}

TEST_F(GameManagerVideoTest, ReportWithoutRequestOrAfterFailurePaysNothing) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    manager()->setWorld(world);
    manager()->showVideoDone();
    EXPECT_EQ(world->videosDone, 0);
    manager()->showVideo(VIDEO_REWARD_GEM);
    // The failure clears the pending request, so the late report that follows finds nothing to pay
    // for.
    manager()->showVideoFailed();
    manager()->showVideoDone();
    stepFrames(10);
    EXPECT_EQ(world->videosDone, 0);
    EXPECT_EQ(manager()->getGem(), 30);
}

TEST_F(GameManagerVideoTest, MusicResumesBeforeTheWorldHearsOfTheVideo) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    addResource("sound/BGM_title.mp3");
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic("sound/BGM_title.mp3");
    audio.pauseBackgroundMusic();
    // Starts as Stopped so that the check fails if the world is never told. The handler runs
    // inside showVideoDone, so it sees the music state at that very moment.
    State musicAtDone = State::Stopped;
    world->onDone = [&] { musicAtDone = audioRecord->music().state; };
    manager()->setWorld(world);
    manager()->showVideo(VIDEO_REWARD_SKILL_RESET);
    manager()->showVideoDone();
    EXPECT_EQ(musicAtDone, State::Playing);
}

TEST_F(GameManagerVideoTest, AdListenerRewardGoesThroughTheSameGuard) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    manager()->setWorld(world);
    // Nothing was requested yet, so this reward is dropped; the same call after a request counts
    // once.
    manager()->reward("rewarded", "gem", 1);
    EXPECT_EQ(world->videosDone, 0);
    manager()->showVideo(VIDEO_REWARD_GEM);
    manager()->reward("rewarded", "gem", 1);
    EXPECT_EQ(world->videosDone, 1);
}

TEST_F(GameManagerVideoTest, WithoutAWorldNothingCrashesAndTheWorldGetsWhatWaited) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    testsupport::LogCapture log;
    ASSERT_EQ(manager()->getWorld(), nullptr);
    manager()->showVideo(VIDEO_REWARD_GEM);
    EXPECT_EQ(questZero(), -1);  // no world, no quest count
    EXPECT_EQ(manager()->pendingVideoKind, VIDEO_REWARD_GEM);
    EXPECT_EQ(java.calls().count("showUnityAdsVideo"), 1u);
    manager()->showVideoDone();
    manager()->alertToUser("first");
    // Only one message can wait, so this one replaces "first". The finished video waits beside it,
    // and setWorld delivers both.
    manager()->alertToUser("network lost");
    manager()->setWorld(world);
    EXPECT_EQ(world->videosDone, 1);
    ASSERT_EQ(world->messages.size(), 1u);
    EXPECT_EQ(world->messages[0], "network lost");
    stepFrames(6);
    EXPECT_EQ(manager()->getGem(), 35);
    // Handed over once: a later world gets nothing.
    engine::RefPtr<StandInWorld> next(StandInWorld::create());
    manager()->setWorld(next.get());
    EXPECT_EQ(next->videosDone, 0);
    EXPECT_TRUE(next->messages.empty());
}

TEST_F(GameManagerVideoTest, MessagesAreLoggedAsTextAndShownByTheWorld) {
    testsupport::LogCapture log;
    manager()->setWorld(world);
    manager()->alertToUser("50% off %s%n");
    ASSERT_EQ(world->messages.size(), 1u);
    EXPECT_EQ(world->messages[0], "50% off %s%n");
    // The percent signs must come through unchanged: used as a format, this message would make the
    // logger read arguments that were never passed.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("*what 50% off %s%n"), std::string::npos);
}

TEST_F(GameManagerVideoTest, AWorldThatGoesAwayTakesItsRegistration) {
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    {
        engine::RefPtr<StandInWorld> shortLived(StandInWorld::create());
        manager()->setWorld(shortLived.get());
    }
    // The world came from create(), so the pool still holds a reference after the block has
    // released its own. Draining drops the last one, and the destroyed world must no longer be
    // registered, or the calls below would use a dangling pointer.
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(manager()->getWorld(), nullptr);
    manager()->showVideo(VIDEO_REWARD_GEM);
    manager()->showVideoDone();
    manager()->alertToUser("still here");
    SUCCEED();
}

}  // namespace
