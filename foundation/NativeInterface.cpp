#include "foundation/NativeInterface.h"

#include <cstring>

#include "foundation/GameManager.h"
#include "platform/base/Log.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/JavaBridge.h"

namespace NativeInterface {

namespace {

using engine::JavaArgs;
using engine::JavaBridge;

// The signature the activity class declares for a method; the bridge's table is the one source of them.
const char* signatureOf(const char* javaName) {
    for (const engine::JavaMethodDecl& decl : engine::activityMethods()) {
        if (std::strcmp(decl.name, javaName) == 0) return decl.signature;
    }
    engine::log("native: %s is not a method of the activity", javaName);
    return "";
}

void callVoid(const char* javaName, const JavaArgs& args = {}) {
    JavaBridge::callStaticVoidMethod(kActivityClassPath, javaName, signatureOf(javaName), args);
}

const std::string& callString(std::string& buffer, const char* javaName, const JavaArgs& args = {}) {
    buffer = JavaBridge::callStaticStringMethod(kActivityClassPath, javaName, signatureOf(javaName), args);
    return buffer;
}

// Identifies this file's callbacks on the bridge.
const int callbackOwner = 0;

}  // namespace

void NativeInterface::postScore(std::int32_t score, const char* text) {
    callVoid("updateTopScoreLeaderboard", {score, text});
}

void NativeInterface::trackEvent(const char* text1, const char* text2, const char* text3, const char* text4,
                                 const char* text5, std::int32_t count) {
    callVoid("trackEvent", {text1, text2, text3, text4, text5, count});
}

void NativeInterface::sharePhoto(const char* imagePath, const char* shareText) {
    callVoid("sharePhoto", {imagePath, shareText});
}

void NativeInterface::shareLink(const char* text1, const char* text2) { callVoid("shareLink", {text1, text2}); }
void NativeInterface::openUrl(const char* url) { callVoid("openUrl", {url}); }
void NativeInterface::loginPlayService() { callVoid("loginPlayService"); }
void NativeInterface::exitGame() { callVoid("exitGame"); }
void NativeInterface::logoutPlayService() { callVoid("logoutPlayService"); }
void NativeInterface::showLeaderboard(const char* leaderboard) { callVoid("showLeaderboards", {leaderboard}); }
void NativeInterface::showTapjoyOfferwall() { callVoid("showTapjoyOfferwall"); }
void NativeInterface::showVideoRecording() { callVoid("showVideoRecording"); }
void NativeInterface::askAllowAlert() { callVoid("askAllowAlert"); }
void NativeInterface::showAppLovinVideo() { callVoid("showAppLovinVideo"); }
void NativeInterface::showUnityAdsVideo() { callVoid("showUnityAdsVideo"); }
void NativeInterface::showAds() { callVoid("showAds"); }
void NativeInterface::showTopAds() { callVoid("showTopAds"); }
void NativeInterface::showChartboost() { callVoid("showChartboost"); }
void NativeInterface::showChartboostMoreApps() { callVoid("showChartboostMoreApps"); }
void NativeInterface::showAdColonyVideo() { callVoid("showAdColonyVideo"); }
void NativeInterface::addAdColonyRewards() { callVoid("addAdColonyRewards"); }
void NativeInterface::destroyAds() { callVoid("destroyAds"); }
void NativeInterface::showRectAds() { callVoid("showRectAds"); }
void NativeInterface::destroyRectAds() { callVoid("destroyRectAds"); }
void NativeInterface::resetPushNotification() { callVoid("resetPushNotification"); }

void NativeInterface::cancelNotifacation(const char* text, std::int32_t id) {
    callVoid("cancelNotifacation", {text, id});
}

void NativeInterface::Push_Notification(const char* text, std::int32_t delaySeconds) {
    callVoid("Push_Notification", {text, delaySeconds});
}

void NativeInterface::enablePush(bool enabled) { callVoid("enablePush", {enabled}); }

const std::string& NativeInterface::getUUID() {
    static std::string buffer;
    return callString(buffer, "getUUID");
}

const std::string& NativeInterface::getUDID() {
    static std::string buffer;
    return callString(buffer, "getUDID");
}

const std::string& NativeInterface::getHash(const char* data, const char* key) {
    static std::string buffer;
    return callString(buffer, "getHash", {data, key});
}

void NativeInterface::copyToClipboard(const std::string& text) { callVoid("copyToClipboard", {text}); }
void NativeInterface::cancelAllLocalNotification() { callVoid("cancelAllLocalNotification"); }

void NativeInterface::registerNativeCallbacks() {
    namespace names = engine::native_callbacks;
    JavaBridge::registerNativeMethod(
        names::kVideoFinished, "()V", [](const JavaArgs&) { GameManager::getInstance()->showVideoDone(); },
        &callbackOwner);
    // The amount comes unchecked from the peer; the manager pays only a positive one.
    JavaBridge::registerNativeMethod(
        names::kOfferWallReward, "(I)V",
        [](const JavaArgs& args) { GameManager::getInstance()->rewardTapjoy(args.at(0).asInt()); }, &callbackOwner);
    JavaBridge::registerNativeMethod(
        names::kAlertToUser, "(Ljava/lang/String;)V",
        [](const JavaArgs& args) { GameManager::getInstance()->alertToUser(args.at(0).asString()); },
        &callbackOwner);
    // The play service's state changes nothing in the game.
    JavaBridge::registerNativeMethod(names::kPlayServiceConnected, "(Z)V", [](const JavaArgs&) {}, &callbackOwner);
}

void NativeInterface::unregisterNativeCallbacks() { JavaBridge::unregisterOwner(&callbackOwner); }

}  // namespace NativeInterface
