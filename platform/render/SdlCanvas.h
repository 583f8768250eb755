#pragma once
#include <memory>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/PixelMapping.h"

struct SDL_Renderer;

namespace engine {

class SdlTextures;

// A canvas over an SDL 2D renderer. Pairs of triangles that make an axis-aligned rectangle in one colour,
// sampling whole texture pixels (upright, turned by right angles or flipped), go through SDL's blitter
// (SDL_RenderCopy/SDL_RenderCopyEx, SDL_RenderFillRect); neighbouring flat triangles of one opaque colour are
// filled as the pixel rows they cover (TriangleCoverage); other triangles go through SDL_RenderGeometry, all in
// the order given. Clips use the renderer's clip rectangle. It draws on whatever target the renderer has; the
// mapping places design units on its pixels.
class SdlCanvas : public Canvas {
public:
    // `textures` holds the uploads made for this SDL renderer.
    SdlCanvas(SDL_Renderer* renderer, SdlTextures& textures, const PixelMapping& mapping);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // The texture is sampled nearest or linear as its filter says and multiplied by the vertex colours; a
    // texture SDL cannot take skips the call. Indices outside the vertices, or a vertex that is not finite or
    // lies more than 2^24 pixels out, refuse the whole call (one log line); a trailing partial triangle is
    // dropped. Null indices take the vertices three at a time. A call wholly outside the target or the clip, or
    // wholly transparent under a blend that would leave the target unchanged, draws nothing.
    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, const BlendFunc& blend) override;
    void pushClip(const Rect& worldRect) override;
    // Popping more than was pushed is ignored (one log line).
    void popClip() override;

    size_t getClipDepth() const { return clips_.size(); }
    // Drops clips a walk left pushed (logged: a node forgot its pop) so the next walk starts unclipped.
    void endWalk();
    const PixelMapping& getMapping() const { return mapping_; }

private:
    struct Scratch;
    void applyClip();

    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    PixelMapping mapping_;
    std::vector<PixelRect> clips_;  // each already intersected with the one below
    std::unique_ptr<Scratch> scratch_;
    bool stretchOnce_ = false;  // a software renderer: stretches come from SdlTextures::getStretched
};

}  // namespace engine
