#pragma once

// The two Java-side calls the game manager makes, until the native interface takes them over.
namespace java_calls {

// The activity's Java class, which declares the static methods.
inline constexpr const char* kActivityClassPath = "org/marrowquill/game/AppActivity";

void showUnityAdsVideo();
void resetPushNotification();

}  // namespace java_calls
