#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/render/BackgroundJobs.h"
#include "platform/render/PixelMapping.h"
#include "platform/render/ScreenCapture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Image;
class Scene;

// Draws the running scene each frame in software (PixelCanvas) into pixels of its own, kept offscreen (no display
// and no SDL at all) or shown in a window through SDL's 2D renderer. Main thread only.
class Renderer {
public:
    // Null (with a log line) for a size without pixels.
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    // Shows the frames through SDL's renderer for the window, accelerated when possible, else SDL's software
    // renderer. The window stays the caller's and must outlive the renderer.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool isOffscreen() const { return window_ == nullptr; }
    // The target in pixels. An offscreen target takes the view's frame size at the start of each frame.
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    void setClearColor(const Color4B& color) { clearColor_ = color; }
    // Design units on the target's pixels, from the director's view as it is now.
    PixelMapping currentMapping() const;

    // One frame: clear, draw the scene (may be null) with the identity transform, present.
    void renderScene(Scene* scene);
    // The target's pixels as the last frame left them, autoreleased; null before any target exists.
    Image* readPixels() const;

    // Screen capture (see captureScreen): the next frame is read back before it is presented...
    void keepNextFrame() { keepNextFrame_ = true; }
    // ...and, after it is drawn, written on a thread of its own; `completion` runs later on the main thread.
    // False, starting nothing, when there are no pixels to write.
    bool saveKeptFrame(const std::string& fullPath, const CaptureCallback& completion);
    // Waits for the files being written; their completions run at the start of the next frame.
    void waitForCaptures() { captures_.waitAll(); }
    size_t getCapturesInFlight() const { return captures_.size(); }

    // Makes this the director's renderer, the one screen capture reads, and render textures draw for real
    // (see RenderTexturePainter.h). The destructor detaches it. Without a screen to show (headless), frames need
    // drawing only when a capture will read them: `Draw::ForCaptures` skips the others.
    enum class Draw { EveryFrame, ForCaptures };
    void attachToDirector(Draw when = Draw::EveryFrame);
    void detachFromDirector();
    static Renderer* getAttached();

private:
    Renderer() = default;
    bool resizeTarget(int width, int height);
    void followTargetSize();
    void present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // a window's
    SDL_Texture* shown_ = nullptr;      // the window's copy of the pixels, streamed each frame
    std::vector<std::uint8_t> pixels_;  // RGBA, rows top to bottom
    int width_ = 0, height_ = 0;
    Color4B clearColor_ = Color4B::BLACK;
    bool keepNextFrame_ = false;
    RefPtr<Image> keptFrame_;
    BackgroundJobs captures_;
};

}  // namespace engine
