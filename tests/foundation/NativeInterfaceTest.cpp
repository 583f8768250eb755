/*
 * Checks the calls between the game and its Android activity in both directions. Outgoing
 * NativeInterface calls pass through the static JavaBridge to a RecordingJavaSide, which records
 * name, signature and arguments and can supply text results. Incoming callbacks are raised with
 * callNativeMethod, mostly from a second thread, and wait for the director's next step before they
 * reach GameManager and the world. The bridge is shared state, so the outgoing tests reset it
 * before and after, and the callback tests register in SetUp and unregister in TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/foundation/StandInWorld.h"

using namespace engine;
using NI = NativeInterface::NativeInterface;

namespace {

// JNI form of a method that takes two strings and returns one. The call table and the withdraw
// test share it, because a Java method is identified by name and signature together.
constexpr const char* kHashSig = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

class NativeBridge : public ::testing::Test {
protected:
    // The bridge forgets earlier tests' methods before the side offers its own.
    struct FreshBridge {
        FreshBridge() { JavaBridge::reset(); }
        ~FreshBridge() { JavaBridge::reset(); }
    } fresh;
    // Has to stay below fresh. Members are built in declaration order and destroyed in reverse, so
    // the first reset runs before this side offers its methods and the second after it is gone.
    RecordingJavaSide side{NativeInterface::kActivityClassPath};
};

struct OutgoingCase {
    const char* label;
    std::function<void()> call;
    RecordedCall expected;
};

// The Java name is not always the C++ one: postScore calls updateTopScoreLeaderboard, and
// showLeaderboard calls showLeaderboards. The table therefore spells out name, signature and
// arguments for each operation.
TEST_F(NativeBridge, EveryOperationCallsItsJavaMethodWithItsSignatureAndArgumentOrder) {
    const std::string s = "Ljava/lang/String;";
    const std::vector<OutgoingCase> cases = {
        {"postScore", [] { NI::postScore(1234, "board"); },
         {"updateTopScoreLeaderboard", "(I" + s + ")V", {1234, "board"}}},
        {"trackEvent", [] { NI::trackEvent("animal", "get", "10", "", "create", 10); },
         {"trackEvent", "(" + s + s + s + s + s + "I)V", {"animal", "get", "10", "", "create", 10}}},
        {"sharePhoto", [] { NI::sharePhoto("/shots/last.png", "Share your marrowquill!"); },
         {"sharePhoto", "(" + s + s + ")V", {"/shots/last.png", "Share your marrowquill!"}}},
        {"shareLink", [] { NI::shareLink("a", "b"); }, {"shareLink", "(" + s + s + ")V", {"a", "b"}}},
        {"openUrl", [] { NI::openUrl("https://example.org"); }, {"openUrl", "(" + s + ")V", {"https://example.org"}}},
        {"loginPlayService", [] { NI::loginPlayService(); }, {"loginPlayService", "()V", {}}},
        {"exitGame", [] { NI::exitGame(); }, {"exitGame", "()V", {}}},
        {"logoutPlayService", [] { NI::logoutPlayService(); }, {"logoutPlayService", "()V", {}}},
        {"showLeaderboard", [] { NI::showLeaderboard("top"); }, {"showLeaderboards", "(" + s + ")V", {"top"}}},
        {"showTapjoyOfferwall", [] { NI::showTapjoyOfferwall(); }, {"showTapjoyOfferwall", "()V", {}}},
        {"showVideoRecording", [] { NI::showVideoRecording(); }, {"showVideoRecording", "()V", {}}},
        {"askAllowAlert", [] { NI::askAllowAlert(); }, {"askAllowAlert", "()V", {}}},
        {"showAppLovinVideo", [] { NI::showAppLovinVideo(); }, {"showAppLovinVideo", "()V", {}}},
        {"showUnityAdsVideo", [] { NI::showUnityAdsVideo(); }, {"showUnityAdsVideo", "()V", {}}},
        {"showAds", [] { NI::showAds(); }, {"showAds", "()V", {}}},
        {"showTopAds", [] { NI::showTopAds(); }, {"showTopAds", "()V", {}}},
        {"showChartboost", [] { NI::showChartboost(); }, {"showChartboost", "()V", {}}},
        {"showChartboostMoreApps", [] { NI::showChartboostMoreApps(); }, {"showChartboostMoreApps", "()V", {}}},
        {"showAdColonyVideo", [] { NI::showAdColonyVideo(); }, {"showAdColonyVideo", "()V", {}}},
        {"addAdColonyRewards", [] { NI::addAdColonyRewards(); }, {"addAdColonyRewards", "()V", {}}},
        {"destroyAds", [] { NI::destroyAds(); }, {"destroyAds", "()V", {}}},
        {"showRectAds", [] { NI::showRectAds(); }, {"showRectAds", "()V", {}}},
        {"destroyRectAds", [] { NI::destroyRectAds(); }, {"destroyRectAds", "()V", {}}},
        {"resetPushNotification", [] { NI::resetPushNotification(); }, {"resetPushNotification", "()V", {}}},
        {"cancelNotifacation", [] { NI::cancelNotifacation("attack", 7); },
         {"cancelNotifacation", "(" + s + "I)V", {"attack", 7}}},
        {"Push_Notification", [] { NI::Push_Notification("hunters", 3600); },
         {"Push_Notification", "(" + s + "I)V", {"hunters", 3600}}},
        {"enablePush", [] { NI::enablePush(true); }, {"enablePush", "(Z)V", {true}}},
        {"getUUID", [] { NI::getUUID(); }, {"getUUID", "()" + s, {}}},
        {"getUDID", [] { NI::getUDID(); }, {"getUDID", "()" + s, {}}},
        {"getHash", [] { NI::getHash("data", "key"); }, {"getHash", kHashSig, {"data", "key"}}},
        {"copyToClipboard", [] { NI::copyToClipboard(std::string("copied")); },
         {"copyToClipboard", "(" + s + ")V", {"copied"}}},
        {"cancelAllLocalNotification", [] { NI::cancelAllLocalNotification(); },
         {"cancelAllLocalNotification", "()V", {}}},
    };
    // Ties the table to the list of activity methods: a method added there without a case here
    // fails at once. The counts are compared, not the names.
    ASSERT_EQ(cases.size(), activityMethods().size());
    for (const OutgoingCase& c : cases) {
        // The cases share one recorder, so without clearing, the expected count of 1 would hold
        // for the first case alone.
        side.clearCalls();
        c.call();
        ASSERT_EQ(side.calls().all().size(), 1u) << c.label;
        EXPECT_EQ(side.calls().all()[0], c.expected) << c.label;
    }
}

// A null C string must reach Java as an empty text in its own position, so that the arguments
// after it do not shift.
TEST_F(NativeBridge, NullTextArgumentsGoAsEmptyTexts) {
    NI::trackEvent(nullptr, "b", nullptr, nullptr, "e", 1);
    ASSERT_EQ(side.calls().all().size(), 1u);
    EXPECT_EQ(side.calls().all()[0].args, (JavaArgs{"", "b", "", "", "e", 1}));
}

// Each text operation returns a reference to a string of its own, which its next call refills. A
// caller that needs the old value beyond that call has to copy it.
TEST_F(NativeBridge, TextResultsFillTheirOwnBufferWhichAKeptReferenceFollows) {
    side.setResult("getUDID", "first-device");
    side.setResult("getHash", "hash-1");
    const std::string& udid = NI::getUDID();
    const std::string& hash = NI::getHash("data", "key");
    EXPECT_EQ(udid, "first-device");
    EXPECT_EQ(hash, "hash-1");

    side.setResult("getUDID", std::string(500, 'x'));  // longer than the first: the kept reference stays valid
    const std::string& again = NI::getUDID();
    // Equal addresses show that it is the same string object. This covers the reference only: a
    // pointer from c_str() can be left dangling when the string grows to 500 characters.
    EXPECT_EQ(&again, &udid);
    EXPECT_EQ(udid, std::string(500, 'x'));
    EXPECT_EQ(hash, "hash-1");  // each operation has its own buffer

    side.setResult("getUUID", "uuid");
    EXPECT_EQ(NI::getUUID(), "uuid");
    EXPECT_EQ(udid, std::string(500, 'x'));
}

TEST_F(NativeBridge, AMissingMethodDoesNothingAndEmptiesTheTextResult) {
    // The buffer is filled first, because only then can the test tell an emptied buffer from one
    // that never held a text.
    side.setResult("getHash", "kept");
    const std::string& hash = NI::getHash("data", "key");
    ASSERT_EQ(hash, "kept");
    const std::string s = "Ljava/lang/String;";
    side.withdraw("getHash", kHashSig);
    side.withdraw("getUDID", "()" + s);
    side.withdraw("showUnityAdsVideo", "()V");
    side.withdraw("trackEvent", "(" + s + s + s + s + s + "I)V");
    // The successful getHash above was recorded too, and would make the final check for no calls
    // fail.
    side.clearCalls();

    EXPECT_EQ(NI::getHash("data", "key"), "");
    EXPECT_EQ(hash, "");  // the earlier reference shows the emptied buffer
    EXPECT_EQ(NI::getUDID(), "");
    NI::showUnityAdsVideo();
    NI::trackEvent("a", "b", "c", "", "e", 1);
    EXPECT_TRUE(side.calls().all().empty());
}

// Uses no fixture, so no recording side is attached. The first reset drops what an earlier test
// may have left in the bridge.
TEST(NativeBridgeWithoutJava, EveryOperationIsSafeWithNoJavaSideAtAll) {
    JavaBridge::reset();
    EXPECT_EQ(NI::getUUID(), "");
    EXPECT_EQ(NI::getUDID(), "");
    EXPECT_EQ(NI::getHash("d", "k"), "");
    NI::Push_Notification("x", 1);
    NI::enablePush(false);
    JavaBridge::reset();
}

// The callbacks as the Java side makes them: from its own thread, delivered on the next frame.
class NativeCallbacks : public foundationtest::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        world = foundationtest::StandInWorld::create();
        scene->addChild(world);
        manager()->setWorld(world);
        NI::registerNativeCallbacks();
    }
    // Undoes SetUp in reverse: callbacks go first, so none can arrive while the manager has no
    // world, and the manager drops its pointer before the base fixture tears down.
    void TearDown() override {
        NI::unregisterNativeCallbacks();
        manager()->setWorld(nullptr);
        FoundationTest::TearDown();
    }
    // insideStep is true just while the director steps, so a handler that reads it can tell
    // whether it ran within the frame.
    void frame() {
        insideStep = true;
        director->step(kFrame);
        insideStep = false;
    }
    // Joins before returning, so the calls have been made when the test goes on and its checks do
    // not race with the thread. Only the delivery is left to frame().
    static void fromJavaThread(const std::function<void()>& calls) {
        std::thread java(calls);
        java.join();
    }

    foundationtest::StandInWorld* world = nullptr;
    bool insideStep = false;
};

TEST_F(NativeCallbacks, AFinishedVideoAndAMessageReachTheGameOnTheMainThreadInsideTheNextFrame) {
    RecordingJavaSide java(NativeInterface::kActivityClassPath);
    manager()->showVideo(VIDEO_REWARD_GEM);
    ASSERT_EQ(java.calls().count("showUnityAdsVideo"), 1u);
    bool doneInsideStep = false;
    std::thread::id doneOn;
    // The handler captures locals by reference, which holds because frame() runs it before the
    // test ends.
    world->onDone = [&] {
        doneInsideStep = insideStep;
        doneOn = std::this_thread::get_id();
    };

    fromJavaThread([] {
        JavaBridge::callNativeMethod(native_callbacks::kVideoFinished);
        JavaBridge::callNativeMethod(native_callbacks::kAlertToUser, {"Hello, player"});
        JavaBridge::callNativeMethod(native_callbacks::kAlertToUser, {""});
    });
    EXPECT_EQ(world->videosDone, 0);  // nothing runs outside a frame
    EXPECT_TRUE(world->messages.empty());

    frame();
    EXPECT_EQ(world->videosDone, 1);
    EXPECT_TRUE(doneInsideStep);
    // The callback was raised on another thread, so this thread's id shows that it was handed
    // over. The default id, left if onDone never ran, matches no running thread.
    EXPECT_EQ(doneOn, std::this_thread::get_id());
    EXPECT_EQ(world->messages, (std::vector<std::string>{"Hello, player", ""}));
}

// Of the six amounts 1 and 25 are positive, so 100 becomes 126. Zero and the negatives, down to
// INT32_MIN, are ignored and not subtracted.
TEST_F(NativeCallbacks, TheOfferWallPaysOnlyPositiveAmounts) {
    manager()->setGem(100);
    fromJavaThread([] {
        for (std::int32_t amount : {0, -1, -500, INT32_MIN, 1, 25})
            JavaBridge::callNativeMethod(native_callbacks::kOfferWallReward, {amount});
    });
    EXPECT_EQ(manager()->getGem(), 100);
    frame();
    EXPECT_EQ(manager()->getGem(), 126);
}

TEST_F(NativeCallbacks, ThePlayServiceStateAndMisfittingArgumentsChangeNothing) {
    manager()->setGem(40);
    fromJavaThread([] {
        JavaBridge::callNativeMethod(native_callbacks::kPlayServiceConnected, {true});
        JavaBridge::callNativeMethod(native_callbacks::kPlayServiceConnected, {false});
        // Two kinds of misfit: a text where the reward takes a number, and no argument where the
        // message needs one. Neither is converted or filled in, so the gems stay at 40 and no
        // empty message appears.
        JavaBridge::callNativeMethod(native_callbacks::kOfferWallReward, {"25"});
        JavaBridge::callNativeMethod(native_callbacks::kAlertToUser, {});
    });
    frame();
    EXPECT_EQ(manager()->getGem(), 40);
    EXPECT_TRUE(world->messages.empty());
    EXPECT_EQ(world->videosDone, 0);
}

// The frame gives anything still queued the chance to show up. TearDown unregisters again, so
// doing it twice has to be allowed.
TEST_F(NativeCallbacks, UnregisteredCallbacksNoLongerReachTheGame) {
    NI::unregisterNativeCallbacks();
    JavaBridge::callNativeMethod(native_callbacks::kAlertToUser, {"lost"});
    frame();
    EXPECT_TRUE(world->messages.empty());
}

}  // namespace
