#include "platform/render/SdlCanvas.h"

#include <SDL.h>

#include <cmath>

#include "platform/base/Log.h"
#include "platform/media/Texture.h"
#include "platform/render/SdlTextures.h"

namespace engine {

struct SdlCanvas::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

namespace {

// SDL's software renderer knows fixed modes only: what adds goes to ADD, a plain copy to NONE, the rest
// (straight and premultiplied alpha alike) to ordinary alpha blending.
SDL_BlendMode blendModeFor(const BlendFunc& blend) {
    if (blend.isAdditive()) return SDL_BLENDMODE_ADD;
    if (blend == BlendFunc::DISABLE) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

constexpr float kFarthestPixel = 1 << 24;

SDL_Color toSdl(const Color4B& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SdlTextures& textures, const PixelMapping& mapping)
    : renderer_(renderer), textures_(textures), mapping_(mapping), scratch_(std::make_unique<Scratch>()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SdlCanvas::~SdlCanvas() { SDL_RenderSetClipRect(renderer_, nullptr); }

void SdlCanvas::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                              size_t indexCount, const BlendFunc& blend) {
    if (!vertices || vertexCount == 0) return;
    if (!clips_.empty() && clips_.back().empty()) return;
    auto& scratch = *scratch_;
    scratch.indices.clear();
    if (indices) {
        const size_t whole = indexCount - indexCount % 3;
        for (size_t i = 0; i < whole; ++i) {
            if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertexCount) {
                log("renderer: triangle index %d outside %zu vertices; drawing skipped", indices[i], vertexCount);
                return;
            }
        }
        scratch.indices.assign(indices, indices + whole);
    } else {
        const size_t whole = vertexCount - vertexCount % 3;
        for (size_t i = 0; i < whole; ++i) scratch.indices.push_back(static_cast<int>(i));
    }
    if (scratch.indices.empty()) return;

    scratch.vertices.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec2 p = mapping_.toPixels(vertices[i].position);
        // SDL rasterises in fixed point: a position that is not finite or far off any target would overflow it.
        if (!(std::fabs(p.x) <= kFarthestPixel && std::fabs(p.y) <= kFarthestPixel)) {
            log("renderer: triangle vertex at (%g, %g) pixels; drawing skipped", static_cast<double>(p.x),
                static_cast<double>(p.y));
            return;
        }
        scratch.vertices[i] = SDL_Vertex{{p.x, p.y}, toSdl(vertices[i].color),
                                         {vertices[i].texCoord.x, vertices[i].texCoord.y}};
    }
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textures_.get(*texture);
        if (!sdlTexture) return;
        SDL_SetTextureScaleMode(sdlTexture,
                                texture->getFilter() == Texture::Filter::NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(sdlTexture, blendModeFor(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blendModeFor(blend));
    }
    if (SDL_RenderGeometry(renderer_, sdlTexture, scratch.vertices.data(), static_cast<int>(vertexCount),
                           scratch.indices.data(), static_cast<int>(scratch.indices.size())) != 0) {
        log("renderer: cannot draw triangles (%s)", SDL_GetError());
    }
}

void SdlCanvas::pushClip(const Rect& worldRect) {
    PixelRect rect = mapping_.toPixelRect(worldRect);
    const PixelRect below = clips_.empty() ? PixelRect{0, 0, mapping_.targetWidth, mapping_.targetHeight} : clips_.back();
    clips_.push_back(rect.intersection(below));
    applyClip();
}

void SdlCanvas::popClip() {
    if (clips_.empty()) {
        log("renderer: clip popped without a push");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void SdlCanvas::endWalk() {
    if (clips_.empty()) return;
    log("renderer: %zu clips left pushed after a walk", clips_.size());
    clips_.clear();
    applyClip();
}

void SdlCanvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip draws nothing: drawTriangles skips it rather than trust SDL with an empty rectangle.
    const PixelRect& top = clips_.back();
    if (top.empty()) return;
    const SDL_Rect rect{top.x, top.y, top.width, top.height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
