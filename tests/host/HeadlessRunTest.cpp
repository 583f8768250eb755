/*
 * Checks the headless host from its command line to its exit code: how long a run lasts, what a
 * script's steps do, what is printed and how a run ends. A recording app stands in for the game
 * and notes events, frame times and the clock seen on the quit path. Time is simulated from a
 * fixed epoch at 1/60 s a frame, so frame counts and clock values are compared exactly. Tests that
 * run several cases call TearDown between them, so that each starts from the same clock and an
 * unused store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/NativeInterface.h"
#include "host/Host.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/media/Image.h"
#include "scene/SceneKeys.h"
#include "tests/host/HostTestSupport.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

using hosttest::RecordingApp;
using HeadlessRun = hosttest::HostTest;

namespace {
size_t countOf(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}
}  // namespace

TEST_F(HeadlessRun, NSecondsAreExactly60NFramesOfASixtiethAndMoveTheClockByExactlyN) {
    // These lengths are exact in binary and give whole numbers of frames, 61.25 s being 3675, so
    // the cast loses nothing and the clock can be compared for equality.
    for (double seconds : {0.0, 0.5, 2.0, 61.25}) {
        RecordingApp app;
        const auto result = runHeadless(app, {"--seconds", std::to_string(seconds)});
        EXPECT_EQ(result.code, 0) << result.err;
        const auto frames = static_cast<size_t>(seconds * 60);
        // The launch frame shows the first scene and takes no time; every frame after it is 1/60 s.
        ASSERT_EQ(app.frameTimes.size(), frames + 1) << seconds;
        EXPECT_EQ(app.frameTimes[0], 0.0f);
        // With zero seconds there is nothing after the launch frame, and the empty range passes.
        EXPECT_TRUE(std::all_of(app.frameTimes.begin() + 1, app.frameTimes.end(),
                                [](float dt) { return dt == 1.0f / 60; }));
        EXPECT_EQ(app.clockAtBackground, kEpoch + seconds) << "the quit path sees the clock of the last frame";
        EXPECT_EQ(engine::Clock::now(), kEpoch + seconds);
        EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background"}));
        TearDown();
    }
}

// The run lasts for the longer of the two, the script or the seconds.
TEST_F(HeadlessRun, WithAScriptSecondsIsTheLengthOfTheWholeRun) {
    struct Case {
        const char* script;
        double seconds;
        size_t frames;  // after the launch frame
    };
    const Case cases[] = {
        {"wait 0.5\n", 2.0, 120},  // the game runs on after the script
        {"wait 3\n", 2.0, 180},    // a longer script is not cut short
    };
    for (const Case& c : cases) {
        RecordingApp app;
        const auto result = runHeadless(app, {"--script", writeScript(c.script), "--seconds", std::to_string(c.seconds)});
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(app.frameTimes.size(), c.frames + 1) << c.script;
        TearDown();
    }
}

TEST_F(HeadlessRun, TheStoreIsDumpedSortedAfterTheRun) {
    RecordingApp app;
    app.onFrame = [] {
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        // Counts the launch frame too: 2 s are 120 frames, so the dump shows 121.
        store.setIntegerForKey("b_frames", store.getIntegerForKey("b_frames") + 1);
        store.setStringForKey("a_line", "one\ntwo");
    };
    const auto result = runHeadless(app, {"--seconds", "2", "--dump-store"});
    EXPECT_EQ(result.code, 0) << result.err;
    // The time of leaving is in the output, so the dump is taken after the quit path has written
    // it. The line break inside a_line is printed as a backslash and an n, which keeps each entry
    // on one line.
    EXPECT_EQ(result.out, std::string(scenekeys::kLastPausedTime) + "=" + std::to_string(kEpoch + 2) +
                              "\na_line=one\\ntwo\nb_frames=121\n");
    // The quit path flushed and closed the store: the file holds it all.
    EXPECT_EQ(storeFile()->getIntegerForKey("b_frames"), 121);
}

TEST_F(HeadlessRun, AScriptTapsClicksAndDragsInDesignUnitsAndDumpsOnTheWay) {
    RecordingApp app;
    // The panel is 200 x 200 at (100, 100) of the 1334 x 750 design.
    const auto result = runHeadless(app, {"--script", writeScript("wait 0.5\n"
                                                                 "click panel\n"
                                                                 "tap 200 200\n"
                                                                 "tap 10 10\n"
                                                                 "drag 150 150 250 250 0.25\n"
                                                                 "drag 150 150 1300 700 0.25\n"
                                                                 "dump\n")});
    EXPECT_EQ(result.code, 0) << result.err;
    // Only the script's own dump is printed, before the quit path has stored a time of leaving.
    EXPECT_EQ(result.out, "clicks=3\n");
}

TEST_F(HeadlessRun, ClickingWhatIsNotAClickableWidgetExitsWithThreeAfterTheQuitPath) {
    const struct {
        std::string path;
        std::string says;
    } cases[] = {
        {"world/mainLayout/nothing", "no node at world/mainLayout/nothing"},
        {"panel/missing", "no node at panel/missing"},
        {"plain", "not a widget: plain"},
        {"untouchable", "not touch-enabled: untouchable"},
        {"hidden", "hidden, disabled or clipped: hidden"},
        {"panel/off", "hidden, disabled or clipped: panel/off"},
    };
    for (const auto& c : cases) {
        RecordingApp app;
        const auto result =
            runHeadless(app, {"--script", writeScript("wait 1\nclick panel\nclick " + c.path + "\nclock +100\n")});
        EXPECT_EQ(result.code, 3) << c.path;
        EXPECT_NE(result.err.find("click: line 3: " + c.says), std::string::npos) << result.err;
        EXPECT_EQ(app.clicks, 1) << "the good click landed";
        // The extra sixtieth is the frame that the good click took; the failed click takes none.
        EXPECT_EQ(app.clockAtBackground, kEpoch + 1 + 1.0 / 60) << "the script stops at the failed click";
        EXPECT_EQ(countOf(app.events, "background"), 1u);
        // The store keeps whole seconds, so the sixtieth is cut off.
        EXPECT_EQ(storeFile()->getIntegerForKey(scenekeys::kLastPausedTime), kEpoch + 1);
        TearDown();
    }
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
    // The repeated background and foreground steps leave no second event. The last background is
    // the quit path's, reached from the foreground.
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background", "foreground", "size 750x1334",
                                                    "background"}));
    // Time passes in the background but no frame runs there: 60 frames, then 120 after coming back.
    EXPECT_EQ(app.frameTimes.size(), 1u + 60 + 120);
    // Both jumps, the backward one included, and the ten seconds spent in the background count
    // towards the clock.
    EXPECT_EQ(app.clockAtBackground, kEpoch + 1 + 3600 + 10 - 0.5 + 2);
}

TEST_F(HeadlessRun, AClockJumpOutsideTheSixtyFourBitSecondsExitsWithTwoNamingTheLine) {
    // The largest signed 64-bit number is about 9.22e18, so the last jump is only just too far,
    // while the first two are out of range in either direction.
    for (const char* jump : {"+1e300", "-1e300", "+9.3e18"}) {
        SCOPED_TRACE(jump);
        RecordingApp app;
        // The first jump is a good one and must stay in force after the next is refused.
        const auto result = runHeadless(app, {"--script", writeScript(std::string("wait 1\nclock +60\nclock ") + jump +
                                                                      "\nwait 1\n")});
        EXPECT_EQ(result.code, 2);
        EXPECT_NE(result.err.find("clock: line 3: the jump takes the clock outside the 64-bit range"), std::string::npos)
            << result.err;
        // The refused jump moved nothing: the quit path sees the clock of the line before.
        EXPECT_EQ(app.clockAtBackground, kEpoch + 1 + 60);
        TearDown();
    }
}

TEST_F(HeadlessRun, TheBackKeyLetsTheGameEndTheRunThroughTheQuitPath) {
    RecordingApp app;
    const auto result =
        runHeadless(app, {"--dump-store", "--script", writeScript("wait 1\nkey back\nclock +100\ndump\n")});
    EXPECT_EQ(result.code, 0) << result.err;
    // The key reaches the app before the background event, and ending the run this way is a normal
    // exit with code 0.
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "key 6", "background"}));
    // Nothing after the key ran: one dump (the run's), the clock not moved.
    EXPECT_EQ(result.out, std::string(scenekeys::kLastPausedTime) + "=" + std::to_string(kEpoch + 1) + "\n");
}

TEST_F(HeadlessRun, AGameThatEndsItselfStopsATimedRun) {
    RecordingApp app;
    app.endAfterFrames = 31;  // the launch frame and 30 more
    const auto result = runHeadless(app, {"--seconds", "100"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(app.frameTimes.size(), 31u);
    // Thirty timed frames are half a second, so the remaining 99.5 s asked for are dropped.
    EXPECT_EQ(app.clockAtBackground, kEpoch + 0.5);
}

TEST_F(HeadlessRun, PortraitGivesTheLaunchATallScreenAndAFailedLaunchExitsWithOne) {
    RecordingApp app;
    // Zero seconds still launch the game, which is all that is needed to see the screen size it
    // starts with.
    EXPECT_EQ(runHeadless(app, {"--portrait", "--seconds", "0"}).code, 0);
    EXPECT_EQ(app.frameAtLaunch, engine::Size(750, 1334));
    TearDown();

    RecordingApp failing;
    failing.launches = false;
    const auto result = runHeadless(failing, {"--seconds", "1", "--dump-store"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("the game did not start"), std::string::npos);
    EXPECT_EQ(failing.events, (std::vector<std::string>{"launch"})) << "no background path for a game that never ran";
    // The dump is skipped as well, although it was asked for.
    EXPECT_TRUE(result.out.empty());
}

TEST_F(HeadlessRun, ScreenshotsAreDrawnOffscreenAndWrittenWhereTheScriptSays) {
    RecordingApp app;
    testsupport::TempDir elsewhere;
    // A relative name lands in the data folder and an absolute one is used as it is. The last
    // picture is taken after the resize and must have the new shape.
    const auto result = runHeadless(app, {"--script", writeScript("wait 1\n"
                                                                 "screenshot shot.png\n"
                                                                 "screenshot " + elsewhere.file("far.png") + "\n"
                                                                 "resize 750 1334\n"
                                                                 "screenshot tall.png\n")});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    for (const std::string& path : {dir.file("shot.png"), elsewhere.file("far.png")}) {
        engine::RefPtr<engine::Image> shot(engine::Image::create());
        ASSERT_TRUE(shot->initWithImageFullPath(path)) << path;
        EXPECT_EQ(shot->getWidth(), 1334);
        EXPECT_EQ(shot->getHeight(), 750);
        const engine::Color4B background = RecordingApp::kBackground;
        const engine::Color3B panel = RecordingApp::kPanel;
        // The first point lies outside the panel, and the second is the middle of its span from
        // 100 to 300. Colours are compared with a tolerance.
        EXPECT_TRUE(rendertest::near(rendertest::pixelAt(shot, 20, 20), {background.r, background.g, background.b, 255}))
            << "the background";
        EXPECT_TRUE(rendertest::near(rendertest::pixelAt(shot, 200, 200), {panel.r, panel.g, panel.b, 255}))
            << "the panel's centre";
    }
    engine::RefPtr<engine::Image> tall(engine::Image::create());
    ASSERT_TRUE(tall->initWithImageFullPath(dir.file("tall.png")));
    EXPECT_EQ(tall->getWidth(), 750);
    EXPECT_EQ(tall->getHeight(), 1334);
}

TEST_F(HeadlessRun, AScreenshotThatCannotBeTakenSaysSoAndTheScriptGoesOn) {
    RecordingApp app;
    const auto result = runHeadless(app, {"--script", writeScript("screenshot no such folder/shot.png\n"
                                                                 "background\n"
                                                                 "screenshot away.png\n"
                                                                 "foreground\n"
                                                                 "wait 1\n")});
    // Unlike a click that finds no target, a failed screenshot is only reported and the exit code
    // stays 0.
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.err.find("screenshot: " + dir.file("no such folder/shot.png") + " was not written"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("screenshot: no frame is drawn while the game is in the background"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("away.png")));
    // The failed capture still ran its frames: the one drawn and the one its answer came on.
    EXPECT_EQ(app.frameTimes.size(), 1u + 2 + 60);
    EXPECT_EQ(app.clockAtBackground, kEpoch + 1 + 2.0 / 60);
}

TEST_F(HeadlessRun, WithoutSecondsOrScriptItRunsUntilInterruptedThenQuitsThroughTheBackgroundPath) {
    RecordingApp app;
    app.onFrame = [&app] {
        // The app has already noted the current frame when this is called, so the stop is asked
        // for during the 90th and no other frame follows.
        if (app.frameTimes.size() == 90) host::Host::requestStop();  // what SIGINT and SIGTERM do
    };
    const auto result = runHeadless(app, {"--dump-store"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(app.frameTimes.size(), 90u);
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background"}));
    // The 89 frames after the launch make about 1.48 s, stored as one whole second.
    EXPECT_EQ(result.out, std::string(scenekeys::kLastPausedTime) + "=" + std::to_string(kEpoch + 1) + "\n");
}

TEST_F(HeadlessRun, AScriptWatchesOrClosesTheDesktopVideoAndFailsWhenNoneIsPlaying) {
    int reports = 0;
    // The handler is registered once for all rounds and has to survive the TearDown between them,
    // or the later counts would stay at 0.
    engine::JavaBridge::registerNativeMethod(engine::native_callbacks::kVideoFinished, "()V",
                                             [&reports](const engine::JavaArgs&) { ++reports; });
    const struct {
        const char* script;
        int code;
        int reports;
    } cases[] = {
        {"wait 0.5\nvideo finish\nwait 0.1\n", 0, 1},  // long before its two seconds
        {"wait 0.5\nvideo cancel\nwait 3\n", 0, 0},    // and never after them
        {"wait 3\nvideo finish\nwait 1\n", 3, 1},      // it finished by itself: nothing is left to end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The handler writes to this same variable, so every round has to start its count again.
        reports = 0;
        RecordingApp app;
        app.onFrame = [&app] {
            // The second frame is the first one after the launch, so the video starts about 1/60 s
            // in and would end by itself shortly after 2 s.
            if (app.frameTimes.size() == 2) {
                engine::JavaBridge::callStaticVoidMethod(NativeInterface::kActivityClassPath, "showUnityAdsVideo", "()V");
            }
        };
        const auto result = runHeadless(app, {"--script", writeScript(c.script)});
        EXPECT_EQ(result.code, c.code) << result.err;
        EXPECT_EQ(reports, c.reports);
        if (c.code != 0) {
            EXPECT_NE(result.err.find("video: line 2: no rewarded video is playing"), std::string::npos) << result.err;
        }
        TearDown();
    }
    // The handler refers to a local variable of this test, so it must be gone before the test
    // returns.
    engine::JavaBridge::reset();
}
