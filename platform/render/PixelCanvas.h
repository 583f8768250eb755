#pragma once
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/PixelMapping.h"
#include "platform/render/Rasterizer.h"

namespace engine {

// A canvas that draws straight into RGBA pixels with the Rasterizer, sampling textures' own pixels. Within a
// call, two triangles that make an axis-aligned rectangle in one colour, sampling whole texels upright or
// mirrored, are blitted (or filled); a fan of flat triangles of one colour around a convex outline is filled as
// that outline; every other triangle is drawn on its own, all in the order given. The mapping places design units
// on the pixels.
class PixelCanvas : public Canvas {
public:
    PixelCanvas(const PixelSurface& target, const PixelMapping& mapping);

    // The texture is sampled nearest or linear as its filter says and multiplied by the vertex colours; a
    // texture without pixels skips the call. Indices outside the vertices, or a vertex that is not finite or
    // lies more than 2^24 pixels out, refuse the whole call (one log line); a trailing partial triangle is
    // dropped. Null indices take the vertices three at a time. A call wholly outside the target or the clip, or
    // wholly transparent under a blend that would leave the target unchanged, draws nothing.
    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, const BlendFunc& blend) override;
    void pushClip(const Rect& worldRect) override;
    // Popping more than was pushed is ignored (one log line).
    void popClip() override;

    // The target is cleared to `color` before the first drawing, unless that drawing covers all of it.
    void clearFirst(const Color4B& color);
    size_t getClipDepth() const { return clips_.size(); }
    // Drops clips a walk left pushed (logged: a node forgot its pop) so the next walk starts unclipped, and
    // clears a target nothing was drawn on.
    void endWalk();
    const PixelMapping& getMapping() const { return mapping_; }

private:
    void applyClip();
    // Settles a pending clear before drawing; `covering`, when the drawing replaces every pixel of a rectangle.
    void beforeDrawing(const PixelRect* covering = nullptr);
    // The triangles of `indices` from `at` on, as one fan around a convex outline of one colour: true, with the
    // index after the fan in `next`, when they were filled so.
    bool fillFan(size_t at, size_t& next, PixelBlend blend);

    Rasterizer raster_;
    PixelMapping mapping_;
    std::vector<PixelRect> clips_;  // each already intersected with the one below
    std::vector<PixelCorner> corners_;  // the call's vertices on the target
    std::vector<int> indices_;
    std::vector<PixelPoint> outline_;
    bool clearPending_ = false;
    Color4B clearColor_;
};

}  // namespace engine
