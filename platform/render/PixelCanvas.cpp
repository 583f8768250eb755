/*
 * Turns triangle lists in design units into Rasterizer calls on the target's pixels. drawTriangles
 * checks the whole call and maps its vertices first, then walks the indices and picks for each
 * stretch a rectangle fill or blit, a convex outline, or a single triangle. The clear is only
 * noted by clearFirst, so each path calls beforeDrawing just ahead of its raster call. The clip
 * stack is kept here, and applyClip copies its top to the rasterizer after a change. endWalk
 * closes a walk by settling a clear still pending and dropping leftover clips.
 */
#include "platform/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/media/Texture.h"
#include "platform/render/TextureTexels.h"

namespace engine {
namespace {

// What adds goes to ADD, a plain copy to REPLACE, the rest (straight and premultiplied alpha alike: our
// textures are straight) to alpha blending.
PixelBlend pixelBlendFor(const BlendFunc& blend) {
    if (blend.isAdditive()) return PixelBlend::ADD;
    if (blend == BlendFunc::DISABLE) return PixelBlend::REPLACE;
    return PixelBlend::ALPHA;
}

constexpr float kFarthestPixel = 1 << 24;
// The tolerance of same(), which compares both pixel positions and texel positions, so float noise
// does not turn a rectangle away.
constexpr float kPixelSlack = 1.0f / 256;

bool same(float a, float b) { return std::fabs(a - b) <= kPixelSlack; }
bool sameColour(const Color4B& a, const Color4B& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Accepts only values within 1/1024 of a whole number: 63.9995 gives 64, while 12.5 is refused and
// leaves `out` untouched.
bool wholeTexels(float value, int& out) {
    const float rounded = std::round(value);
    if (std::fabs(value - rounded) > 1.0f / 1024) return false;
    out = static_cast<int>(rounded);
    return true;
}

// Two triangles covering an axis-aligned rectangle of the target in one colour, sampling an axis-aligned rectangle
// of whole texels upright or mirrored: a blit.
struct Blit {
    PixelRect destination;
    // Left unfilled when there is no texture or the destination is empty.
    PixelRect source;
    bool flipX = false, flipY = false;
    Color4B color;
};

// `corner` holds the six indices of two triangles; true with `blit` filled when they make such a rectangle.
bool asBlit(const PixelCorner* vertices, const int* corner, const TexelSource* texels, Blit& blit) {
    // Four distinct corners, the two triangles sharing one diagonal.
    int distinct[4];
    int count = 0;
    // The usual index order 0, 1, 2, 2, 1, 3 yields the distinct corners 0, 1, 2, 3; a fifth
    // different index ends the attempt.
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
        // A triangle that names a corner twice has no area, so the pair could not cover the
        // rectangle even with four distinct corners.
        if (corner[t] == corner[t + 1] || corner[t] == corner[t + 2] || corner[t + 1] == corner[t + 2]) return false;
    }
    const PixelCorner& first = vertices[distinct[0]];
    float left = first.x, right = left, top = first.y, bottom = top;
    for (int c : distinct) {
        const PixelCorner& v = vertices[c];
        if (!sameColour(v.color, first.color)) return false;
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    if (same(left, right) || same(top, bottom)) return false;
    // Each corner of the rectangle exactly once: the screen's top-left, top-right, bottom-left, bottom-right.
    const PixelCorner* at[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int c : distinct) {
        const PixelCorner& v = vertices[c];
        const bool isLeft = same(v.x, left), isRight = same(v.x, right);
        const bool isTop = same(v.y, top), isBottom = same(v.y, bottom);
        if (!(isLeft || isRight) || !(isTop || isBottom)) return false;
        // Right adds 1 and bottom adds 2, so the bottom-right corner lands in slot 3. A slot
        // already taken means two vertices at the same corner, which leaves another corner without
        // one.
        const PixelCorner*& slot = at[(isRight ? 1 : 0) + (isBottom ? 2 : 0)];
        if (slot) return false;
        slot = &v;
    }
    // The shared edge of the triangles must be a diagonal, not a side.
    int shared[2], sharedCount = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (corner[i] == corner[j] && sharedCount < 2) shared[sharedCount++] = corner[i];
    if (sharedCount != 2) return false;
    const PixelCorner* a = &vertices[shared[0]];
    const PixelCorner* b = &vertices[shared[1]];
    // Slots 0 and 3, or 1 and 2, lie opposite each other. Triangles sharing the top side instead
    // would overlap and leave a gap at the bottom.
    if (!((a == at[0] && b == at[3]) || (a == at[3] && b == at[0]) || (a == at[1] && b == at[2]) ||
          (a == at[2] && b == at[1]))) {
        return false;
    }

    blit.color = first.color;
    // Edges are converted one by one and the size is taken from the results, so rectangles with an
    // equal edge coordinate meet without gap or overlap.
    const int x0 = pixelEdge(left), x1 = pixelEdge(right), y0 = pixelEdge(top), y1 = pixelEdge(bottom);
    blit.destination = PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // An empty destination still counts as recognised: the caller skips both triangles instead of
    // trying them again another way.
    if (!texels || blit.destination.empty()) return true;
    // The texture, in texels, along the screen's right and down from the top-left corner.
    const float w = static_cast<float>(texels->width), h = static_cast<float>(texels->height);
    // For a 64-texel-wide picture with u running from 1 to 0, u00 is 64 and rightU is -64. That
    // sets flipX, and the source then spans texels 0 to 64.
    const float u00 = at[0]->u * w, v00 = at[0]->v * h;
    const float rightU = at[1]->u * w - u00, rightV = at[1]->v * h - v00;
    const float downU = at[2]->u * w - u00, downV = at[2]->v * h - v00;
    // The fourth corner must complete the parallelogram of the other three, or no single source
    // rectangle describes the sampling.
    if (!same(at[3]->u * w, u00 + rightU + downU) || !same(at[3]->v * h, v00 + rightV + downV)) return false;
    // Upright or mirrored only: a turned picture goes through the triangles.
    if (!same(rightV, 0) || !same(downU, 0) || same(rightU, 0) || same(downV, 0)) return false;
    blit.flipX = rightU < 0;
    blit.flipY = downV < 0;
    int su0, su1, sv0, sv1;
    const float minU = std::min(u00, u00 + rightU), minV = std::min(v00, v00 + downV);
    if (!wholeTexels(minU, su0) || !wholeTexels(minU + std::fabs(rightU), su1) || !wholeTexels(minV, sv0) ||
        !wholeTexels(minV + std::fabs(downV), sv1)) {
        return false;
    }
    // Sampling beyond the picture's edges is left to the triangle path.
    if (su0 < 0 || sv0 < 0 || su1 > texels->width || sv1 > texels->height) return false;
    blit.source = PixelRect{su0, sv0, su1 - su0, sv1 - sv0};
    return true;
}

// Whether the outline turns one way all round and passes each height at most twice: then it is convex.
bool isConvex(const PixelPoint* p, size_t n) {
    // `rises` counts changes between going down and going up, not the upward edges. A square
    // changes twice and passes. A five-pointed star drawn in one stroke keeps turning the same way
    // but goes round twice, so its four changes refuse it.
    int turn = 0, rises = 0, lastRise = 0, firstRise = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 == n ? 0 : i + 1, k = j + 1 == n ? 0 : j + 1;
        const PixelPoint& a = p[i];
        const PixelPoint& b = p[j];
        const PixelPoint& c = p[k];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross != 0) {
            const int sign = cross > 0 ? 1 : -1;
            if (turn != 0 && sign != turn) return false;
            turn = sign;
        }
        const float dy = b.y - a.y;
        if (dy != 0) {
            const int rise = dy > 0 ? 1 : -1;
            if (lastRise != 0 && rise != lastRise) ++rises;
            if (firstRise == 0) firstRise = rise;
            lastRise = rise;
        }
    }
    // The change from the last sloping edge back to the first closes the circle. Points all on one
    // line never set `turn` and are refused.
    if (lastRise != 0 && lastRise != firstRise) ++rises;
    return turn != 0 && rises <= 2;
}

}  // namespace

