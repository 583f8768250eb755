#pragma once
#include <vector>

#include "animals/Character.h"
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

    // -- first-run cinematic --  (intro/Cinematic.cpp)
    static constexpr int kIntroAnimalCount = 10;
    static constexpr int kHerdSpecies = 15;  // the herd draws from the first catalogue entries

    // Builds the cinematic from showIntro and starts its timeline.
    void playCinematic();
    void statApeAni(float delay);
    void startHorseAni(float delay);
    void startHorseAni2(float delay);
    void stopHorse(float delay);
    void hideAnimals();
    void showAnimals();
    void startTurningAnimals();
    // One animal turns every 0.1 s until all ten have.
    void turningAnimals(float dt);
    void startAnimalsRunning();
    void onStartRockAnimation();
    void createExtraMountain();
    void hideHunter();
    // The end of the scrolling: the near baobabs go, the ten animals run off and the herd starts.
    void stopBackgroundRun();
    void startBackgroundsRun() { stripsRunning = true; }
    void stopBackgroundsRun() { stripsRunning = false; }
    // Every frame while the scenery may scroll: each strip at its own speed.
    void runningBackground(float dt);
    // Moves the strip's pieces right; the last piece past the right edge goes back to the left of the frame.
    void runBackground(engine::RefVector<engine::Sprite> strip, float speed, float dt);
    // Every frame from the end of the scrolling: the next herd animal when its time has come.
    void animalCreating(float dt);

    engine::RefVector<Character> introAnimals;  // the ten animals, then the herd
    float herdCountdown = 0.3f;                  // seconds to the next herd animal
    Character* apeCharacter = nullptr;
    Character* horseCharacter1 = nullptr;
    Character* horseCharacter2 = nullptr;
    Character* huntersCharacter = nullptr;
    Character* lionCharacter = nullptr;
    bool stripsRunning = false;
    float turnDuration = 2.0f;
    float calmDuration = 4.5f;
    float hiddenDuration = 2.5f;
    float alertDuration = 1.0f;
    int turningIndex = 0;  // the next animal to turn
    engine::Layer* backgroundLayer = nullptr;  // ground, strips and animals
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
