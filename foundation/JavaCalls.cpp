/*
 * Each function calls the static activity method of its own name; the JNI signature "()V" means no
 * arguments and no result.
 */
#include "foundation/JavaCalls.h"

#include "platform/bridge/JavaBridge.h"

namespace java_calls {

void showUnityAdsVideo() { engine::JavaBridge::callStaticVoidMethod(kActivityClassPath, "showUnityAdsVideo", "()V"); }

void resetPushNotification() {
    engine::JavaBridge::callStaticVoidMethod(kActivityClassPath, "resetPushNotification", "()V");
}

}  // namespace java_calls
