#pragma once
#include <string>
#include <vector>

#include "foundation/NativeInterface.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/PluginSdk.h"

namespace testsupport {

// The Java side's analytics events ("trackEvent"), each call's arguments appended to `events`.
inline void recordTrackEvents(std::vector<engine::JavaArgs>& events) {
    engine::JavaBridge::registerStaticMethod(
        NativeInterface::kActivityClassPath, "trackEvent",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        [&events](const engine::JavaArgs& args) {
            events.push_back(args);
            return std::string();
        });
}

// A test key pair: the launch then starts the play service and signs in, so its unlocks are recorded.
inline void startPluginSdk(engine::PluginSdk& sdk) {
    sdk.init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
}

}  // namespace testsupport
