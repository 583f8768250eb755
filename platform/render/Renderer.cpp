#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Log.h"
#include "platform/media/Image.h"
#include "platform/render/RenderTexturePainter.h"
#include "platform/render/SdlCanvas.h"
#include "platform/render/SdlTextures.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
Renderer* attached = nullptr;
}

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->makeOffscreenTarget(width, height)) return nullptr;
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
    renderer->textures_ = std::make_unique<SdlTextures>(renderer->renderer_);
    SDL_GetRendererOutputSize(renderer->renderer_, &renderer->width_, &renderer->height_);
    return renderer;
}

Renderer::~Renderer() {
    detachFromDirector();
    captures_.waitAll();
    releaseTarget();
}

bool Renderer::makeOffscreenTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("renderer: no offscreen target of %dx%d pixels", width, height);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("renderer: cannot make a %dx%d offscreen target (%s)", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    releaseTarget();
    surface_ = surface;
    renderer_ = renderer;
    textures_ = std::make_unique<SdlTextures>(renderer_);
    width_ = width;
    height_ = height;
    return true;
}

void Renderer::releaseTarget() {
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

void Renderer::followViewSize() {
    if (window_) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        return;
    }
    const View* view = Director::exists() ? Director::getInstance()->getView() : nullptr;
    if (!view) return;
    const int width = static_cast<int>(std::lround(view->getFrameSize().width));
    const int height = static_cast<int>(std::lround(view->getFrameSize().height));
    // A failed resize keeps the old target.
    if ((width != width_ || height != height_) && width > 0 && height > 0) makeOffscreenTarget(width, height);
}

PixelMapping Renderer::currentMapping() const {
    const View* view = Director::exists() ? Director::getInstance()->getView() : nullptr;
    return PixelMapping::forView(view, width_, height_);
}

void Renderer::renderScene(Scene* scene) {
    followViewSize();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
    {
        SdlCanvas canvas(renderer_, *textures_, currentMapping());
        if (scene) scene->visit(canvas, AffineTransform::IDENTITY);
        canvas.endWalk();
    }
    // A window's back buffer is undefined once presented: a capture reads it before.
    keptFrame_.reset();
    if (keepNextFrame_) {
        keptFrame_ = readPixels();
        keepNextFrame_ = false;
    }
    SDL_RenderPresent(renderer_);
    captures_.postFinished();
}

Image* Renderer::readPixels() const {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4) != 0) {
        log("renderer: cannot read the pixels back (%s)", SDL_GetError());
        return nullptr;
    }
    Image* image = Image::create();
    if (!image->initWithRawData(rgba.data(), rgba.size(), width_, height_)) return nullptr;
    return image;
}

bool Renderer::saveKeptFrame(const std::string& fullPath, const CaptureCallback& completion) {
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
    Director::getInstance()->setRenderer([this, when](Scene* scene) {
        if (when == Draw::EveryFrame || Director::getInstance()->hasPostRenderTasks()) renderScene(scene);
    });
    installRenderTexturePainter();
    attached = this;
}

void Renderer::detachFromDirector() {
    if (attached != this) return;
    attached = nullptr;
    removeRenderTexturePainter();
    if (Director::exists()) Director::getInstance()->setRenderer(nullptr);
}

Renderer* Renderer::getAttached() { return attached; }

}  // namespace engine
