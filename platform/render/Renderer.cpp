#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/SdlCanvas.h"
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
    SDL_GetRendererOutputSize(renderer->renderer_, &renderer->width_, &renderer->height_);
    return renderer;
}

Renderer::~Renderer() {
    detachFromDirector();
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
    width_ = width;
    height_ = height;
    return true;
}

void Renderer::releaseTarget() {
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
        SdlCanvas canvas(renderer_, currentMapping());
        if (scene) scene->visit(canvas, AffineTransform::IDENTITY);
        canvas.endWalk();
    }
    SDL_RenderPresent(renderer_);
}

RgbaPixels Renderer::readPixels() const {
    RgbaPixels pixels;
    pixels.width = width_;
    pixels.height = height_;
    pixels.rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), width_ * 4) != 0) {
        log("renderer: cannot read the pixels back (%s)", SDL_GetError());
        return {};
    }
    return pixels;
}

void Renderer::attachToDirector() {
    Director::getInstance()->setRenderer([this](Scene* scene) { renderScene(scene); });
    attached = this;
}

void Renderer::detachFromDirector() {
    if (attached != this) return;
    attached = nullptr;
    if (Director::exists()) Director::getInstance()->setRenderer(nullptr);
}

Renderer* Renderer::getAttached() { return attached; }

}  // namespace engine
