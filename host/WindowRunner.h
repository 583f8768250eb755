#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "host/FrameDriver.h"
#include "platform/base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Renderer;
}

namespace host {

class Host;

// A resizable SDL window standing in for the phone's screen: the mouse is the one finger, Escape the back key,
// minimise and restore are background and foreground, a resize is a screen-size change, closing quits. While
// the desktop Java side plays a rewarded video, Enter watches it to the end and Escape closes it.
// Frames are paced to 60 a second of real time; a late frame is not caught up (the clock is the real one). The
// director draws each frame it steps into the window.
class WindowRunner : public FrameDriver {
public:
    explicit WindowRunner(Host& host);
    ~WindowRunner() override;
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // Opens the window; false with `error` set when there is no display or SDL fails.
    bool open(int width, int height, std::string& error);

    bool frame() override;
    void resize(int width, int height) override;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(std::int32_t key, bool pressed);
    void showVideoState();
    // Window pixels (y down) to design units.
    engine::Vec2 toDesign(int x, int y) const;
    void waitForNextFrame();

    Host& host_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;  // drawn by the director's frames
    bool sdlStarted_ = false;
    bool closed_ = false;
    bool mouseDown_ = false;
    bool titleShowsVideo_ = false;
    static constexpr const char* kVideoTitle = "Marrowquill - rewarded video: Enter watches it, Escape closes it";
    std::uint64_t nextFrameAt_ = 0;  // performance-counter ticks
};

}  // namespace host