PixelCanvas::PixelCanvas(const PixelSurface& target, const PixelMapping& mapping) : raster_(target), mapping_(mapping) {}

void PixelCanvas::clearFirst(const Color4B& color) {
    clearPending_ = true;
    clearColor_ = color;
}

void PixelCanvas::beforeDrawing(const PixelRect* covering) {
    if (!clearPending_) return;
    clearPending_ = false;
    const PixelRect whole{0, 0, mapping_.targetWidth, mapping_.targetHeight};
    // The rows a backdrop covers from side to side would show nothing of the clear.
    PixelRect covered = covering && clips_.empty() ? covering->intersection(whole) : PixelRect{};
    // Only full-width rows can be left out, and only without clips, since a clip might keep the
    // drawing off them. On a target 80 rows high, a backdrop over rows 10 to 69 leaves two strips
    // to clear, 0 to 9 and 70 to 79.
    if (covered.width != whole.width) covered = PixelRect{};
    raster_.setClip({0, 0, whole.width, covered.empty() ? whole.height : covered.y});
    raster_.fillRect(whole, clearColor_, PixelBlend::REPLACE);
    if (!covered.empty()) {
        raster_.setClip({0, covered.y + covered.height, whole.width, whole.height - covered.y - covered.height});
        raster_.fillRect(whole, clearColor_, PixelBlend::REPLACE);
    }
    // The clear moved the rasterizer's clip, so the one in force has to be put back before the
    // caller draws.
    applyClip();
}

