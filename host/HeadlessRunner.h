#pragma once
#include <memory>

#include "host/FrameDriver.h"

namespace engine {
class Renderer;
}

namespace host {

class Host;

// No window: each frame is exactly 1/60 s of game time, run as soon as the last one ends. A frame a screenshot
// waits for is drawn into an offscreen picture of the screen's size; the others are not drawn at all.
class HeadlessRunner : public FrameDriver {
public:
    // Attaches the offscreen renderer to the director; without one (logged) the frames run undrawn.
    HeadlessRunner(Host& host, int width, int height);
    ~HeadlessRunner() override;
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    bool frame() override;
    void resize(int width, int height) override;

private:
    Host& host_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace host
