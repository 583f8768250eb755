#pragma once
#include "platform/runtime/Application.h"

// The game's application object: it starts the plug-ins, prepares the view, the files and the texts, hands the
// first frame to the intro (which builds the main scene) and afterwards forwards the life cycle to the main scene
// and keeps the design resolution in step with the screen's orientation.
class GameApp : public engine::Application {
public:
    // The design and the three size classes of the content-scale rule (width x height, portrait).
    static constexpr float kDesignWidth = 750, kDesignHeight = 1334;

    // The one orientation rule: narrower than tall is portrait, so a square screen is landscape.
    static bool isPortraitSize(float width, float height) { return width < height; }

    GameApp() = default;
    // Takes the Java side's callbacks away with it.
    ~GameApp() override;

    // The launch: plug-ins, view, search paths, frame rate, texts, design, game manager, shared frames, the
    // Java side's callbacks, the screen size, then the intro as the first scene. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frames; stores the life and the time of leaving, then flushes the store; reschedules the attack
    // notification. Without a main scene only the frames stop and the store is flushed.
    void applicationDidEnterBackground() override;
    // Starts the frames and marks the absent reward and the absent attacks for the main loop.
    void applicationWillEnterForeground() override;
    // 8 bits a colour and alpha, 24 of depth, 8 of stencil.
    void initGLContextAttrs() override;
    // Portrait when narrower than tall (a square is landscape). Re-lays out the intro while it shows and the logo
    // splash while it is active (then nothing more); otherwise sets the frame and the orientation's design
    // (750 x 1334 or 1334 x 750, fixed height) and raises layoutDirty, re-laying out the main scene at once only
    // while its prologue is on screen.
    void applicationScreenSizeChanged(int width, int height) override;

    // Fixed height when the frame is relatively taller than the design, else fixed width. Nothing calls it.
    void setupResolutionPolicy(float designWidth, float designHeight);
};
