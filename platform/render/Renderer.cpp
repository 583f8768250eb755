/*
 * Draws scenes with PixelCanvas into a byte buffer and, when there is a window, copies that buffer
 * to it through one streaming texture. A frame keeps a fixed order: match the target size, draw,
 * keep a copy if a capture asked for one, present, then post finished captures. Screen capture
 * finds the renderer through the file-level pointer, so attaching and detaching change that
 * pointer, the director's callback and the render texture painter together.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Log.h"
#include "platform/media/Image.h"
#include "platform/render/PixelCanvas.h"
#include "platform/render/RenderTexturePainter.h"
#include "platform/render/TextureTexels.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
Renderer* attached = nullptr;
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->resizeTarget(width, height)) return nullptr;
    return renderer;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->window_ = window;
    renderer->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer->renderer_) renderer->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer->renderer_) {
        log("renderer: cannot draw in the window (%s)", SDL_GetError());
        return nullptr;
    }
    // The size starts at 0x0, so any real output size counts as a change and creates the first
    // texture and pixels. If that fails, the buffer stays empty and the check below gives up.
    renderer->followTargetSize();
    if (renderer->pixels_.empty()) return nullptr;
    return renderer;
}

Renderer::~Renderer() {
    // Detaching comes first because the director's callback holds a bare `this`. The texture goes
    // before the SDL renderer, which would otherwise free it along with itself.
    detachFromDirector();
    captures_.waitAll();
    if (shown_) SDL_DestroyTexture(shown_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool Renderer::resizeTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("renderer: no target of %dx%d pixels", width, height);
        return false;
    }
    if (window_) {
        // The new texture is made before anything is replaced, so that shown_, pixels_, width_ and
        // height_ change together; present() relies on them agreeing.
        SDL_Texture* shown = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!shown) {
            log("renderer: cannot show %dx%d pixels in the window (%s)", width, height, SDL_GetError());
            return false;
        }
        // The frame replaces what the window showed, alpha and all.
        SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
        if (shown_) SDL_DestroyTexture(shown_);
        shown_ = shown;
    }
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    width_ = width;
    height_ = height;
    return true;
}

void Renderer::followTargetSize() {
    int width = width_, height = height_;
    if (window_) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    } else if (const View* view = Director::exists() ? Director::getInstance()->getView() : nullptr) {
        // Rounded rather than truncated, so a frame width of 799.9 gives 800 pixels, not 799.
        width = static_cast<int>(std::lround(view->getFrameSize().width));
        height = static_cast<int>(std::lround(view->getFrameSize().height));
    }
    // A failed resize keeps the old target.
    if ((width != width_ || height != height_) && width > 0 && height > 0) resizeTarget(width, height);
}

PixelMapping Renderer::currentMapping() const {
    const View* view = Director::exists() ? Director::getInstance()->getView() : nullptr;
    return PixelMapping::forView(view, width_, height_);
}

void Renderer::renderScene(Scene* scene) {
    // Must come before the canvas is built: a resize can reallocate pixels_, and both the surface
    // and the mapping use the new size.
    followTargetSize();
    texturetexels::nextFrame();
    {
        PixelCanvas canvas(PixelSurface{pixels_.data(), width_, height_, width_ * 4}, currentMapping());
        canvas.clearFirst(clearColor_);
        if (scene) scene->visit(canvas, AffineTransform::IDENTITY);
        canvas.endWalk();
    }
    // Dropping the previous copy keeps a later save from writing an old frame. The request is used
    // up by one frame, and several captures asked for before it share the same copy.
    keptFrame_.reset();
    if (keepNextFrame_) {
        keptFrame_ = readPixels();
        keepNextFrame_ = false;
    }
    present();
    captures_.postFinished();
}

void Renderer::present() {
    if (!window_) return;
    if (SDL_UpdateTexture(shown_, nullptr, pixels_.data(), width_ * 4) != 0 ||
        SDL_RenderCopy(renderer_, shown_, nullptr, nullptr) != 0) {
        log("renderer: cannot show the frame (%s)", SDL_GetError());
    }
    SDL_RenderPresent(renderer_);
}

Image* Renderer::readPixels() const {
    if (pixels_.empty()) return nullptr;
    Image* image = Image::create();
    if (!image->initWithRawData(pixels_.data(), pixels_.size(), width_, height_)) return nullptr;
    return image;
}

bool Renderer::saveKeptFrame(const std::string& fullPath, const CaptureCallback& completion) {
    // Without a kept copy, the target's current pixels are read instead; they still hold the last
    // drawn frame.
    RefPtr<Image> frame = keptFrame_ ? keptFrame_ : RefPtr<Image>(readPixels());
    if (!frame) return false;
    // The writer thread only reads the pixels; the reference that keeps them stays with the answer, which
    // lives and dies on the main thread (reference counts are not atomic).
    const Image* pixels = frame.get();
    captures_.start([pixels, fullPath] { return pixels->saveToFile(fullPath, /*asRGB=*/true); },
                    [frame, completion, fullPath](bool ok) {
                        if (!ok) log("capture: cannot write %s", printable(fullPath).c_str());
                        if (completion) completion(ok, fullPath);
                    });
    return true;
}

void Renderer::attachToDirector(Draw when) {
    // The callback does not own the renderer, hence the detach in the destructor. With
    // Draw::ForCaptures a waiting post-render task is what causes a frame to be drawn, and
    // captureScreenToFile() queues one.
    Director::getInstance()->setRenderer([this, when](Scene* scene) {
        if (when == Draw::EveryFrame || Director::getInstance()->hasPostRenderTasks()) renderScene(scene);
    });
    installRenderTexturePainter();
    attached = this;
}

void Renderer::detachFromDirector() {
    // Only the renderer attached last may undo the setup: if A attaches and then B, destroying A
    // leaves B's callback and painter in place.
    if (attached != this) return;
    attached = nullptr;
    removeRenderTexturePainter();
    if (Director::exists()) Director::getInstance()->setRenderer(nullptr);
}

Renderer* Renderer::getAttached() { return attached; }

}  // namespace engine
