#pragma once
#include <string>

#include "foundation/NativeInterface.h"
#include "platform/bridge/DesktopJavaSide.h"

namespace testsupport {

// The desktop Java side under the game's activity class with the game's native callbacks registered, as the
// desktop program has them: a requested video plays for its two seconds of frames (or until the test ends it)
// and its report reaches the game on the next frame. Make it after the harness, so it goes first.
class DesktopVideo {
public:
    explicit DesktopVideo(const std::string& writableDir) : java(NativeInterface::kActivityClassPath, writableDir) {
        NativeInterface::NativeInterface::registerNativeCallbacks();
    }
    ~DesktopVideo() { NativeInterface::NativeInterface::unregisterNativeCallbacks(); }
    DesktopVideo(const DesktopVideo&) = delete;
    DesktopVideo& operator=(const DesktopVideo&) = delete;

    engine::DesktopJavaSide java;
};

}  // namespace testsupport
