#pragma once
namespace host {

// What runs the frames: the headless runner as fast as the machine allows, the window runner at the display's
// pace with the player's input in between. Scripts and timed runs go through it.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // One frame period of 1/60 s of game time. False once the program should stop (the window closed, the game
    // ended, an interrupt).
    virtual bool frame() = 0;
    // A new screen size in pixels.
    virtual void resize(int width, int height) = 0;
};

}  // namespace host
