#include "platform/render/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/media/Texture.h"
#include "platform/render/SdlTextures.h"
#include "platform/render/TriangleCoverage.h"

namespace engine {

struct SdlCanvas::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<int> pending;  // triangles waiting to go out as one geometry call
    std::vector<int> geometry;  // the flat ones of them that cannot be filled as rows
    TriangleCoverage coverage;
    std::vector<PixelRect> rects;
    std::vector<SDL_Rect> fills;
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
    // SDL's software renderer stretches a blended picture through temporary surfaces on every call; pictures
    // that keep their size are better stretched once (an accelerated renderer stretches for free).
    SDL_RendererInfo info;
    stretchOnce_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_.nextFrame();
}

SdlCanvas::~SdlCanvas() { SDL_RenderSetClipRect(renderer_, nullptr); }

namespace {

// Two triangles that cover an axis-aligned rectangle of the target, sampling an axis-aligned rectangle of
// whole texture pixels in one colour: what SDL can blit instead of rasterising triangles.
struct Blit {
    SDL_FRect destination;  // before the turn (SDL turns it about its centre)
    SDL_Rect source;
    double angle = 0;       // 0 or 90 (clockwise); half and three-quarter turns are flips of both axes
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color;
};

constexpr float kPixelSlack = 1.0f / 256;

bool same(float a, float b) { return std::fabs(a - b) <= kPixelSlack; }

bool wholePixels(float value, int& out) {
    const float rounded = std::round(value);
    if (std::fabs(value - rounded) > 1.0f / 1024) return false;
    out = static_cast<int>(rounded);
    return true;
}

// The pixel edge the triangle rasteriser's rule puts at a coordinate: a pixel is covered when its centre is.
float pixelEdge(float coordinate) { return std::ceil(coordinate - 0.5f); }

// `corner` holds the six indices of two triangles; true with `blit` filled when they make such a rectangle.
bool asBlit(const SDL_Vertex* vertices, const int* corner, const Texture* texture, Blit& blit) {
    // Four distinct corners, the two triangles sharing one diagonal.
    int distinct[4];
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        bool seen = false;
        for (int j = 0; j < count; ++j) seen = seen || distinct[j] == corner[i];
        if (!seen) {
            if (count == 4) return false;
            distinct[count++] = corner[i];
        }
    }
    if (count != 4) return false;
    for (int t = 0; t < 6; t += 3) {
        if (corner[t] == corner[t + 1] || corner[t] == corner[t + 2] || corner[t + 1] == corner[t + 2]) return false;
    }
    const SDL_Vertex& first = vertices[distinct[0]];
    float left = first.position.x, right = left, top = first.position.y, bottom = top;
    for (int c : distinct) {
        const SDL_Vertex& v = vertices[c];
        if (std::memcmp(&v.color, &first.color, sizeof v.color) != 0) return false;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    if (same(left, right) || same(top, bottom)) return false;
    // Each corner of the rectangle exactly once: the screen's top-left, top-right, bottom-left, bottom-right.
    const SDL_Vertex* at[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int c : distinct) {
        const SDL_Vertex& v = vertices[c];
        const bool isLeft = same(v.position.x, left), isRight = same(v.position.x, right);
        const bool isTop = same(v.position.y, top), isBottom = same(v.position.y, bottom);
        if (!(isLeft || isRight) || !(isTop || isBottom)) return false;
        const SDL_Vertex*& slot = at[(isRight ? 1 : 0) + (isBottom ? 2 : 0)];
        if (slot) return false;
        slot = &v;
    }
    // The shared edge of the triangles must be a diagonal, not a side.
    int shared[2], sharedCount = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (corner[i] == corner[j] && sharedCount < 2) shared[sharedCount++] = corner[i];
    if (sharedCount != 2) return false;
    const SDL_Vertex* a = &vertices[shared[0]];
    const SDL_Vertex* b = &vertices[shared[1]];
    if (!((a == at[0] && b == at[3]) || (a == at[3] && b == at[0]) || (a == at[1] && b == at[2]) ||
          (a == at[2] && b == at[1]))) {
        return false;
    }

    blit.color = first.color;
    const float x0 = pixelEdge(left), x1 = pixelEdge(right), y0 = pixelEdge(top), y1 = pixelEdge(bottom);
    if (x1 <= x0 || y1 <= y0) {
        blit.destination = SDL_FRect{x0, y0, 0, 0};  // covers no pixel centre
        return true;
    }
    if (!texture) {
        blit.destination = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
        return true;
    }
    // The texture, in pixels, along the screen's right and down from the top-left corner.
    const float w = static_cast<float>(texture->getPixelsWide()), h = static_cast<float>(texture->getPixelsHigh());
    const float u00 = at[0]->tex_coord.x * w, v00 = at[0]->tex_coord.y * h;
    const float rightU = at[1]->tex_coord.x * w - u00, rightV = at[1]->tex_coord.y * h - v00;
    const float downU = at[2]->tex_coord.x * w - u00, downV = at[2]->tex_coord.y * h - v00;
    if (!same(at[3]->tex_coord.x * w, u00 + rightU + downU) || !same(at[3]->tex_coord.y * h, v00 + rightV + downV)) {
        return false;
    }
    float spanU, spanV;
    if (same(rightV, 0) && same(downU, 0)) {
        blit.angle = 0;
        spanU = rightU;
        spanV = downV;
        blit.flip = static_cast<SDL_RendererFlip>((spanU < 0 ? SDL_FLIP_HORIZONTAL : 0) | (spanV < 0 ? SDL_FLIP_VERTICAL : 0));
    } else if (same(rightU, 0) && same(downV, 0)) {
        // A quarter turn clockwise: the picture's right runs down the screen, its down runs to the left.
        blit.angle = 90;
        spanU = downU;
        spanV = rightV;
        blit.flip = static_cast<SDL_RendererFlip>((spanU < 0 ? SDL_FLIP_HORIZONTAL : 0) | (spanV > 0 ? SDL_FLIP_VERTICAL : 0));
    } else {
        return false;
    }
    if (same(spanU, 0) || same(spanV, 0)) return false;
    int su0, su1, sv0, sv1;
    const float minU = std::min(u00, u00 + spanU), minV = std::min(v00, v00 + spanV);
    if (!wholePixels(minU, su0) || !wholePixels(minU + std::fabs(spanU), su1) || !wholePixels(minV, sv0) ||
        !wholePixels(minV + std::fabs(spanV), sv1)) {
        return false;
    }
    if (su0 < 0 || sv0 < 0 || su1 > texture->getPixelsWide() || sv1 > texture->getPixelsHigh()) return false;
    blit.source = SDL_Rect{su0, sv0, su1 - su0, sv1 - sv0};
    const float width = x1 - x0, height = y1 - y0;
    if (blit.angle == 0) {
        blit.destination = SDL_FRect{x0, y0, width, height};
    } else {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        blit.destination = SDL_FRect{cx - height / 2, cy - width / 2, height, width};
    }
    return true;
}

// Whether a pixel centre of `area` can lie inside the triangle: the rasteriser covers a pixel only when its centre
// does, so a sliver between two centres, or a triangle off the area, draws nothing and is left out.
bool coversAPixel(const SDL_Vertex* vertices, const int* corner, const PixelRect& area) {
    const SDL_FPoint& a = vertices[corner[0]].position;
    const SDL_FPoint& b = vertices[corner[1]].position;
    const SDL_FPoint& c = vertices[corner[2]].position;
    const float left = std::max(std::min({a.x, b.x, c.x}), static_cast<float>(area.x));
    const float right = std::min(std::max({a.x, b.x, c.x}), static_cast<float>(area.x + area.width));
    const float top = std::max(std::min({a.y, b.y, c.y}), static_cast<float>(area.y));
    const float bottom = std::min(std::max({a.y, b.y, c.y}), static_cast<float>(area.y + area.height));
    return pixelEdge(left) < pixelEdge(right) && pixelEdge(top) < pixelEdge(bottom);
}

}  // namespace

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

    const SDL_BlendMode mode = blendModeFor(blend);
    // Blending nothing onto the target (alpha 0, blended or added) leaves it as it is.
    const bool mayVanish = mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD;
    const PixelRect area = clips_.empty() ? PixelRect{0, 0, mapping_.targetWidth, mapping_.targetHeight} : clips_.back();
    float left = kFarthestPixel, right = -kFarthestPixel, top = kFarthestPixel, bottom = -kFarthestPixel;
    bool anyVisible = false;
    scratch.vertices.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec2 p = mapping_.toPixels(vertices[i].position);
        // SDL rasterises in fixed point: a position that is not finite or far off any target would overflow it.
        if (!(std::fabs(p.x) <= kFarthestPixel && std::fabs(p.y) <= kFarthestPixel)) {
            log("renderer: triangle vertex at (%g, %g) pixels; drawing skipped", static_cast<double>(p.x),
                static_cast<double>(p.y));
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        anyVisible = anyVisible || !mayVanish || vertices[i].color.a != 0;
        scratch.vertices[i] = SDL_Vertex{{p.x, p.y}, toSdl(vertices[i].color),
                                         {vertices[i].texCoord.x, vertices[i].texCoord.y}};
    }
    // Wholly transparent, or wholly outside the target (or the clip): nothing to draw.
    if (!anyVisible || right <= static_cast<float>(area.x) || left >= static_cast<float>(area.x + area.width) ||
        bottom <= static_cast<float>(area.y) || top >= static_cast<float>(area.y + area.height)) {
        return;
    }

    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textures_.get(*texture);
        if (!sdlTexture) return;
        SDL_SetTextureScaleMode(sdlTexture,
                                texture->getFilter() == Texture::Filter::NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(sdlTexture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }

    // Rectangles go through SDL's blitter, far cheaper than its triangle rasteriser (a software renderer spends
    // nearly all its time there); whatever else the call holds is drawn as triangles, in the call's order.
    scratch.pending.clear();
    auto drawGeometry = [&](std::vector<int>& triangles) {
        if (triangles.empty()) return;
        if (sdlTexture) {
            SDL_SetTextureBlendMode(sdlTexture, mode);
            SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
            SDL_SetTextureAlphaMod(sdlTexture, 255);
        }
        // Opaque flat colour needs no blending, and SDL's software renderer fills unblended triangles directly
        // (a blended one goes through a temporary surface each).
        if (!sdlTexture && mode == SDL_BLENDMODE_BLEND) {
            const bool opaque = std::all_of(triangles.begin(), triangles.end(),
                                            [&](int i) { return scratch.vertices[i].color.a == 255; });
            SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : mode);
        }
        if (SDL_RenderGeometry(renderer_, sdlTexture, scratch.vertices.data(), static_cast<int>(vertexCount),
                               triangles.data(), static_cast<int>(triangles.size())) != 0) {
            log("renderer: cannot draw triangles (%s)", SDL_GetError());
        }
        triangles.clear();
    };
    // Flat triangles that overwrite what is below (one opaque colour, or no blending) come out the same however
    // often a pixel is drawn: neighbours of one colour are filled as the rows they cover together.
    SDL_Color coverageColor{};
    auto fillCoverage = [&] {
        if (scratch.coverage.empty()) return;
        scratch.rects.clear();
        scratch.coverage.take(scratch.rects);
        scratch.fills.clear();
        for (const PixelRect& r : scratch.rects) scratch.fills.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, coverageColor.r, coverageColor.g, coverageColor.b, coverageColor.a);
        if (SDL_RenderFillRects(renderer_, scratch.fills.data(), static_cast<int>(scratch.fills.size())) != 0) {
            log("renderer: cannot fill triangles (%s)", SDL_GetError());
        }
    };
    auto drawPending = [&] {
        if (scratch.pending.empty()) return;
        if (sdlTexture || mode == SDL_BLENDMODE_ADD) {
            drawGeometry(scratch.pending);
            return;
        }
        scratch.coverage.reset(area);
        for (size_t t = 0; t < scratch.pending.size(); t += 3) {
            const SDL_Vertex& a = scratch.vertices[scratch.pending[t]];
            const SDL_Vertex& b = scratch.vertices[scratch.pending[t + 1]];
            const SDL_Vertex& c = scratch.vertices[scratch.pending[t + 2]];
            const bool flat = std::memcmp(&a.color, &b.color, sizeof a.color) == 0 &&
                              std::memcmp(&a.color, &c.color, sizeof a.color) == 0;
            if (!flat || (mode == SDL_BLENDMODE_BLEND && a.color.a != 255)) {
                fillCoverage();
                scratch.geometry.insert(scratch.geometry.end(), &scratch.pending[t], &scratch.pending[t] + 3);
                continue;
            }
            drawGeometry(scratch.geometry);
            if (!scratch.coverage.empty() && std::memcmp(&coverageColor, &a.color, sizeof a.color) != 0) fillCoverage();
            coverageColor = a.color;
            scratch.coverage.add({a.position.x, a.position.y}, {b.position.x, b.position.y},
                                 {c.position.x, c.position.y});
        }
        fillCoverage();
        drawGeometry(scratch.geometry);
        scratch.pending.clear();
    };
    const std::vector<int>& all = scratch.indices;
    for (size_t i = 0; i < all.size();) {
        Blit blit;
        if (i + 6 <= all.size() && asBlit(scratch.vertices.data(), &all[i], texture, blit)) {
            i += 6;
            const SDL_FRect& d = blit.destination;
            if (d.w <= 0 || d.h <= 0 || (mayVanish && blit.color.a == 0)) continue;
            drawPending();
            if (!sdlTexture) {
                // An opaque fill covers what is below: no blending needed.
                SDL_SetRenderDrawBlendMode(renderer_, mode == SDL_BLENDMODE_BLEND && blit.color.a == 255 ? SDL_BLENDMODE_NONE : mode);
                SDL_SetRenderDrawColor(renderer_, blit.color.r, blit.color.g, blit.color.b, blit.color.a);
                SDL_RenderFillRectF(renderer_, &d);
                continue;
            }
            SDL_Texture* drawn = sdlTexture;
            const SDL_Rect* source = &blit.source;
            const int width = static_cast<int>(d.w), height = static_cast<int>(d.h);
            if (stretchOnce_ && (width != blit.source.w || height != blit.source.h)) {
                if (SDL_Texture* stretched = textures_.getStretched(*texture, blit.source, width, height)) {
                    drawn = stretched;
                    source = nullptr;
                }
            }
            // An opaque picture drawn at full opacity covers what is below: copying is the same and much cheaper.
            const bool covers = mode == SDL_BLENDMODE_BLEND && blit.color.a == 255 && SdlTextures::isOpaque(drawn);
            SDL_SetTextureBlendMode(drawn, covers ? SDL_BLENDMODE_NONE : mode);
            SDL_SetTextureColorMod(drawn, blit.color.r, blit.color.g, blit.color.b);
            SDL_SetTextureAlphaMod(drawn, blit.color.a);
            const int failed = blit.angle == 0 && blit.flip == SDL_FLIP_NONE
                                   ? SDL_RenderCopyF(renderer_, drawn, source, &d)
                                   : SDL_RenderCopyExF(renderer_, drawn, source, &d, blit.angle, nullptr, blit.flip);
            if (failed != 0) log("renderer: cannot draw a picture (%s)", SDL_GetError());
            continue;
        }
        if (coversAPixel(scratch.vertices.data(), &all[i], area))
            scratch.pending.insert(scratch.pending.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                                   all.begin() + static_cast<std::ptrdiff_t>(i + 3));
        i += 3;
    }
    drawPending();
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
