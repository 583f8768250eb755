/*
 * Exercises JavaBridge in both directions. Static methods are found by class, name and signature
 * and answer at once, while native callbacks are queued and run by the director's next step on the
 * main thread. Failures never reach the caller as exceptions: a void call answers false, a String
 * call answers an empty string, and a log line tells why. Handlers live in static state, so the
 * fixture resets the bridge before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/JniSignature.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::testing::EngineTest;
using testsupport::LogCapture;

namespace {

constexpr const char* kClass = "org/example/Activity";

class JavaBridgeCalls : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        JavaBridge::reset();
    }
    void TearDown() override {
        JavaBridge::reset();
        EngineTest::TearDown();
    }
};

// Parsing needs neither the engine nor registered handlers, so this test does without the fixture.
TEST(JniSignatures, ParseOnlyWhatTheBridgeCarries) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<JavaKind> parameters;
        bool returnsString;
    };
    const Case cases[] = {
        {"()V", true, {}, false},
        {"(ILjava/lang/String;)V", true, {JavaKind::INT, JavaKind::STRING}, false},
        {"(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", true, {JavaKind::STRING, JavaKind::STRING},
         true},
        {"(Z)V", true, {JavaKind::BOOLEAN}, false},
        {"", false, {}, false},
        {"V", false, {}, false},
        {"()", false, {}, false},
        {"(I", false, {}, false},
        {"(J)V", false, {}, false},                     // long: not carried
        {"()I", false, {}, false},                      // int result: not carried
        {"(Ljava/lang/Object;)V", false, {}, false},    // other objects: not carried
        {"(Ljava/lang/String)V", false, {}, false},     // unterminated class name
        {"()VV", false, {}, false},
    };
    for (const Case& c : cases) {
        auto parsed = JniSignature::parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        // A rejected signature has no value to compare.
        if (!parsed) continue;
        EXPECT_EQ(parsed->parameters, c.parameters) << c.text;
        EXPECT_EQ(parsed->returnsString, c.returnsString) << c.text;
    }
}

// Both lookups fail although similar methods are registered, which shows that the class and the
// full signature are part of the key.
TEST_F(JavaBridgeCalls, AMissingMethodDoesNothingAnswersEmptyAndLogsOnce) {
    LogCapture captured;
    int calls = 0;
    // The same name under another signature or class is another method.
    JavaBridge::registerStaticMethod(kClass, "getHash", "(Ljava/lang/String;)Ljava/lang/String;",
                                     [&](const JavaArgs&) { ++calls; return std::string("wrong"); });
    JavaBridge::registerStaticMethod("org/example/Other", "showAds", "()V",
                                     [&](const JavaArgs&) { ++calls; return std::string(); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getHash",
                                                     "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                                     {"data", "key"}),
                  "");
        EXPECT_FALSE(JavaBridge::callStaticVoidMethod(kClass, "showAds", "()V"));
    }
    EXPECT_EQ(calls, 0);
    // Six calls miss, but they concern two distinct methods, and each is reported on its first
    // miss only.
    EXPECT_EQ(captured.countContaining("no static method"), 2u);
    EXPECT_EQ(captured.countContaining("getHash"), 1u);
    // The report may name the method but must not show the arguments passed to it.
    EXPECT_EQ(captured.all().find("data"), std::string::npos);
}

TEST_F(JavaBridgeCalls, ArgumentsArriveInSignatureOrderAndResultsComeBack) {
    JavaArgs seen;
    JavaBridge::registerStaticMethod(kClass, "trackEvent",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                     "Ljava/lang/String;I)V",
                                     [&](const JavaArgs& args) { seen = args; return std::string("ignored"); });
    JavaBridge::registerStaticMethod(kClass, "enablePush", "(Z)V",
                                     [&](const JavaArgs& args) { seen = args; return std::string(); });
    JavaBridge::registerStaticMethod(kClass, "getUUID", "()Ljava/lang/String;",
                                     [](const JavaArgs&) { return std::string("ü-日本"); });

    const char* none = nullptr;  // a null text goes over as ""
    // The handler returns a text, yet a void call only reports that it went through; the text is
    // dropped.
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(
        kClass, "trackEvent",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        {"animal", "get", "10", none, "create", 10}));
    // The null fourth argument has become an empty text, and the int still arrives last.
    EXPECT_EQ(seen, (JavaArgs{"animal", "get", "10", "", "create", 10}));
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(kClass, "enablePush", "(Z)V", {true}));
    EXPECT_EQ(seen, (JavaArgs{true}));
    // Text beyond ASCII must come back byte for byte.
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getUUID", "()Ljava/lang/String;"), "ü-日本");
}

TEST_F(JavaBridgeCalls, CallsThatDoNotFitTheSignatureAreRefused) {
    int calls = 0;
    // Returns a non-empty text, so an empty answer below proves that no handler result got
    // through.
    auto count = [&](const JavaArgs&) { ++calls; return std::string("x"); };
    JavaBridge::registerStaticMethod(kClass, "Push_Notification", "(Ljava/lang/String;I)V", count);
    JavaBridge::registerStaticMethod(kClass, "getUDID", "()Ljava/lang/String;", count);
    struct Case {
        const char* what;
        const char* name;
        const char* signature;
        JavaArgs args;
        bool asString;
    };
    // Each case uses a registered name with its exact signature. The lookup therefore succeeds,
    // and the refusal comes from the arguments or from the kind of call.
    const Case cases[] = {
        {"swapped kinds", "Push_Notification", "(Ljava/lang/String;I)V", {5, "text"}, false},
        {"too few", "Push_Notification", "(Ljava/lang/String;I)V", {"text"}, false},
        {"too many", "Push_Notification", "(Ljava/lang/String;I)V", {"text", 5, 6}, false},
        {"bool for int", "Push_Notification", "(Ljava/lang/String;I)V", {"text", true}, false},
        {"void method called for a String", "Push_Notification", "(Ljava/lang/String;I)V", {"text", 5}, true},
        {"String method called as void", "getUDID", "()Ljava/lang/String;", {}, false},
        {"argument to a method without parameters", "getUDID", "()Ljava/lang/String;", {"x"}, true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of 1 belongs to that case alone.
        LogCapture captured;
        if (c.asString) {
            EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, c.name, c.signature, c.args), "") << c.what;
        } else {
            EXPECT_FALSE(JavaBridge::callStaticVoidMethod(kClass, c.name, c.signature, c.args)) << c.what;
        }
        EXPECT_EQ(captured.countContaining("refused"), 1u) << c.what;
    }
    EXPECT_EQ(calls, 0);
    // The right call still goes through.
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(kClass, "Push_Notification", "(Ljava/lang/String;I)V", {"t", 5}));
    EXPECT_EQ(calls, 1);
}

TEST_F(JavaBridgeCalls, AnUnsupportedSignatureCannotBeRegistered) {
    LogCapture captured;
    // An int result is not something the bridge can carry, so the signature does not parse.
    EXPECT_FALSE(JavaBridge::registerStaticMethod(kClass, "getScore", "()I",
                                                  [](const JavaArgs&) { return std::string(); }));
    EXPECT_FALSE(JavaBridge::hasStaticMethod(kClass, "getScore", "()I"));
    // This signature does parse, but a native callback's handler returns nothing, so a String
    // result cannot be met.
    EXPECT_FALSE(JavaBridge::registerNativeMethod("answer", "()Ljava/lang/String;", [](const JavaArgs&) {}));
    EXPECT_EQ(captured.countContaining("cannot register"), 2u);
}

TEST_F(JavaBridgeCalls, AThrowingHandlerCountsAsAFailedCall) {
    JavaBridge::registerStaticMethod(kClass, "getHash", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                     [](const JavaArgs&) -> std::string { throw std::runtime_error("secret-data"); });
    LogCapture captured;
    // The exception stops at the bridge and the caller sees the same empty answer as for a missing
    // method.
    EXPECT_EQ(JavaBridge::callStaticStringMethod(
                  kClass, "getHash", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {"a", "b"}),
              "");
    EXPECT_EQ(captured.countContaining("exception"), 1u);
    // The exception's message may hold argument data, so only the fact that one was thrown is
    // logged.
    EXPECT_EQ(captured.all().find("secret-data"), std::string::npos);
}

// Registering under the same key replaces the stored handler while that very handler is on the
// stack.
TEST_F(JavaBridgeCalls, AHandlerMayReplaceItselfWhileRunning) {
    std::vector<std::string> order;
    JavaBridge::registerStaticMethod(kClass, "showAds", "()V", [&](const JavaArgs&) {
        order.push_back("first");
        JavaBridge::registerStaticMethod(kClass, "showAds", "()V", [&](const JavaArgs&) {
            order.push_back("second");
            return std::string();
        });
        // Uses a captured reference after the replacement, so the running closure must stay alive
        // until it returns.
        order.push_back("first done");
        return std::string();
    });
    JavaBridge::callStaticVoidMethod(kClass, "showAds", "()V");
    JavaBridge::callStaticVoidMethod(kClass, "showAds", "()V");
    // The first call runs to its end with the old handler; only the second call reaches the new
    // one.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first done", "second"}));
}

TEST_F(JavaBridgeCalls, NativeCallbacksRunOnTheMainThreadAtTheNextFrame) {
    std::vector<int> amounts;
    std::vector<std::thread::id> threads;
    JavaBridge::registerNativeMethod("rewardUserForOfferWall", "(I)V", [&](const JavaArgs& args) {
        amounts.push_back(args[0].asInt());
        threads.push_back(std::this_thread::get_id());
    });
    std::thread javaThread([] {
        JavaBridge::callNativeMethod("rewardUserForOfferWall", {5});
        JavaBridge::callNativeMethod("rewardUserForOfferWall", {-3});
    });
    // Joining before the next call fixes the queue order: 5 and -3 from the other thread, then 0
    // from this one.
    javaThread.join();
    JavaBridge::callNativeMethod("rewardUserForOfferWall", {0});
    // Even the call made on the main thread waits for the frame.
    EXPECT_TRUE(amounts.empty());
    director->step(kFrame);
    EXPECT_EQ(amounts, (std::vector<int>{5, -3, 0}));
    // Two of the three calls came from javaThread, yet the handler must have run here for all of
    // them.
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(JavaBridgeCalls, NativeCallbacksMissingOrMisfedDoNothing) {
    int calls = 0;
    JavaBridge::registerNativeMethod("alertToUser", "(Ljava/lang/String;)V", [&](const JavaArgs&) { ++calls; });
    // Stays in place across the calls and the step, so it catches a complaint made at either
    // point.
    LogCapture captured;
    // An int where the signature asks for a String: refused, and the handler does not run.
    JavaBridge::callNativeMethod("alertToUser", {7});
    JavaBridge::callNativeMethod("playServiceConnected", {true});
    JavaBridge::callNativeMethod("playServiceConnected", {false});
    director->step(kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(captured.countContaining("refused"), 1u);
    // Called twice without a handler, reported once.
    EXPECT_EQ(captured.countContaining("no native callback playServiceConnected"), 1u);

    // An empty text is still a valid String argument, and the earlier refusal does not block the
    // callback.
    JavaBridge::callNativeMethod("alertToUser", {""});
    director->step(kFrame);
    EXPECT_EQ(calls, 1);
}

// The addresses of a and b serve both as counters and as owner tokens. Registering destroyAds
// again passes it from &a to &b, so unregistering &a removes showAds alone.
TEST_F(JavaBridgeCalls, AnOwnerTakesBackOnlyWhatItStillHolds) {
    int a = 0, b = 0;
    JavaBridge::registerStaticMethod(kClass, "showAds", "()V", [&](const JavaArgs&) { ++a; return std::string(); },
                                     &a);
    JavaBridge::registerStaticMethod(kClass, "destroyAds", "()V",
                                     [&](const JavaArgs&) { ++a; return std::string(); }, &a);
    // A second side takes over one method.
    JavaBridge::registerStaticMethod(kClass, "destroyAds", "()V",
                                     [&](const JavaArgs&) { ++b; return std::string(); }, &b);
    JavaBridge::unregisterOwner(&a);
    EXPECT_FALSE(JavaBridge::hasStaticMethod(kClass, "showAds", "()V"));
    EXPECT_TRUE(JavaBridge::callStaticVoidMethod(kClass, "destroyAds", "()V"));
    // Neither of the first owner's handlers ran: one was replaced and the other removed before any
    // call.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

}  // namespace
