#pragma once
#include <vector>

namespace engine {

// A static method the activity's Java class declares.
struct JavaMethodDecl {
    const char* name;
    const char* signature;
};

// Every static method of the activity class, in declaration order: what a stand-in Java side must offer.
const std::vector<JavaMethodDecl>& activityMethods();

// The game's native entry points on the activity class, which the Java side calls back.
namespace native_callbacks {
inline constexpr const char* kVideoFinished = "unityAdsCallback";         // ()V
inline constexpr const char* kOfferWallReward = "rewardUserForOfferWall";  // (I)V
inline constexpr const char* kAlertToUser = "alertToUser";                 // (Ljava/lang/String;)V
inline constexpr const char* kPlayServiceConnected = "playServiceConnected";  // (Z)V
}  // namespace native_callbacks

}  // namespace engine
