/*
 * Runs DesktopJavaSide behind the static JavaBridge calls and checks its videos, hashes, device
 * identifier and log file. Time is under the tests' control: videos advance with the director's
 * frames, and log stamps come from a clock fixed at 1700000000. The bridge is shared static state,
 * so the fixture resets it around each test and creates the side only after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/DesktopJavaSide.h"
#include "platform/bridge/Hmac.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/JniSignature.h"
#include "platform/runtime/Clock.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using engine::testing::EngineTest;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

constexpr const char* kClass = "org/example/Activity";
constexpr const char* kHash = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

class DesktopSide : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        JavaBridge::reset();
        // Fixed so that the stamps in the log file can be compared as exact text.
        Clock::set(1700000000);
        side = std::make_unique<DesktopJavaSide>(kClass, dir.path());
    }
    void TearDown() override {
        // The side goes first, while the bridge and the engine it was used with are still up.
        side.reset();
        JavaBridge::reset();
        Clock::useSystemClock();
        EngineTest::TearDown();
    }
    std::string hash(const std::string& text, const std::string& key) {
        return JavaBridge::callStaticStringMethod(kClass, "getHash", kHash, {text, key});
    }

    // Declared before side, so it is destroyed after it and the directory outlasts its user.
    TempDir dir;
    std::unique_ptr<DesktopJavaSide> side;
};

TEST_F(DesktopSide, TheVideoFinishesOnTheMainThreadInsideAFrameAfterTwoSecondsOfFrames) {
    int finished = 0;
    bool insideStep = false, finishedInsideStep = false;
    std::thread::id finishedOn;
    double finishedAt = 0, played = 0;
    JavaBridge::registerNativeMethod(native_callbacks::kVideoFinished, "()V", [&](const JavaArgs&) {
        ++finished;
        finishedInsideStep = insideStep;
        finishedOn = std::this_thread::get_id();
        // played grows only after step returns, so this is the time completed before the
        // delivering frame, not including it.
        finishedAt = played;
    });
    auto frame = [&] {
        insideStep = true;
        director->step(kFrame);
        insideStep = false;
        played += kFrame;
    };

    ASSERT_TRUE(JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V"));
    EXPECT_TRUE(side->isVideoPlaying());
    while (played < 1.95) frame();
    // The loop stops at the first frame that reaches 1.95 s, which is still short of the two
    // seconds.
    EXPECT_EQ(finished, 0) << "finished early, after " << played << " s";
    EXPECT_TRUE(side->isVideoPlaying());
    for (int i = 0; i < 6; ++i) frame();  // past 2 s, plus the frame that delivers the callback
    ASSERT_EQ(finished, 1);
    EXPECT_TRUE(finishedInsideStep);
    EXPECT_EQ(finishedOn, std::this_thread::get_id());
    // played is a sum of rounded frame times and may land a hair under 2, hence the small
    // tolerance.
    EXPECT_GE(finishedAt + 1e-6, DesktopJavaSide::kVideoSeconds);
    EXPECT_LT(finishedAt, DesktopJavaSide::kVideoSeconds + 3 * kFrame);
    EXPECT_FALSE(side->isVideoPlaying());
    // Five seconds of further frames would show up a video that repeats or reports twice.
    stepFrames(300);
    EXPECT_EQ(finished, 1);
}

TEST_F(DesktopSide, ARequestWhileAVideoPlaysIsIgnoredAndAGoneSideNeverCallsBack) {
    int finished = 0;
    JavaBridge::registerNativeMethod(native_callbacks::kVideoFinished, "()V", [&](const JavaArgs&) { ++finished; });
    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");
    stepFrames(60);
    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");  // does not restart the first
    // 60 + 62 frames is just over two seconds from the first request. Had the second request
    // restarted the video, only 62 frames would count and finished would still be 0.
    stepFrames(62);
    EXPECT_EQ(finished, 1);
    stepFrames(200);
    EXPECT_EQ(finished, 1);

    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");
    stepFrames(30);
    // Destroyed half a second into the video. The 200 frames that follow pass its normal end, so a
    // callback left pending would raise the count to 2.
    side.reset();
    stepFrames(200);
    EXPECT_EQ(finished, 1);
}

TEST_F(DesktopSide, APlayerEndsTheVideoEarlyWatchedOrClosed) {
    int finished = 0;
    JavaBridge::registerNativeMethod(native_callbacks::kVideoFinished, "()V", [&](const JavaArgs&) { ++finished; });
    // With no video playing, both ways of ending one answer false and change nothing.
    EXPECT_FALSE(side->finishVideo());
    EXPECT_FALSE(side->cancelVideo());

    // Watched to the end at 0.5 s: the report comes on the next frame, and never a second time.
    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");
    stepFrames(30);
    EXPECT_TRUE(side->finishVideo());
    EXPECT_FALSE(side->isVideoPlaying());
    // finishVideo only arranges the report; the callback does not run inside the call.
    EXPECT_EQ(finished, 0);
    stepFrames(1);
    EXPECT_EQ(finished, 1);
    // Runs past the point where the two seconds would have ended, so the timed report must have
    // been dropped as well.
    stepFrames(200);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(side->finishVideo());

    // Closed: no report, not even when its two seconds are up; the next request plays as usual.
    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");
    EXPECT_TRUE(side->cancelVideo());
    EXPECT_FALSE(side->isVideoPlaying());
    EXPECT_FALSE(side->cancelVideo());
    stepFrames(200);
    EXPECT_EQ(finished, 1);
    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");
    // Two seconds are 120 frames; the other five leave room for delivery.
    stepFrames(125);
    EXPECT_EQ(finished, 2);
}

TEST_F(DesktopSide, TheHashIsHmacSha256InStandardBase64) {
    struct Case {
        const char* text;
        const char* key;
        const char* expected;  // printf %s text | openssl dgst -sha256 -hmac key -binary | base64
    };
    // The cases include UTF-8 text beyond ASCII and an empty key, which still gives a hash. The
    // expected values contain +, / and = padding, so a URL-safe or unpadded encoding would fail.
    const Case cases[] = {
        {"The quick brown fox jumps over the lazy dog", "key", "97yD9DBThCSxMpjmqm+xQ+9NWaFJRhdZl0edvC0aPNg="},
        {"uid=42&ts=1700000000", "server-hash-key", "TpHcCt4yOw0NflR8Kz7g53oc9xk7r4J+npqweLbYB+U="},
        {"안녕 marrowquill", "k", "CEnD8Ytq8mVsPIDKJ39v82YyyyHKU73oGQdc0EMGjsE="},
        {"data", "", "5SjE2Z5hd/WEH3EqFDuQhDKZpKoYGgZQFCLZyoYr0qU="},
    };
    for (const Case& c : cases) EXPECT_EQ(hash(c.text, c.key), c.expected) << c.text;
    EXPECT_NE(hash("data", "key1"), hash("data", "key2"));
}

TEST_F(DesktopSide, TheDeviceIdentifierIsSettable) {
    const char* sig = "()Ljava/lang/String;";
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getUDID", sig), DesktopJavaSide::kDefaultUdid);
    side->setUdid("device-1234");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getUDID", sig), "device-1234");
}

TEST_F(DesktopSide, NotificationsEventsAndSharesGoToTheFileOneLineEach) {
    JavaBridge::callStaticVoidMethod(kClass, "cancelAllLocalNotification", "()V");
    JavaBridge::callStaticVoidMethod(kClass, "Push_Notification", "(Ljava/lang/String;I)V",
                                     {"Hunters come!\nfake line", 3600});
    JavaBridge::callStaticVoidMethod(
        kClass, "trackEvent",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        {"animal", "get", "10", "", "create", 10});
    JavaBridge::callStaticVoidMethod(kClass, "sharePhoto", "(Ljava/lang/String;Ljava/lang/String;)V",
                                     {"/data/shot.png", "Share your marrowquill!"});
    // The line break inside the notification text is written as a backslash and an n, so a text
    // cannot start a log line of its own. The empty fourth event field stays as a gap between two
    // bars, which keeps the later fields in place.
    EXPECT_EQ(dir.read(DesktopJavaSide::kLogFileName),
              "[1700000000] cancel all notifications\n"
              "[1700000000] notification (text | delay s): Hunters come!\\nfake line | 3600\n"
              "[1700000000] event: animal | get | 10 |  | create | 10\n"
              "[1700000000] share photo: /data/shot.png | Share your marrowquill!\n");
}

// Calls each declared method with easily recognised marker values, then searches the captured log
// for them.
TEST_F(DesktopSide, EveryMethodAnswersAndTheLogNeverCarriesTextsKeysOrIdentifiers) {
    LogCapture captured;
    side->setUdid("udid-SECRET-9");
    for (const JavaMethodDecl& decl : activityMethods()) {
        const JniSignature signature = *JniSignature::parse(decl.signature);
        JavaArgs args;
        // Builds one argument per parameter and numbers texts by position, so a method taking two
        // strings gets text-SECRET-0 and text-SECRET-1.
        for (JavaKind kind : signature.parameters)
            args.push_back(kind == JavaKind::STRING ? JavaArg("text-SECRET-" + std::to_string(args.size()))
                           : kind == JavaKind::INT  ? JavaArg(std::int32_t{77777})
                                                    : JavaArg(true));
        if (signature.returnsString)
            JavaBridge::callStaticStringMethod(kClass, decl.name, decl.signature, args);
        else
            EXPECT_TRUE(JavaBridge::callStaticVoidMethod(kClass, decl.name, decl.signature, args)) << decl.name;
    }
    // A declared method that the side had not registered would be logged by the bridge with this
    // wording.
    EXPECT_EQ(captured.countContaining("no static method"), 0u);
    EXPECT_EQ(captured.countContaining("openUrl does nothing here"), 1u);
    const std::string text = captured.all();
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    EXPECT_EQ(text.find("77777"), std::string::npos) << text;
    // The hash of the two marker texts must stay out of the log too, not just the texts
    // themselves.
    EXPECT_EQ(text.find(hmacSha256Base64("text-SECRET-0", "text-SECRET-1")), std::string::npos);
}

}  // namespace
