#include <gtest/gtest.h>

#include <algorithm>

#include "host/DemoApp.h"
#include "host/DemoScene.h"
#include "host/Host.h"
#include "tests/host/HostTestSupport.h"

using hosttest::RecordingApp;
using HeadlessRun = hosttest::HostTest;

namespace {
size_t countOf(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}
}  // namespace

TEST_F(HeadlessRun, NSecondsAreExactly60NFramesOfASixtiethAndMoveTheClockByExactlyN) {
    for (double seconds : {0.0, 0.5, 2.0, 61.25}) {
        RecordingApp app;
        const auto result = runHeadless(app, {"--seconds", std::to_string(seconds)});
        EXPECT_EQ(result.code, 0) << result.err;
        const auto frames = static_cast<size_t>(seconds * 60);
        // The launch frame shows the first scene and takes no time; every frame after it is 1/60 s.
        ASSERT_EQ(app.frameTimes.size(), frames + 1) << seconds;
        EXPECT_EQ(app.frameTimes[0], 0.0f);
        EXPECT_TRUE(std::all_of(app.frameTimes.begin() + 1, app.frameTimes.end(),
                                [](float dt) { return dt == 1.0f / 60; }));
        EXPECT_EQ(app.clockAtBackground, kEpoch + seconds) << "the quit path sees the clock of the last frame";
        EXPECT_EQ(engine::Clock::now(), kEpoch + seconds);
        EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background"}));
        TearDown();
    }
}

TEST_F(HeadlessRun, TheDemoSceneRunsAndItsStoreIsDumpedSortedAfterTheRun) {
    host::DemoApp app;
    const auto result = runHeadless(app, {"--seconds", "2", "--dump-store"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "demo_launches=1\ndemo_paused_at=" + std::to_string(kEpoch + 2) + "\n");
    // The quit path flushed and closed the store: the file holds it all.
    EXPECT_EQ(storeFile()->getIntegerForKey(host::DemoApp::kLaunchesKey), 1);
    EXPECT_TRUE(engine::FileUtils::getInstance().getSearchPaths() ==
                (std::vector<std::string>{"res", "UI", "fonts", "spine", "batchs", "sound", "animation"}));
}

TEST_F(HeadlessRun, AScriptTapsClicksAndDragsInDesignUnitsAndDumpsOnTheWay) {
    host::DemoApp app;
    // The tap area is 320×120 in the middle of the 1334×750 design.
    const auto result = runHeadless(app, {"--script", writeScript("wait 0.5\n"
                                                                 "click background/tapArea\n"
                                                                 "tap 667 375\n"
                                                                 "tap 10 10\n"
                                                                 "drag 600 350 700 400 0.25\n"
                                                                 "drag 600 350 1300 700 0.25\n"
                                                                 "dump\n")});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "demo_launches=1\ndemo_taps=3\n");
}

TEST_F(HeadlessRun, ClickingAMissingPathExitsWithThreeAfterTheQuitPath) {
    RecordingApp app;
    const auto result =
        runHeadless(app, {"--script", writeScript("wait 1\nclick world/mainLayout/nothing\nclock +100\n")});
    EXPECT_EQ(result.code, 3);
    EXPECT_NE(result.err.find("click: line 2: no node at world/mainLayout/nothing"), std::string::npos)
        << result.err;
    EXPECT_EQ(app.clockAtBackground, kEpoch + 1) << "the script stops at the failed click";
    EXPECT_EQ(countOf(app.events, "background"), 1u);
    EXPECT_EQ(storeFile()->getIntegerForKey("KEY_LAST_PAUSED_TIME"), kEpoch + 1);
}

TEST_F(HeadlessRun, ScriptedLifeCycleResizeAndClockJumps) {
    RecordingApp app;
    const auto result = runHeadless(app, {"--script", writeScript("wait 1\n"
                                                                 "clock +3600\n"
                                                                 "background\n"
                                                                 "background\n"
                                                                 "wait 10\n"
                                                                 "foreground\n"
                                                                 "foreground\n"
                                                                 "resize 750 1334\n"
                                                                 "clock -0.5\n"
                                                                 "wait 2\n")});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background", "foreground", "size 750x1334",
                                                    "background"}));
    // Time passes in the background but no frame runs there: 60 frames, then 120 after coming back.
    EXPECT_EQ(app.frameTimes.size(), 1u + 60 + 120);
    EXPECT_EQ(app.clockAtBackground, kEpoch + 1 + 3600 + 10 - 0.5 + 2);
}

TEST_F(HeadlessRun, TheBackKeyLetsTheGameEndTheRunThroughTheQuitPath) {
    host::DemoApp app;
    const auto result =
        runHeadless(app, {"--dump-store", "--script", writeScript("wait 1\nkey back\nclock +100\ndump\n")});
    EXPECT_EQ(result.code, 0) << result.err;
    // Nothing after the key ran: one dump (the run's), the clock not moved.
    EXPECT_EQ(result.out, "demo_launches=1\ndemo_paused_at=" + std::to_string(kEpoch + 1) + "\n");
}

TEST_F(HeadlessRun, AGameThatEndsItselfStopsATimedRun) {
    RecordingApp app;
    app.endAfterFrames = 31;  // the launch frame and 30 more
    const auto result = runHeadless(app, {"--seconds", "100"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(app.frameTimes.size(), 31u);
    EXPECT_EQ(app.clockAtBackground, kEpoch + 0.5);
}

TEST_F(HeadlessRun, PortraitGivesTheLaunchATallScreenAndAFailedLaunchExitsWithOne) {
    RecordingApp app;
    EXPECT_EQ(runHeadless(app, {"--portrait", "--seconds", "0"}).code, 0);
    EXPECT_EQ(app.frameAtLaunch, engine::Size(750, 1334));
    TearDown();

    RecordingApp failing;
    failing.launches = false;
    const auto result = runHeadless(failing, {"--seconds", "1", "--dump-store"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("the game did not start"), std::string::npos);
    EXPECT_EQ(failing.events, (std::vector<std::string>{"launch"})) << "no background path for a game that never ran";
    EXPECT_TRUE(result.out.empty());
}

TEST_F(HeadlessRun, ScreenshotWithoutARendererSaysSoAndTheScriptGoesOn) {
    RecordingApp app;
    const auto result = runHeadless(app, {"--script", writeScript("screenshot shot.png\nwait 1\n")});
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.err.find("screenshot: no renderer"), std::string::npos);
    EXPECT_EQ(app.clockAtBackground, kEpoch + 1);
}

TEST_F(HeadlessRun, WithoutSecondsOrScriptItRunsUntilInterruptedThenQuitsThroughTheBackgroundPath) {
    RecordingApp app;
    app.onFrame = [&app] {
        if (app.frameTimes.size() == 90) host::Host::requestStop();  // what SIGINT and SIGTERM do
    };
    const auto result = runHeadless(app, {"--dump-store"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(app.frameTimes.size(), 90u);
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background"}));
    EXPECT_EQ(result.out, "KEY_LAST_PAUSED_TIME=" + std::to_string(kEpoch + 1) + "\n");
}
