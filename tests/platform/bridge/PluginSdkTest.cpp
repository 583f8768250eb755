/*
 * Tests PluginSdk and its ads, play service and social plug-ins. The SDK needs credentials before
 * a plug-in can start, and achievements also need a signed-in player. Calls are recorded whether
 * or not they take effect, so tests compare what was asked with what changed. Unlocked
 * achievements persist in a file in the given directory, and ad events wait for the director's
 * next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bridge/AdListener.h"
#include "platform/bridge/PluginSdk.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using engine::testing::EngineTest;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// Made-up credentials of the documented shapes.
const std::string kAppKey = "0123456789abcdef0123456789abcdef";
const std::string kAppSecret = "fedcba9876543210";

// Turns each event into a short text with the ad's name, so a test can compare content and order
// in one step. Error messages and reward details are left out.
class RecordingListener : public AdListener {
public:
    void adViewDidReceiveAd(const std::string& name) override { heard.push_back("received " + name); }
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string&) override {
        heard.push_back("failed " + name);
    }
    void adViewWillPresentScreen(const std::string& name) override { heard.push_back("present " + name); }
    void adViewDidDismissScreen(const std::string& name) override { heard.push_back("dismissed " + name); }
    void adViewWillDismissScreen(const std::string& name) override { heard.push_back("dismissing " + name); }
    void adViewWillLeaveApplication(const std::string& name) override { heard.push_back("leave " + name); }
    void reward(const std::string& name, const std::string&, double) override { heard.push_back("reward " + name); }
    std::vector<std::string> heard;
};

using Plugins = EngineTest;

// The order matters: the SDK gets its credentials before the plug-ins start, and signing in
// follows the start of the play service.
void startAll(PluginSdk& sdk) {
    sdk.init(kAppKey, kAppSecret, "googleplay", false);
    sdk.ads().init();
    sdk.playService().init();
    sdk.playService().signIn();
    sdk.social().init();
}

TEST_F(Plugins, InitRecordsTheStoreButNeverKeepsOrLogsTheCredentials) {
    TempDir dir;
    LogCapture captured;
    PluginSdk sdk(dir.path());
    startAll(sdk);
    EXPECT_TRUE(sdk.isInitialized());
    EXPECT_EQ(sdk.getStore(), "googleplay");
    EXPECT_FALSE(sdk.isDebug());
    EXPECT_TRUE(sdk.wasInitializedWith(kAppKey, kAppSecret));
    // The right key with a wrong secret must not match.
    EXPECT_FALSE(sdk.wasInitializedWith(kAppKey, "0000000000000000"));
    // The recorded init call holds the store and the debug flag, but neither credential.
    EXPECT_EQ(sdk.calls().all(), (std::vector<RecordedCall>{{"init", "", {"googleplay", false}}}));
    EXPECT_TRUE(sdk.ads().isStarted() && sdk.playService().isStarted() && sdk.social().isStarted());
    EXPECT_EQ(sdk.social().calls().count("init"), 1u);
    const std::string text = captured.all();
    EXPECT_EQ(text.find(kAppKey), std::string::npos) << text;
    EXPECT_EQ(text.find(kAppSecret), std::string::npos) << text;
}

TEST_F(Plugins, WithoutCredentialsEveryPluginStaysOffAndSaysSoOnce) {
    TempDir dir;
    LogCapture captured;
    PluginSdk sdk(dir.path());
    sdk.init("", kAppSecret, "googleplay", false);
    sdk.init(kAppKey, "", "googleplay", false);
    EXPECT_FALSE(sdk.isInitialized());
    // Even the pair just passed in does not match, because that init was turned down.
    EXPECT_FALSE(sdk.wasInitializedWith(kAppKey, ""));
    // Two failed attempts, one with each credential missing, share one log line.
    EXPECT_EQ(captured.countContaining("app key or secret is not set"), 1u);

    sdk.ads().init();
    sdk.playService().init();
    sdk.playService().signIn();
    sdk.playService().unlockAchievement("ach_first");
    sdk.ads().show("interstitial");
    EXPECT_FALSE(sdk.isInitialized());
    EXPECT_FALSE(sdk.ads().isStarted());
    EXPECT_FALSE(sdk.ads().isAvailable("interstitial"));
    EXPECT_FALSE(sdk.playService().isSignedIn());
    EXPECT_EQ(sdk.playService().getUnlockedCount(), 0u);
    // An unlock that did not count must not create the file either.
    EXPECT_FALSE(std::filesystem::exists(dir.fsPath() / PluginPlayService::kFileName));
    // The call is still recorded although it had no effect.
    EXPECT_EQ(sdk.playService().calls().count("unlockAchievement"), 1u);
    EXPECT_EQ(captured.countContaining("app key or secret is not set"), 1u);
    EXPECT_EQ(captured.countContaining("plug-in ads: the plug-in SDK is not initialised"), 1u);
}

TEST_F(Plugins, AchievementsAreUnlockedOnceAndRememberedAcrossAReinstall) {
    TempDir dir;
    {
        PluginSdk sdk(dir.path());
        startAll(sdk);
        EXPECT_TRUE(sdk.playService().isSignedIn());
        for (const char* id : {"ach_tap_1", "ach_tree_2", "ach_tap_1", "ach_tap_1"})
            sdk.playService().unlockAchievement(id);
        // Four calls name two different achievements; the repeats are recorded but unlock nothing
        // new.
        EXPECT_EQ(sdk.playService().getUnlockedCount(), 2u);
        EXPECT_EQ(sdk.playService().calls().count("unlockAchievement"), 4u);
    }
    const std::string saved = dir.read(PluginPlayService::kFileName);
    EXPECT_EQ(saved, "ach_tap_1\nach_tree_2\n");

    PluginSdk reinstalled(dir.path());
    // Saved achievements are known before init or sign-in.
    EXPECT_TRUE(reinstalled.playService().isAchievementUnlocked("ach_tap_1"));
    EXPECT_TRUE(reinstalled.playService().isAchievementUnlocked("ach_tree_2"));
    EXPECT_FALSE(reinstalled.playService().isAchievementUnlocked("ach_other"));
    startAll(reinstalled);
    reinstalled.playService().unlockAchievement("ach_tap_1");
    // Unlocking a remembered achievement leaves the file's content as it was.
    EXPECT_EQ(dir.read(PluginPlayService::kFileName), saved);
    reinstalled.playService().unlockAchievement("ach_third");
    // The identifiers are written in sorted order, so the new one lands between the two older
    // ones.
    EXPECT_EQ(dir.read(PluginPlayService::kFileName), "ach_tap_1\nach_third\nach_tree_2\n");
    EXPECT_FALSE(std::filesystem::exists(dir.fsPath() / "achievements.txt.tmp"));
}

TEST_F(Plugins, UnlocksNeedASignedInPlayerAndAPlainIdentifier) {
    TempDir dir;
    PluginSdk sdk(dir.path());
    sdk.init(kAppKey, kAppSecret, "googleplay", false);
    sdk.playService().init();
    sdk.playService().unlockAchievement("ach_early");  // not signed in yet
    sdk.playService().signIn();
    LogCapture captured;
    // The file holds one identifier per line, so a line break inside one would read back as two
    // achievements. Empty ones are refused as well.
    for (const char* id : {"", "ach\nforged", "ach\r"}) sdk.playService().unlockAchievement(id);
    EXPECT_EQ(captured.countContaining("refused"), 3u);
    // Signing in has not brought back ach_early: an unlock made too soon is dropped, not queued.
    EXPECT_EQ(sdk.playService().getUnlockedCount(), 0u);
    sdk.playService().signOut();
    sdk.playService().unlockAchievement("ach_late");
    EXPECT_EQ(sdk.playService().getUnlockedCount(), 0u);
    sdk.playService().signIn();
    sdk.playService().unlockAchievement("ach_late");
    sdk.playService().showAchievements();
    EXPECT_TRUE(sdk.playService().isAchievementUnlocked("ach_late"));
    EXPECT_EQ(sdk.playService().calls().count("showAchievements"), 1u);
}

TEST_F(Plugins, TheAdListenerHearsOnTheNextFrameWhileItAndThePluginLast) {
    PluginSdk sdk;
    startAll(sdk);
    RecordingListener listener;
    sdk.ads().setListener(&listener);
    EXPECT_TRUE(sdk.ads().isAvailable("interstitial"));
    EXPECT_FALSE(sdk.ads().isAvailable(""));
    sdk.ads().show("interstitial");
    sdk.ads().load("banner");
    // An empty name is not available, so this ends as a failure event instead of a presented ad.
    sdk.ads().show("");
    EXPECT_TRUE(listener.heard.empty());
    director->step(kFrame);
    // A show yields two events and a load yields one, in the order of the calls.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"present interstitial", "dismissed interstitial",
                                                        "received banner", "failed "}));
    EXPECT_EQ(sdk.ads().calls().count("show"), 2u);
    EXPECT_EQ(sdk.ads().calls().all().front(), (RecordedCall{"init", "", {}}));

    listener.heard.clear();
    sdk.ads().show("interstitial");
    // Removed while the events are still waiting; they must be dropped, not delivered to the old
    // listener.
    sdk.ads().setListener(nullptr);
    director->step(kFrame);
    EXPECT_TRUE(listener.heard.empty());

    auto gone = std::make_unique<PluginSdk>();
    startAll(*gone);
    gone->ads().setListener(&listener);
    gone->ads().show("interstitial");
    // Here the plug-in goes first and the listener stays. The waiting events must not touch the
    // destroyed plug-in or reach the listener.
    gone.reset();
    director->step(kFrame);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(Plugins, TheInstalledSdkIsTheSharedOneUntilItGoes) {
    // With nothing installed, get answers with a default instance.
    PluginSdk& fallback = PluginSdk::get();
    {
        PluginSdk sdk;
        PluginSdk::install(&sdk);
        EXPECT_EQ(&PluginSdk::get(), &sdk);
    }
    // Destroying the installed SDK withdraws it, so get does not return a dangling reference but
    // the same default instance as before.
    EXPECT_EQ(&PluginSdk::get(), &fallback);
}

}  // namespace
