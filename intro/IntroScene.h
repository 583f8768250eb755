#pragma once
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/RefVector.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace engine {
class Event;
class Scene;
class Touch;
}  // namespace engine

// The first scene: the maker's logo, then the first-run cinematic or, for a returning player, the title
// screen, and on a touch the hand-over to the main scene, which it builds while the logo shows. Everything is
// laid out in a landscape frame (`screenSize`, the long side first) that a portrait screen shows turned by
// 90 degrees.
class IntroScene : public engine::Layer {
public:
    static constexpr int kIntroRootZ = 10000;

    // A plain scene holding a new intro.
    static engine::Scene* createScene();
    static IntroScene* create();
    // Releases the main scene when it was never handed over, and the game manager's hold on the intro.
    ~IntroScene() override;

    // Registers with the game manager, builds the main scene (kept until the hand-over), shows the logo and
    // listens for touches. False only when the layer itself fails.
    bool init() override;
    // The logo's sequence has ended (4 s after the scene starts).
    void hideLogo();
    // First run: the cinematic; afterwards: the title screen. The first-run flag is cleared before either.
    void showIntro();
    void addListener();
    // A touch that ends hands over once the intro allows it; nothing while the logo shows.
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    // The hand-over to the main scene, at most once: later calls do nothing.
    void skip();
    // Detaches (with cleanup) every sprite of the strip; the strip keeps them.
    static void removeBackgroundItems(engine::RefVector<engine::Sprite> strip);
    // Portrait turns the intro by 90 degrees at y = the long side; landscape leaves it at rotation 0, y 0.
    void updateOrientation();

    // The cinematic's end: touches hand over, "lblTouch" blinks, the title music starts.
    void startLabelBlink();

    // -- first-run cinematic --  (intro/CinematicStandIns.cpp)
    // Builds and starts the cinematic from showIntro.
    void playCinematic();
    // -- end first-run cinematic --

    engine::Size screenSize;  // landscape-shaped: the long side is the width
    // The cinematic's parallax strips, detached at the hand-over.
    engine::RefVector<engine::Sprite> mountainStrip;
    engine::RefVector<engine::Sprite> baobabStrip;
    engine::RefVector<engine::Sprite> bushStrip;
    engine::RefVector<engine::Sprite> farGrassStrip;
    engine::RefVector<engine::Sprite> midGrassStrip;
    engine::RefVector<engine::Sprite> nearGrassStrip;
    engine::Scene* mainScene = nullptr;  // retained from init until the hand-over
    bool logoShowing = true;              // every touch is ignored while set
    engine::LayerColor* logoLayer = nullptr;
    bool touchEnabled = false;  // a touch that ends hands over
    engine::Node* introRoot = nullptr;  // "Intro.csb" of the cinematic

    IntroScene() = default;  // use create()
};
