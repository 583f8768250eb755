/*
 * Starts a host::Host directly, takes it through ticks, back key presses, background and
 * foreground moves and quitting, and checks what reaches the application. A RecordingApp keeps its
 * callbacks in events and its scene's frame times in frameTimes; the tests compare these with the
 * engine's singletons and with the files in the temp data folder. Each test starts its host before
 * ticking it. The tests run on a simulated clock, except the last, which moves a stand-alone time
 * source by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "foundation/NativeInterface.h"
#include "host/Host.h"
#include "host/Options.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpClient.h"
#include "scene/SceneKeys.h"
#include "tests/host/HostTestSupport.h"
#include "tests/support/FileBytes.h"

using hosttest::RecordingApp;

namespace {
constexpr const char* kHashSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
}

class HostLifecycle : public hosttest::HostTest {
protected:
    // Each call gives a fresh copy with the clock at kEpoch, so a test can change its options
    // before building the host and still expect exact times.
    host::Options headless() {
        host::Options options;
        options.headless = true;
        options.dataDir = dir.path();
        options.clock = kEpoch;
        return options;
    }
    std::ostringstream out;
};

TEST_F(HostLifecycle, TheBackgroundPathRunsTheGamesHandlerThenFlushes) {
    RecordingApp app;
    // The app is declared before the host, so it is destroyed after it; a host that quits in its
    // destructor still calls the app.
    host::Host host(app, headless(), host::HostClock::Mode::SIMULATED, out);
    std::string error;
    ASSERT_TRUE(host.start(error)) << error;
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // Read after start, so that flushes made during the launch do not count.
    const int flushes = store.getFlushCount();
    store.setStringForKey(scenekeys::kLife, "567.234.1");
    // Sixty simulated ticks make one second, which is why the paused time below is kEpoch + 1.
    for (int i = 0; i < 60; ++i) host.tick();

    host.enterBackground();
    EXPECT_EQ(app.flushesBeforeBackground, flushes) << "the handler writes first";
    EXPECT_EQ(store.getFlushCount(), flushes + 1);
    // Flushed: another connection sees the handler's write in the main file.
    EXPECT_EQ(storeFile()->getIntegerForKey(scenekeys::kLastPausedTime), kEpoch + 1);

    host.enterBackground();
    EXPECT_EQ(store.getFlushCount(), flushes + 1) << "already in the background";
    // Quitting from the background must not run the handler again, and a second quit changes
    // nothing.
    host.quit();
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background"}));
    EXPECT_EQ(storeFile()->getStringForKey(scenekeys::kLife), "567.234.1");
    host.quit();
    EXPECT_EQ(app.events.size(), 2u);
}

TEST_F(HostLifecycle, ThePlayersBackKeyClosesAPlayingVideoAndOtherwiseReachesTheGame) {
    RecordingApp app;
    host::Host host(app, headless(), host::HostClock::Mode::SIMULATED, out);
    std::string error;
    ASSERT_TRUE(host.start(error)) << error;
    auto requestVideo = [] {
        engine::JavaBridge::callStaticVoidMethod(NativeInterface::kActivityClassPath, "showUnityAdsVideo", "()V");
    };
    // Press and release fall in separate frames. RecordingApp logs releases, so a release that
    // slipped through once the press had closed the video would be counted.
    auto backPressAndRelease = [&] {
        host.backKey(true);
        host.tick();
        host.backKey(false);
        host.tick();
    };
    // RecordingApp logs a released key by its numeric code, and 6 is the back key's.
    const auto backKeys = [&app] { return std::count(app.events.begin(), app.events.end(), "key 6"); };

    requestVideo();
    ASSERT_TRUE(host.isVideoPlaying());
    backPressAndRelease();
    EXPECT_FALSE(host.isVideoPlaying());
    EXPECT_EQ(backKeys(), 0) << "the video's key, neither its press nor its release the game's";
    EXPECT_FALSE(host.cancelVideo());

    requestVideo();
    EXPECT_TRUE(host.finishVideo());
    EXPECT_FALSE(host.isVideoPlaying());
    backPressAndRelease();
    EXPECT_EQ(backKeys(), 1) << "no video: the game's back key";
    host.quit();
}

TEST_F(HostLifecycle, StartLoadsTheSettingsAndInstallsTheDesktopSidesInTheDataFolder) {
    // Written before the host exists because start() reads it. The ca.pem file itself is never
    // made; only its path is compared.
    testsupport::writeBytes(dir.file("config.ini"), "ca_bundle = " + dir.file("ca.pem") + "\n");
    RecordingApp app;
    {
        host::Host host(app, headless(), host::HostClock::Mode::SIMULATED, out);
        std::string error;
        ASSERT_TRUE(host.start(error)) << error;
        EXPECT_EQ(engine::FileUtils::getInstance().getWritablePath(), dir.path() + "/");
        EXPECT_EQ(engine::Settings::shared().getString("ca_bundle"), dir.file("ca.pem"));
        EXPECT_EQ(engine::network::HttpClient::getInstance()->getSslCaFile(), dir.file("ca.pem"));
        EXPECT_TRUE(engine::JavaBridge::hasStaticMethod(NativeInterface::kActivityClassPath, "getHash", kHashSignature));
        // The installed plug-in SDK keeps its achievements in the data folder.
        engine::PluginSdk& sdk = engine::PluginSdk::get();
        sdk.init("0123456789abcdef0123456789abcdef", "fedcba9876543210", "googleplay", false);
        sdk.playService().init();
        sdk.playService().signIn();
        sdk.playService().unlockAchievement("days_played_100");
        EXPECT_EQ(testsupport::readBytes(dir.file("achievements.txt")), "days_played_100\n");
        EXPECT_EQ(engine::Clock::now(), kEpoch);
    }  // the host quits as it goes
    EXPECT_EQ(app.events, (std::vector<std::string>{"launch", "background"}));
    // The end of the host takes the bridge's methods and the director with it, so the next host
    // starts without them.
    EXPECT_FALSE(engine::JavaBridge::hasStaticMethod(NativeInterface::kActivityClassPath, "getHash", kHashSignature));
    EXPECT_FALSE(engine::Director::exists());
}

namespace {
// The real clock of a window, moved by hand.
double fakeSystemTime = 0;
// Time stands still unless a test moves fakeSystemTime. The variable outlives a test, so set it
// before building the host.
double readFakeSystemTime() { return fakeSystemTime; }
}  // namespace

TEST_F(HostLifecycle, AWindowFrameHoldsTheRealTimeOfTheFrameAndAStallOnlyTheClamp) {
    fakeSystemTime = 1'800'000'000;
    host::Options options = headless();
    options.headless = false;
    options.clock.reset();
    RecordingApp app;
    host::Host host(app, options, host::HostClock::Mode::REAL, out, readFakeSystemTime);
    std::string error;
    ASSERT_TRUE(host.start(error)) << error;
    app.frameTimes.clear();

    struct Case {
        double realSeconds;
        float gameSeconds;
    };
    // The 3 s stall reaches the game as 0.25 s. The 20 ms frame after it shows that the other 2.75
    // s are dropped, not handed out later.
    for (const Case& c : {Case{0.050, 0.050f}, Case{1.0 / 60, 1.0f / 60}, Case{3.0, 0.25f}, Case{0.020, 0.020f}}) {
        // A double near 1.8e9 has steps of about 2.4e-7 s, so the clock difference can be held to
        // 1e-6 but not much closer.
        const double before = engine::Clock::now();
        fakeSystemTime += c.realSeconds;
        host.tick();
        ASSERT_FALSE(app.frameTimes.empty());
        EXPECT_NEAR(app.frameTimes.back(), c.gameSeconds, 1e-5) << "a frame of " << c.realSeconds << " s";
        // The device clock keeps the real time, stall included (absences are real time).
        EXPECT_NEAR(engine::Clock::now() - before, c.realSeconds, 1e-6);
    }

    // A clock set back is a frame of no time; the time away in the background is no frame's either.
    fakeSystemTime -= 10;
    host.tick();
    EXPECT_EQ(app.frameTimes.back(), 0.0f);
    // After 600 s away, the first frame back is 0.030 s, not 600.03 s cut to the 0.25 s clamp.
    host.enterBackground();
    fakeSystemTime += 600;
    host.tick();
    host.enterForeground();
    fakeSystemTime += 0.030;
    host.tick();
    EXPECT_NEAR(app.frameTimes.back(), 0.030f, 1e-5);
    host.quit();
}
