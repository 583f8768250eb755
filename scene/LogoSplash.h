#pragma once
#include "platform/scene/Layer.h"

namespace engine {
class Scene;
}

// A one-screen splash: the maker's logo fades in and out over white with the data-usage notice at the bottom,
// then the intro takes over. The game starts with the intro directly, so nothing shows the splash; the
// screen-size handler still turns it while the game manager marks it active.
class LogoSplash : public engine::Layer {
public:
    static LogoSplash* create();
    // A plain scene holding a new splash.
    static engine::Scene* createScene();
    // Forgets the game manager's hold on it when it goes.
    ~LogoSplash() override;

    bool init() override;
    // The end of the logo: the splash is no longer active and the intro replaces the running scene.
    void goToNext();
    // Landscape turns it by -90 degrees at x = the window height; portrait leaves it upright at x 0.
    void updateOrientation();

    LogoSplash() = default;  // use create()
};
