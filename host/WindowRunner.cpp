/*
 * Plays the game in an SDL window, one step for each call of frame(). open must succeed before
 * frame or resize, because both use the window it creates. A frame first drains SDL's event queue,
 * turning mouse and key events into touches and keys on the host, then waits for its time slot,
 * ticks the host and brings the title up to date. mouseDown_ ties separate mouse events into one
 * touch, and closed_ ends the run once the window or the program is asked to close.
 */
#include "host/WindowRunner.h"

#include <SDL.h>

#include <cstdlib>

#include "host/Host.h"
#include "host/Numbers.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"

namespace host {

using Phase = engine::EventTouch::EventCode;

WindowRunner::WindowRunner(Host& host) : host_(host) {}

// Also cleans up after an open that failed part way: a step is undone only if it was reached.
WindowRunner::~WindowRunner() {
    renderer_.reset();  // before its window
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool WindowRunner::open(int width, int height, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; only take those when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        error = "cannot open a window: no display";
        return false;
    }
    window_ = SDL_CreateWindow(kViewName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = engine::Renderer::createForWindow(window_);
    if (!renderer_) {
        error = "cannot draw in the window";
        return false;
    }
    renderer_->attachToDirector();
    nextFrameAt_ = SDL_GetPerformanceCounter();
    return true;
}

bool WindowRunner::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Checked before the tick, so a close request does not step the game once more.
    if (closed_) return false;
    waitForNextFrame();
    host_.tick();
    showVideoState();
    return !closed_ && !host_.shouldStop();
}

// nextFrameAt_ normally advances by a fixed period, so a frame one period late is followed at once
// by the next; past four periods the schedule restarts from now.
void WindowRunner::waitForNextFrame() {
    const std::uint64_t perSecond = SDL_GetPerformanceFrequency();
    const std::uint64_t period = perSecond / kFramesPerSecond;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (now < nextFrameAt_) {
        // SDL_Delay takes whole milliseconds, so the rest is spun away: at 10,000,000 ticks a
        // second, 105,000 ticks left ask for 10 ms and leave up to 0.5 ms to the loop.
        SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / perSecond));
        while ((now = SDL_GetPerformanceCounter()) < nextFrameAt_) {
        }
    }
    // More than a few frames late (a stall, a dragged window): start afresh instead of racing to catch up.
    nextFrameAt_ = now > nextFrameAt_ + 4 * period ? now + period : nextFrameAt_ + period;
}

void WindowRunner::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // SDL reports the new size as an event later; handleWindowEvent then finds the view already at
    // that size and does not tell the host twice.
    host_.resize(width, height);
}

engine::Vec2 WindowRunner::toDesign(int x, int y) const {
    const engine::View* view = engine::Director::getInstance()->getView();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL counts y down from the top, the view up from the bottom: in a window 600 high, y 100
    // becomes 500.
    const engine::Vec2 frame(static_cast<float>(x), static_cast<float>(height - y));
    return view ? view->frameToDesign(frame) : frame;
}

void WindowRunner::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // mouseDown_ lets moves and releases reach the host only after a BEGAN.
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                host_.touch(Phase::BEGAN, toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) host_.touch(Phase::MOVED, toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                host_.touch(Phase::ENDED, toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a held key are dropped, so the host hears one press and one release.
            if (!event.key.repeat) handleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

// Escape is the phone's back key; Enter watches a playing rewarded video to the end.
void WindowRunner::handleKey(std::int32_t key, bool pressed) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        host_.backKey(pressed);
    } else if (pressed && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        host_.finishVideo();
    }
}

// The window's title tells the player when a video plays and how to end it.
void WindowRunner::showVideoState() {
    const bool playing = host_.isVideoPlaying();
    // frame() calls this on each step, so the title is set only when the state changes.
    if (playing == titleShowsVideo_) return;
    titleShowsVideo_ = playing;
    SDL_SetWindowTitle(window_, playing ? kVideoTitle : kViewName);
}

void WindowRunner::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const engine::View* view = engine::Director::getInstance()->getView();
            const engine::Size size(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2));
            // A resize the host made itself has already been told.
            if (!view || view->getFrameSize() != size) host_.resize(event.window.data1, event.window.data2);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            // The finger is taken off before the game goes to the background; the later mouse
            // release is then ignored because mouseDown_ is false.
            if (mouseDown_) {
                mouseDown_ = false;
                int x = 0, y = 0;
                // The window event carries no mouse position, so it is asked for here.
                SDL_GetMouseState(&x, &y);
                host_.touch(Phase::CANCELLED, toDesign(x, y));
            }
            host_.enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            host_.enterForeground();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        default:
            break;
    }
}

}  // namespace host
