/*
 * Uploads engine textures to one SDL renderer and hands out the SDL textures to draw with. Both
 * entry points go through copyFor, which finds or adds this renderer's record in the texture's
 * rendererData; get then refreshes the upload when the version differs, and getStretched builds
 * resized pictures on top of it. Ownership hangs on alive_: records hold it weakly, so once this
 * object is gone their SDL pointers are forgotten, not destroyed. The frame counter decides when a
 * stretch is made and when it is dropped.
 */
#include "platform/render/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/Log.h"
#include "platform/media/Texture.h"

namespace engine {
namespace {

// Marks (as the SDL texture's user data) a copy whose every pixel is opaque.
int opaqueMark = 0;

// The scan stops at the first alpha byte below 255, so only a fully opaque picture is read to its
// end. Rows are stepped by pitch, which may be larger than width * 4.
void markOpacity(SDL_Texture* texture, const std::uint8_t* rgba, int width, int height, int pitch) {
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y) {
        const std::uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    // Only the address of opaqueMark matters, not its value; null clears a mark left by earlier
    // pixels when a texture is updated in place.
    SDL_SetTextureUserData(texture, opaque ? &opaqueMark : nullptr);
}

}  // namespace

bool SdlTextures::isOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &opaqueMark; }

// A part of the texture stretched to a size (see getStretched).
struct Stretch {
    SDL_Rect source;
    int width = 0, height = 0;
    std::uint64_t lastAsked = 0;  // the frame it was last asked for
    SDL_Texture* texture = nullptr;  // made on the second frame in a row
};

struct SdlTextures::Copy {
    std::weak_ptr<int> owner;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;  // the texture's version this copy was made from (or failed for)
    bool made = false;
    int width = 0, height = 0;
    std::vector<Stretch> stretches;

    // With the owner expired the pointers may already be dangling, since SDL frees textures with
    // their renderer, so they are just dropped.
    void destroyStretches() {
        if (!owner.expired())
            for (Stretch& s : stretches)
                if (s.texture) SDL_DestroyTexture(s.texture);
        stretches.clear();
    }
    void destroy() {
        destroyStretches();
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
};

namespace {

// What a texture's rendererData holds: one copy per renderer that drew it.
struct Copies {
    // Copy has no destructor of its own because the vector copies and moves its elements freely;
    // the SDL textures are destroyed here, when the engine texture lets go of its rendererData.
    std::vector<SdlTextures::Copy> copies;
    ~Copies() {
        for (SdlTextures::Copy& copy : copies) copy.destroy();
    }
};

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<int>(0)) {}

// Dropping alive_, the only lasting strong reference, expires the owner of each copy made here.
SdlTextures::~SdlTextures() = default;

// The result points into a vector, so it holds only until a later call for the same texture adds
// or erases a copy. The cast relies on rendererData holding a Copies.
SdlTextures::Copy* SdlTextures::copyFor(const Texture& texture) {
    if (!texture.rendererData) texture.rendererData = std::make_shared<Copies>();
    auto& copies = static_cast<Copies*>(texture.rendererData.get())->copies;
    copies.erase(std::remove_if(copies.begin(), copies.end(), [](const Copy& c) { return c.owner.expired(); }),
                 copies.end());
    auto it = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.owner.lock() == alive_; });
    if (it == copies.end()) {
        copies.push_back(Copy{alive_});
        it = copies.end() - 1;
    }
    return &*it;
}

