/*
 * Checks that a RecordingJavaSide stands in for the Java activity: while one exists, calls made
 * through the static JavaBridge reach it, and it keeps each one it answers in order with its
 * signature and arguments. The bridge is shared by the whole process, so the fixture resets it on
 * both sides of every test.
 */
#include <gtest/gtest.h>

#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/RecordingJavaSide.h"

using namespace engine;

namespace {

constexpr const char* kClass = "org/example/Activity";
constexpr const char* kHash = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

class RecordingSide : public ::testing::Test {
protected:
    void SetUp() override { JavaBridge::reset(); }
    void TearDown() override { JavaBridge::reset(); }
};

TEST_F(RecordingSide, OffersEveryActivityMethodAndRecordsEachCall) {
    RecordingJavaSide side(kClass);
    for (const JavaMethodDecl& decl : activityMethods())
        EXPECT_TRUE(JavaBridge::hasStaticMethod(kClass, decl.name, decl.signature)) << decl.name;

    JavaBridge::callStaticVoidMethod(kClass, "Push_Notification", "(Ljava/lang/String;I)V", {"attack", 3600});
    JavaBridge::callStaticVoidMethod(kClass, "showUnityAdsVideo", "()V");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getHash", kHash, {"data", "key"}), "");
    // The same call is made before and after this line, since a method with no result set answers
    // with an empty string.
    side.setResult("getHash", "canned");
    EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getHash", kHash, {"data", "key"}), "canned");

    const std::vector<RecordedCall> expected = {
        {"Push_Notification", "(Ljava/lang/String;I)V", {"attack", 3600}},
        {"showUnityAdsVideo", "()V", {}},
        {"getHash", kHash, {"data", "key"}},
        {"getHash", kHash, {"data", "key"}},
    };
    EXPECT_EQ(side.calls().all(), expected);
    EXPECT_EQ(side.calls().count("getHash"), 2u);
}

TEST_F(RecordingSide, AWithdrawnMethodIsMissingAndLeavingRemovesTheRest) {
    {
        RecordingJavaSide side(kClass);
        side.setResult("getHash", "h");
        side.withdraw("getHash", kHash);
        // The result "h" is set by now, so an empty answer means the method was not found.
        EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getHash", kHash, {"d", "k"}), "");
        EXPECT_TRUE(side.calls().all().empty());
        side.offer("getHash", kHash);
        // Withdrawing drops the method but keeps its result, so offering it again is enough.
        EXPECT_EQ(JavaBridge::callStaticStringMethod(kClass, "getHash", kHash, {"d", "k"}), "h");
    }
    // The closing brace above destroyed side, which takes its methods off the bridge.
    EXPECT_FALSE(JavaBridge::hasStaticMethod(kClass, "getHash", kHash));
    EXPECT_FALSE(JavaBridge::hasStaticMethod(kClass, "showUnityAdsVideo", "()V"));
}

}  // namespace
