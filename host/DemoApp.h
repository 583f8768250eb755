#pragma once
#include "platform/runtime/Application.h"

namespace host {

// The application object the program plays until the game's own takes its place: it sets up the view, the
// search paths and the frame rate as the game will, and runs the demonstration scene.
class DemoApp : public engine::Application {
public:
    static constexpr const char* kLaunchesKey = "demo_launches";
    static constexpr const char* kPausedAtKey = "demo_paused_at";  // device seconds when it last went away

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;
};

}  // namespace host