SDL_Texture* SdlTextures::get(const Texture& texture) {
    Copy& copy = *copyFor(texture);
    // A failed attempt also counts as made, with a null texture, so it is neither retried nor
    // logged again until the version changes.
    if (copy.made && copy.version == texture.getVersion()) return copy.texture;

    const int width = texture.getPixelsWide(), height = texture.getPixelsHigh();
    copy.version = texture.getVersion();
    copy.made = true;
    // Stretches were made from the old pixels, so they go even when the upload itself can be
    // reused.
    copy.destroyStretches();
    // Four bytes a pixel: a 2x2 texture needs at least 16. The size_t casts keep the product from
    // overflowing int.
    if (width <= 0 || height <= 0 || texture.getDataLen() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        copy.destroy();
        log("renderer: texture %s has no pixels to draw", printable(texture.getFilePath()).c_str());
        return nullptr;
    }
    // At an unchanged size the SDL texture is kept and only its pixels are replaced.
    if (!copy.texture || copy.width != width || copy.height != height) {
        copy.destroy();
        copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        copy.width = width;
        copy.height = height;
    }
    if (!copy.texture || SDL_UpdateTexture(copy.texture, nullptr, texture.getData(), width * 4) != 0) {
        log("renderer: cannot upload a %dx%d texture (%s)", width, height, SDL_GetError());
        copy.destroy();
        return nullptr;
    }
    markOpacity(copy.texture, texture.getData(), width, height, width * 4);
    return copy.texture;
}

SDL_Texture* SdlTextures::getStretched(const Texture& texture, const SDL_Rect& source, int width, int height) {
    // Calling get first also clears outdated stretches, so those found below match the current
    // pixels.
    if (width <= 0 || height <= 0 || !get(texture)) return nullptr;
    Copy& copy = *copyFor(texture);
    // Stretches not asked for since the last frame are of no use any more.
    for (Stretch& s : copy.stretches) {
        // A stretch last asked for in frame 7 survives frame 8 (7 + 1 < 8 is false) and goes in
        // frame 9. Its SDL texture must be destroyed before the erase, which would lose the
        // pointer.
        if (s.lastAsked + 1 < frame_ && s.texture) {
            SDL_DestroyTexture(s.texture);
            s.texture = nullptr;
        }
    }
    copy.stretches.erase(std::remove_if(copy.stretches.begin(), copy.stretches.end(),
                                        [&](const Stretch& s) { return s.lastAsked + 1 < frame_; }),
                         copy.stretches.end());
    auto it = std::find_if(copy.stretches.begin(), copy.stretches.end(), [&](const Stretch& s) {
        return s.width == width && s.height == height && SDL_RectEquals(&s.source, &source);
    });
    if (it == copy.stretches.end()) {
        copy.stretches.push_back(Stretch{source, width, height, frame_, nullptr});
        return nullptr;
    }
    Stretch& stretch = *it;
    // First asked for in frame 5, a stretch is only recorded; asked again in frame 5 it still
    // yields null; asked in frame 6 it is made. This is worked out before lastAsked is
    // overwritten.
    const bool askedLastFrame = stretch.lastAsked + 1 == frame_;
    if (stretch.lastAsked != frame_) stretch.lastAsked = frame_;
    // If making it fails below, the null texture lets the next frame's request try again.
    if (stretch.texture || !askedLastFrame) return stretch.texture;

    // The texture's own pixels stand in as the source surface; both sides are RGBA32, as SDL's linear stretch
    // requires.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.getData()),
                                                           texture.getPixelsWide(), texture.getPixelsHigh(), 32,
                                                           texture.getPixelsWide() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect area = source;
    const bool linear = texture.getFilter() == Texture::Filter::LINEAR;
    // Both stretch functions return 0 on success; the null target rectangle fills the whole
    // surface.
    if (from && to && (linear ? SDL_SoftStretchLinear(from, &area, to, nullptr) : SDL_SoftStretch(from, &area, to, nullptr)) == 0) {
        stretch.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (stretch.texture && SDL_UpdateTexture(stretch.texture, nullptr, to->pixels, to->pitch) != 0) {
            SDL_DestroyTexture(stretch.texture);
            stretch.texture = nullptr;
        }
        // Opacity is judged on the stretched pixels, as an opaque part can come from a texture
        // that is transparent elsewhere.
        if (stretch.texture) markOpacity(stretch.texture, static_cast<const std::uint8_t*>(to->pixels), width, height, to->pitch);
    }
    // This frees only the surface header; the pixels still belong to the engine texture.
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    // The picture already has its final size, so no further filtering is wanted.
    if (stretch.texture) SDL_SetTextureScaleMode(stretch.texture, SDL_ScaleModeNearest);
    return stretch.texture;
}

}  // namespace engine
