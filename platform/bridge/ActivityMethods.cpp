/*
 * Holds the table of the activity's static methods, each a name with its JNI signature. The
 * desktop Java side walks it to register a handler per entry, so a method added here is offered
 * there too.
 */
#include "platform/bridge/ActivityMethods.h"

namespace engine {

// In a signature the parameters stand in parentheses and the return type follows:
// `(Ljava/lang/String;I)V` takes a string and an int and returns nothing, and `Z` is a boolean.
// Names are matched as exact text, so their spelling, however odd, must agree with the other
// places that use them.
const std::vector<JavaMethodDecl>& activityMethods() {
    // Built once, on the first call; callers share it by reference.
    static const std::vector<JavaMethodDecl> methods = {
        {"updateTopScoreLeaderboard", "(ILjava/lang/String;)V"},
        {"trackEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
        {"sharePhoto", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"shareLink", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"openUrl", "(Ljava/lang/String;)V"},
        {"loginPlayService", "()V"},
        {"exitGame", "()V"},
        {"logoutPlayService", "()V"},
        {"showLeaderboards", "(Ljava/lang/String;)V"},
        {"showTapjoyOfferwall", "()V"},
        {"showVideoRecording", "()V"},
        {"askAllowAlert", "()V"},
        {"showAppLovinVideo", "()V"},
        {"showUnityAdsVideo", "()V"},
        {"showAds", "()V"},
        {"showTopAds", "()V"},
        {"showChartboost", "()V"},
        {"showChartboostMoreApps", "()V"},
        {"showAdColonyVideo", "()V"},
        {"addAdColonyRewards", "()V"},
        {"destroyAds", "()V"},
        {"showRectAds", "()V"},
        {"destroyRectAds", "()V"},
        {"resetPushNotification", "()V"},
        {"cancelNotifacation", "(Ljava/lang/String;I)V"},
        {"Push_Notification", "(Ljava/lang/String;I)V"},
        {"enablePush", "(Z)V"},
        {"getUUID", "()Ljava/lang/String;"},
        {"getUDID", "()Ljava/lang/String;"},
        {"getHash", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"},
        {"copyToClipboard", "(Ljava/lang/String;)V"},
        {"cancelAllLocalNotification", "()V"},
    };
    return methods;
}

}  // namespace engine
