#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/PixelMapping.h"

namespace engine {

// Pixels to draw on: 8-bit RGBA in memory order, rows top to bottom.
struct PixelSurface {
    std::uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes from one row to the next
};

// Pixels to draw from, in the same format, straight alpha.
struct TexelSource {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;
    bool linear = false;  // sampled between texels when scaled, else the nearest texel
    bool opaque = false;  // every texel's alpha is 255: copying equals blending
};

// How a source pixel (already tinted) meets the target: replaced, blended by its alpha over what is there
// (straight alpha: d = s·a + d·(1 − a), alpha a + d·(1 − a)), or added by its alpha (the target's alpha kept).
enum class PixelBlend { REPLACE, ALPHA, ADD };

struct PixelPoint {
    float x, y;
};

// A triangle corner on the target: pixels (y down), texture coordinates 0..1 (y down), straight-alpha colour.
struct PixelCorner {
    float x, y;
    float u, v;
    Color4B color;
};

// The first pixel whose centre lies at or past a coordinate (|coordinate| < 2^30): a shape's border there starts
// or ends its pixels.
inline int pixelEdge(float coordinate) {
    const float at = coordinate - 0.5f;
    const int whole = static_cast<int>(at);
    return whole + (at > static_cast<float>(whole) ? 1 : 0);
}

// Draws on a pixel surface in software. A pixel belongs to a shape when its centre does; on an edge, to the shape
// on its right or below, so shapes sharing an edge never both draw a pixel and never leave a gap. Everything is
// cut to the clip.
class Rasterizer {
public:
    // Where a pixel samples a row or column of texels: between `first` and `second` (equal for nearest), by the
    // weight of the second, 0..256.
    struct Tap {
        int first, second;
        std::uint32_t weight;
    };

    explicit Rasterizer(const PixelSurface& target);

    const PixelSurface& getTarget() const { return target_; }
    // Cut to the target.
    void setClip(const PixelRect& clip);
    const PixelRect& getClip() const { return clip_; }

    void fillRect(const PixelRect& rect, const Color4B& color, PixelBlend blend);
    // `source` (texels, inside the texture) stretched over `destination` (pixels), mirrored as asked, each texel
    // multiplied by `tint`. A texel lands on destination pixel i where i + 0.5 maps to it proportionally; linear
    // sampling blends the neighbours inside `source` only.
    void blit(const TexelSource& texels, const PixelRect& source, const PixelRect& destination, bool flipX, bool flipY,
              const Color4B& tint, PixelBlend blend);
    // A convex polygon of one colour (any winding, at least three points).
    void fillConvex(const PixelPoint* points, int count, const Color4B& color, PixelBlend blend);
    // A triangle: the texture (or white without one) sampled at each pixel centre, times the colour interpolated
    // between the corners. Coordinates outside 0..1 take the edge texels.
    void drawTriangle(const PixelCorner corners[3], const TexelSource* texels, PixelBlend blend);

private:
    // Fills left_ and right_ for the rows whose centres the polygon spans (inside the clip): its first row, and
    // the row after its last in `endRow`.
    int crossings(const PixelPoint* points, int count, int& endRow);
    // Calls span(row, first, end) for the pixels of each row inside the polygon and the clip.
    template <class Span>
    void scan(const PixelPoint* points, int count, Span&& span);
    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch);
    }

    PixelSurface target_;
    PixelRect clip_;
    std::vector<float> left_, right_;  // a shape's crossings, one a row
    std::vector<std::uint32_t> line_;  // a row of sampled texels
    std::vector<Tap> columns_;
};

}  // namespace engine
