#pragma once
#include <cstdint>
#include <string>

// The game's only way to the Java side of the activity that hosts it, and the Java side's way back.
namespace NativeInterface {

// The Java class of the activity; every operation calls one of its static methods. A build setting.
#ifdef MQ_ACTIVITY_CLASS_PATH
inline constexpr const char* kActivityClassPath = MQ_ACTIVITY_CLASS_PATH;
#else
inline constexpr const char* kActivityClassPath = "org/marrowquill/game/AppActivity";
#endif

// Each operation calls the activity's static method of the same name (postScore and showLeaderboard excepted)
// with its arguments in the given order. A method the Java side lacks does nothing; a text operation then
// answers "". Nothing reports back whether the Java side acted. A null text argument goes as "".
class NativeInterface {
public:
    NativeInterface() = delete;

    static void postScore(std::int32_t score, const char* text);  // "updateTopScoreLeaderboard"
    static void trackEvent(const char* text1, const char* text2, const char* text3, const char* text4,
                           const char* text5, std::int32_t count);
    static void sharePhoto(const char* imagePath, const char* shareText);
    static void shareLink(const char* text1, const char* text2);
    static void openUrl(const char* url);
    static void loginPlayService();
    static void exitGame();
    static void logoutPlayService();
    static void showLeaderboard(const char* leaderboard);  // "showLeaderboards"
    static void showTapjoyOfferwall();
    static void showVideoRecording();
    static void askAllowAlert();
    static void showAppLovinVideo();
    static void showUnityAdsVideo();
    static void showAds();
    static void showTopAds();
    static void showChartboost();
    static void showChartboostMoreApps();
    static void showAdColonyVideo();
    static void addAdColonyRewards();
    static void destroyAds();
    static void showRectAds();
    static void destroyRectAds();
    static void resetPushNotification();
    static void cancelNotifacation(const char* text, std::int32_t id);
    static void Push_Notification(const char* text, std::int32_t delaySeconds);
    static void enablePush(bool enabled);

    // Each of the three owns one result text, emptied and refilled by every call: a reference kept from an
    // earlier call shows the latest result (and stays valid, however long the new text is).
    static const std::string& getUUID();
    static const std::string& getUDID();
    static const std::string& getHash(const char* data, const char* key);

    static void copyToClipboard(const std::string& text);
    static void cancelAllLocalNotification();

    // Registers the four native callbacks on the bridge ("unityAdsCallback", "rewardUserForOfferWall",
    // "alertToUser", "playServiceConnected"). The Java side may call them from any thread; they run on the
    // main thread at the start of the next frame. Calling it again replaces the earlier registration.
    static void registerNativeCallbacks();
    static void unregisterNativeCallbacks();
};

}  // namespace NativeInterface