bool PixelCanvas::fillFan(size_t at, size_t& next, PixelBlend blend) {
    const std::vector<int>& all = indices_;
    const int hub = all[at];
    // The fan goes on while a triangle starts at the hub and then repeats the previous triangle's
    // last index: 0,1,2, 0,2,3, 0,3,4 gives the outline 0,1,2,3,4. A lone triangle is a fan of
    // one.
    size_t end = at + 3;
    while (end + 3 <= all.size() && all[end] == hub && all[end + 1] == all[end - 1]) end += 3;
    outline_.clear();
    const Color4B& colour = corners_[static_cast<size_t>(hub)].color;
    auto take = [&](int index) {
        const PixelCorner& c = corners_[static_cast<size_t>(index)];
        outline_.push_back({c.x, c.y});
        return sameColour(c.color, colour);
    };
    bool flat = take(hub) && take(all[at + 1]);
    for (size_t t = at; t < end && flat; t += 3) flat = take(all[t + 2]);
    if (!flat || !isConvex(outline_.data(), outline_.size())) return false;
    beforeDrawing();
    raster_.fillConvex(outline_.data(), static_cast<int>(outline_.size()), colour, blend);
    // Written only on success. The caller passes its own loop index here, which must stay put on
    // failure so that the triangle can be drawn singly.
    next = end;
    return true;
}

void PixelCanvas::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount, const int* indices,
                                size_t indexCount, const BlendFunc& blendFunc) {
    if (!vertices || vertexCount == 0) return;
    // Each clip is already cut to the one below, so looking at the top is enough. A pending clear
    // stays pending.
    if (!clips_.empty() && clips_.back().empty()) return;
    indices_.clear();
    if (indices) {
        const size_t whole = indexCount - indexCount % 3;
        for (size_t i = 0; i < whole; ++i) {
            if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertexCount) {
                log("renderer: triangle index %d outside %zu vertices; drawing skipped", indices[i], vertexCount);
                return;
            }
        }
        indices_.assign(indices, indices + whole);
    } else {
        const size_t whole = vertexCount - vertexCount % 3;
        for (size_t i = 0; i < whole; ++i) indices_.push_back(static_cast<int>(i));
    }
    if (indices_.empty()) return;

    const PixelBlend blend = pixelBlendFor(blendFunc);
    // Blending nothing onto the target (alpha 0, blended or added) leaves it as it is.
    const bool mayVanish = blend != PixelBlend::REPLACE;
    const PixelRect& area = raster_.getClip();
    float left = kFarthestPixel, right = -kFarthestPixel, top = kFarthestPixel, bottom = -kFarthestPixel;
    bool anyVisible = false;
    // Grows but never shrinks, to be reused between calls. Entries past vertexCount may be stale;
    // the index check above keeps them from being read.
    if (corners_.size() < vertexCount) corners_.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec2 p = mapping_.toPixels(vertices[i].position);
        // Far off any target a position means a broken transform, and loses the precision edges need.
        if (!(std::fabs(p.x) <= kFarthestPixel && std::fabs(p.y) <= kFarthestPixel)) {
            // The test is negated so that NaN, which fails every comparison, ends up here too.
            // Vertices that no index names are checked as well.
            log("renderer: triangle vertex at (%g, %g) pixels; drawing skipped", static_cast<double>(p.x),
                static_cast<double>(p.y));
            return;
        }
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        anyVisible = anyVisible || !mayVanish || vertices[i].color.a != 0;
        corners_[i] = PixelCorner{p.x, p.y, vertices[i].texCoord.x, vertices[i].texCoord.y, vertices[i].color};
    }
    // Wholly transparent, or wholly outside the target (or the clip): nothing to draw.
    if (!anyVisible || right <= static_cast<float>(area.x) || left >= static_cast<float>(area.x + area.width) ||
        bottom <= static_cast<float>(area.y) || top >= static_cast<float>(area.y + area.height)) {
        return;
    }
    const TexelSource* texels = nullptr;
    if (texture) {
        texels = texturetexels::of(*texture);
        // Null texels mean flat colour from here on, so a texture without any must stop the call
        // or it would be drawn as a plain shape.
        if (!texels) return;
    }

    const std::vector<int>& all = indices_;
    for (size_t i = 0; i < all.size();) {
        Blit blit;
        if (i + 6 <= all.size() && asBlit(corners_.data(), &all[i], texels, blit)) {
            i += 6;
            const PixelRect& d = blit.destination;
            if (d.empty() || (mayVanish && blit.color.a == 0)) continue;
            if (!texels) {
                // Only a fill that hides what lies beneath may spare the clear. Additive drawing
                // never does, because its result depends on the pixels below.
                beforeDrawing(blend == PixelBlend::REPLACE || (blend == PixelBlend::ALPHA && blit.color.a == 255) ? &d : nullptr);
                raster_.fillRect(d, blit.color, blend);
                continue;
            }
            const TexelSource* from = texels;
            PixelRect source = blit.source;
            // Pictures that keep their size are stretched once, not at every frame.
            if (d.width != source.width || d.height != source.height) {
                // The kept copy already has the destination's size, so its whole area becomes the
                // source, and mirroring is still left to the blit. When none is returned, the blit
                // gets the original picture and both sizes.
                if (const TexelSource* kept = texturetexels::stretched(*texture, source, d.width, d.height)) {
                    from = kept;
                    source = PixelRect{0, 0, d.width, d.height};
                }
            }
            const bool covers = blend == PixelBlend::REPLACE || (blend == PixelBlend::ALPHA && blit.color.a == 255 && from->opaque);
            beforeDrawing(covers ? &d : nullptr);
            raster_.blit(*from, source, d, blit.flipX, blit.flipY, blit.color, blend);
            continue;
        }
        if (!texels && fillFan(i, i, blend)) continue;
        const PixelCorner triangle[3] = {corners_[static_cast<size_t>(all[i])], corners_[static_cast<size_t>(all[i + 1])],
                                         corners_[static_cast<size_t>(all[i + 2])]};
        beforeDrawing();
        raster_.drawTriangle(triangle, texels, blend);
        i += 3;
    }
}

void PixelCanvas::pushClip(const Rect& worldRect) {
    PixelRect rect = mapping_.toPixelRect(worldRect);
    const PixelRect below = clips_.empty() ? PixelRect{0, 0, mapping_.targetWidth, mapping_.targetHeight} : clips_.back();
    // Storing the intersection means a pop only has to drop the top entry to bring back the
    // earlier limit.
    clips_.push_back(rect.intersection(below));
    applyClip();
}

void PixelCanvas::popClip() {
    if (clips_.empty()) {
        log("renderer: clip popped without a push");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void PixelCanvas::endWalk() {
    // Comes before the early return, so a target that nothing was drawn on is cleared even when no
    // clip was left behind.
    beforeDrawing();
    if (clips_.empty()) return;
    log("renderer: %zu clips left pushed after a walk", clips_.size());
    clips_.clear();
    applyClip();
}

void PixelCanvas::applyClip() {
    raster_.setClip(clips_.empty() ? PixelRect{0, 0, mapping_.targetWidth, mapping_.targetHeight} : clips_.back());
}

}  // namespace engine
