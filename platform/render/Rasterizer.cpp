#include "platform/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Pixels are handled as 32-bit words: red in the low byte, alpha in the high one.
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

namespace {

using Pixel = std::uint32_t;
// The per-pixel steps must melt into their loops.
#define MQ_PIXEL_STEP inline __attribute__((always_inline))
constexpr Pixel kLanes = 0x00FF00FF;  // two channels a word, 16 bits apart, so a product fits in its lane
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr std::int64_t kHalf = 1 << 15;  // half a texel in 16.16 fixed point

Pixel pack(const Color4B& c) {
    return Pixel{c.r} | Pixel{c.g} << 8 | Pixel{c.b} << 16 | Pixel{c.a} << 24;
}

// Each 16-bit lane (at most 255 × 255) divided by 255, rounded.
MQ_PIXEL_STEP Pixel divide255(Pixel lanes) {
    lanes += 0x00800080;
    return ((lanes + ((lanes >> 8) & kLanes)) >> 8) & kLanes;
}

MQ_PIXEL_STEP unsigned times(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

MQ_PIXEL_STEP Pixel tinted(Pixel s, Pixel tint) {
    return times(s & 0xFF, tint & 0xFF) | times((s >> 8) & 0xFF, (tint >> 8) & 0xFF) << 8 |
           times((s >> 16) & 0xFF, (tint >> 16) & 0xFF) << 16 | times(s >> 24, tint >> 24) << 24;
}

// s over d by s's alpha a (0 < a < 255).
MQ_PIXEL_STEP Pixel over(Pixel d, Pixel s, unsigned a) {
    const unsigned rest = 255 - a;
    const Pixel redBlue = divide255((s & kLanes) * a + (d & kLanes) * rest);
    // The source's alpha lane stands for 255, so the alpha comes out a + d.alpha × (1 − a).
    const Pixel greenAlpha = divide255(((s >> 8 & 0xFF) | 0x00FF0000) * a + ((d >> 8) & kLanes) * rest);
    return redBlue | greenAlpha << 8;
}

// s × a added to d, each colour channel at most 255; d's alpha stays.
MQ_PIXEL_STEP Pixel added(Pixel d, Pixel s, unsigned a) {
    const unsigned r = std::min(255u, (d & 0xFF) + times(s & 0xFF, a));
    const unsigned g = std::min(255u, ((d >> 8) & 0xFF) + times((s >> 8) & 0xFF, a));
    const unsigned b = std::min(255u, ((d >> 16) & 0xFF) + times((s >> 16) & 0xFF, a));
    return r | g << 8 | b << 16 | (d & 0xFF000000);
}

template <PixelBlend B>
MQ_PIXEL_STEP void put(Pixel& d, Pixel s) {
    if constexpr (B == PixelBlend::REPLACE) {
        d = s;
    } else {
        const unsigned a = s >> 24;
        if constexpr (B == PixelBlend::ALPHA) {
            if (a == 255) d = s;
            else if (a != 0) d = over(d, s, a);
        } else {
            if (a != 0) d = added(d, s, a);
        }
    }
}

#if defined(__SSE2__)
// Four pixels at a time: each channel widened to 16 bits, so products fit, then divided by 255 rounded as
// divide255 does: the same results as the one-pixel steps.
MQ_PIXEL_STEP __m128i divide255x8(__m128i lanes) {
    lanes = _mm_add_epi16(lanes, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), 8);
}

// Two pixels' alphas, each repeated over its four channels.
MQ_PIXEL_STEP __m128i alphas(__m128i widened) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(widened, 0xFF), 0xFF);
}

// s over d by s's alpha, four pixels.
MQ_PIXEL_STEP __m128i over4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    const __m128i aLo = alphas(sLo), aHi = alphas(sHi);
    // The source's alpha lane stands for 255, so the alpha comes out a + d.alpha × (1 − a).
    const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i srcLo = _mm_or_si128(sLo, opaqueAlpha), srcHi = _mm_or_si128(sHi, opaqueAlpha);
    const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(srcLo, aLo),
                                     _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLo)));
    const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(srcHi, aHi),
                                     _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHi)));
    return _mm_packus_epi16(divide255x8(lo), divide255x8(hi));
}

// Four pixels times a tint (already widened: the same four channels twice).
MQ_PIXEL_STEP __m128i tint4(__m128i s, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(divide255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint)),
                            divide255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint)));
}

// d[i] = s[i] (tinted) over d[i], four at a time; returns how many it did.
int overRow4(Pixel* d, const Pixel* s, int count, Pixel tint) {
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000)), zero = _mm_setzero_si128();
    const __m128i tintWide = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    const bool plain = tint == kWhite;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (!plain) src = tint4(src, tintWide);
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;  // all clear
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(out, src);
            continue;
        }
        _mm_storeu_si128(out, over4(_mm_loadu_si128(out), src));
    }
    return i;
}

// d[i] = colour over d[i] for a colour of alpha 1..254, four at a time; returns how many it did.
int fillOver4(Pixel* d, int count, Pixel colour) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    const __m128i a = alphas(c), full = _mm_set1_epi16(255);
    const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i share = _mm_mullo_epi16(_mm_or_si128(c, opaqueAlpha), a), rest = _mm_sub_epi16(full, a);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(d + i);
        const __m128i dst = _mm_loadu_si128(out);
        const __m128i lo = _mm_add_epi16(share, _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), rest));
        const __m128i hi = _mm_add_epi16(share, _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), rest));
        _mm_storeu_si128(out, _mm_packus_epi16(divide255x8(lo), divide255x8(hi)));
    }
    return i;
}
#else
int overRow4(Pixel*, const Pixel*, int, Pixel) { return 0; }
int fillOver4(Pixel*, int, Pixel) { return 0; }
#endif

// Only the alpha of a tint below white in colour: the common fade.
MQ_PIXEL_STEP Pixel faded(Pixel s, unsigned alpha) { return (s & 0x00FFFFFF) | times(s >> 24, alpha) << 24; }

template <PixelBlend B>
void blendRow(Pixel* d, const Pixel* s, int count, Pixel tint) {
    if constexpr (B == PixelBlend::ALPHA) {
        const int done = overRow4(d, s, count, tint);
        d += done;
        s += done;
        count -= done;
    }
    if (tint == kWhite) {
        for (int i = 0; i < count; ++i) put<B>(d[i], s[i]);
    } else if ((tint & 0x00FFFFFF) == 0x00FFFFFF) {
        const unsigned alpha = tint >> 24;
        for (int i = 0; i < count; ++i) put<B>(d[i], faded(s[i], alpha));
    } else {
        for (int i = 0; i < count; ++i) put<B>(d[i], tinted(s[i], tint));
    }
}

// The source pixels of a span, times the tint, onto the target.
void blendRow(Pixel* d, const Pixel* s, int count, Pixel tint, PixelBlend blend) {
    switch (blend) {
    case PixelBlend::REPLACE:
        if (tint == kWhite) std::memcpy(d, s, static_cast<size_t>(count) * sizeof(Pixel));
        else blendRow<PixelBlend::REPLACE>(d, s, count, tint);
        break;
    case PixelBlend::ALPHA:
        blendRow<PixelBlend::ALPHA>(d, s, count, tint);
        break;
    case PixelBlend::ADD:
        blendRow<PixelBlend::ADD>(d, s, count, tint);
        break;
    }
}

void fillPixels(Pixel* d, int count, Pixel colour) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), four);
#endif
    for (; i < count; ++i) d[i] = colour;
}

void fillSpan(Pixel* d, int count, Pixel colour, PixelBlend blend) {
    const unsigned a = colour >> 24;
    if (blend == PixelBlend::REPLACE || (blend == PixelBlend::ALPHA && a == 255)) {
        fillPixels(d, count, colour);
        return;
    }
    if (a == 0) return;
    if (blend == PixelBlend::ADD) {
        for (int i = 0; i < count; ++i) d[i] = added(d[i], colour, a);
        return;
    }
    // The source's share is the same for every pixel.
    const unsigned rest = 255 - a;
    const Pixel redBlue = (colour & kLanes) * a, greenAlpha = ((colour >> 8 & 0xFF) | 0x00FF0000) * a;
    for (int i = fillOver4(d, count, colour); i < count; ++i) {
        const Pixel p = d[i];
        d[i] = divide255(redBlue + (p & kLanes) * rest) | divide255(greenAlpha + ((p >> 8) & kLanes) * rest) << 8;
    }
}

// a towards b by weight 0..256.
MQ_PIXEL_STEP Pixel mix(Pixel a, Pixel b, Pixel weight) {
    const Pixel keep = 256 - weight;
    const Pixel redBlue = (((a & kLanes) * keep + (b & kLanes) * weight) >> 8) & kLanes;
    const Pixel greenAlpha = (((a >> 8) & kLanes) * keep + ((b >> 8) & kLanes) * weight) & ~kLanes;
    return redBlue | greenAlpha;
}

const Pixel* texelRow(const TexelSource& t, int y) {
    return reinterpret_cast<const Pixel*>(t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitch);
}

// Colour times alpha, rounded; alpha kept. Sampling between texels mixes these, so a clear texel (whatever colour it
// has) adds nothing to its neighbours' colour and dark fringes never show round a stretched or turned picture.
MQ_PIXEL_STEP Pixel premultiplied(Pixel p) {
    const unsigned a = p >> 24;
    if (a == 255) return p;
    return divide255((p & kLanes) * a) | divide255(((p >> 8) & 0xFF) * a) << 8 | (p & 0xFF000000);
}

// 255 / a in 1/65536, rounded: straight colour back from a premultiplied one.
constexpr auto kStraighten = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t a = 1; a < 256; ++a) table[a] = (255u * 65536u + a / 2) / a;
    return table;
}();

MQ_PIXEL_STEP Pixel straightened(Pixel p) {
    const unsigned a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    const std::uint32_t scale = kStraighten[a];
    auto channel = [&](unsigned shift) {
        return std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * scale + 32768) >> 16) << shift;
    };
    return channel(0) | channel(8) | channel(16) | (p & 0xFF000000);
}

// Four texels, upper left and right, lower left and right, mixed by wx across and wy down (0..256).
MQ_PIXEL_STEP Pixel between4(Pixel ul, Pixel ur, Pixel ll, Pixel lr, Pixel wx, Pixel wy) {
    return straightened(mix(mix(premultiplied(ul), premultiplied(ur), wx), mix(premultiplied(ll), premultiplied(lr), wx), wy));
}

// between4 of the texels at upper[x], upper[x + 1], lower[x], lower[x + 1], with the same arithmetic.
MQ_PIXEL_STEP Pixel bilinear(const Pixel* upper, const Pixel* lower, int x, Pixel wx, Pixel wy) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + x)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + x)), zero);
    // Left texels of both rows, right texels of both rows, premultiplied (the alpha lanes times 255).
    const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto premultiply = [&](__m128i texels) {
        return divide255x8(_mm_mullo_epi16(texels, _mm_or_si128(alphas(texels), opaqueAlpha)));
    };
    const __m128i left = premultiply(_mm_unpacklo_epi64(top, bottom)), right = premultiply(_mm_unpackhi_epi64(top, bottom));
    const __m128i across = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, _mm_set1_epi16(static_cast<short>(256 - wx))),
                                                        _mm_mullo_epi16(right, _mm_set1_epi16(static_cast<short>(wx)))),
                                          8);
    const __m128i down = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(across, _mm_set1_epi16(static_cast<short>(256 - wy))),
                                                      _mm_mullo_epi16(_mm_srli_si128(across, 8), _mm_set1_epi16(static_cast<short>(wy)))),
                                        8);
    return straightened(static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(down, zero))));
#else
    return between4(upper[x], upper[x + 1], lower[x], lower[x + 1], wx, wy);
#endif
}

using Tap = Rasterizer::Tap;

// Where destination pixel k of n samples a source of m texels.
Tap sampleAt(int k, int n, int m, bool linear) {
    if (!linear || n == m) {
        // The texel under the pixel's centre: floor((k + ½) · m / n), exactly.
        const int texel = static_cast<int>((2 * static_cast<long long>(k) + 1) * m / (2 * static_cast<long long>(n)));
        const int at = std::min(texel, m - 1);
        return {at, at, 0};
    }
    const double position = std::clamp((k + 0.5) * m / n - 0.5, 0.0, static_cast<double>(m - 1));
    const int first = static_cast<int>(position);
    const Pixel weight = static_cast<Pixel>((position - first) * 256 + 0.5);
    return weight == 0 ? Tap{first, first, 0} : Tap{first, std::min(first + 1, m - 1), weight};
}

// A value across a triangle: value at (x, y) = at + dx · x + dy · y, both relative to corner 0.
struct Plane {
    float origin, dx, dy;
    float operator()(float x, float y) const { return origin + dx * x + dy * y; }
};

}  // namespace

Rasterizer::Rasterizer(const PixelSurface& target)
    : target_(target), clip_{0, 0, target.width, target.height} {
    left_.resize(static_cast<size_t>(std::max(target.height, 0)));
    right_.resize(left_.size());
    // A span is never wider than the target.
    line_.resize(static_cast<size_t>(std::max(target.width, 0)));
    columns_.resize(line_.size());
}

void Rasterizer::setClip(const PixelRect& clip) { clip_ = clip.intersection({0, 0, target_.width, target_.height}); }

void Rasterizer::fillRect(const PixelRect& rect, const Color4B& color, PixelBlend blend) {
    const PixelRect area = rect.intersection(clip_);
    if (area.empty()) return;
    const Pixel c = pack(color);
    for (int y = area.y; y < area.y + area.height; ++y) fillSpan(row(y) + area.x, area.width, c, blend);
}

void Rasterizer::blit(const TexelSource& texels, const PixelRect& source, const PixelRect& destination, bool flipX,
                      bool flipY, const Color4B& tint, PixelBlend blend) {
    const PixelRect area = destination.intersection(clip_);
    if (area.empty() || source.empty()) return;
    const Pixel tintPixel = pack(tint);
    if (blend == PixelBlend::ALPHA && texels.opaque && tint.a == 255) blend = PixelBlend::REPLACE;
    if (blend != PixelBlend::REPLACE && tint.a == 0) return;
    const bool linear = texels.linear && (source.width != destination.width || source.height != destination.height);

    // One texel to one pixel, in order: whole rows copy or blend straight from the texture.
    const bool straight = !flipX && source.width == destination.width;
    bool between = false;
    // Rows blended between texel rows still need the columns.
    const bool byColumn = !straight || (linear && source.height != destination.height);
    for (int i = 0; i < area.width && byColumn; ++i) {
        int k = area.x - destination.x + i;
        if (flipX) k = destination.width - 1 - k;
        const Tap s = sampleAt(k, destination.width, source.width, linear);
        columns_[static_cast<size_t>(i)] = {source.x + s.first, source.x + s.second, s.weight};
        between = between || s.weight != 0;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        int k = y - destination.y;
        if (flipY) k = destination.height - 1 - k;
        const Tap rows = sampleAt(k, destination.height, source.height, linear);
        const Pixel* upper = texelRow(texels, source.y + rows.first);
        Pixel* out = row(y) + area.x;
        const Pixel* in;
        if (straight && rows.weight == 0) {
            in = upper + source.x + (area.x - destination.x);
        } else {
            const Pixel* lower = texelRow(texels, source.y + rows.second);
            for (int i = 0; i < area.width; ++i) {
                const Tap& c = columns_[static_cast<size_t>(i)];
                line_[static_cast<size_t>(i)] =
                    between || rows.weight != 0
                        ? between4(upper[c.first], upper[c.second], lower[c.first], lower[c.second], c.weight, rows.weight)
                        : upper[c.first];
            }
            in = line_.data();
        }
        blendRow(out, in, area.width, tintPixel, blend);
    }
}

int Rasterizer::crossings(const PixelPoint* points, int count, int& endRow) {
    float top = points[0].y, bottom = top;
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    // A row is inside when its centre is: rows from the first centre at or below the top to the last above the
    // bottom.
    const int firstRow = std::max(clip_.y, pixelEdge(top));
    endRow = std::min(clip_.y + clip_.height, pixelEdge(bottom));
    if (firstRow >= endRow) return firstRow;
    std::fill(left_.begin() + firstRow, left_.begin() + endRow, std::numeric_limits<float>::infinity());
    std::fill(right_.begin() + firstRow, right_.begin() + endRow, -std::numeric_limits<float>::infinity());
    for (int i = 0; i < count; ++i) {
        const PixelPoint& p = points[i];
        const PixelPoint& q = points[i + 1 == count ? 0 : i + 1];
        if (p.y == q.y) continue;
        // From its upper end whichever shape it belongs to, so two shapes sharing the edge cross it alike.
        const PixelPoint& a = p.y < q.y ? p : q;
        const PixelPoint& b = p.y < q.y ? q : p;
        const int from = std::max(firstRow, pixelEdge(a.y));
        const int to = std::min(endRow, pixelEdge(b.y));
        if (from >= to) continue;  // between two row centres: short edges of a round outline mostly are
        const float slope = (b.x - a.x) / (b.y - a.y);
        for (int r = from; r < to; ++r) {
            const float x = a.x + (static_cast<float>(r) + 0.5f - a.y) * slope;
            left_[static_cast<size_t>(r)] = std::min(left_[static_cast<size_t>(r)], x);
            right_[static_cast<size_t>(r)] = std::max(right_[static_cast<size_t>(r)], x);
        }
    }
    return firstRow;
}

template <class Span>
void Rasterizer::scan(const PixelPoint* points, int count, Span&& span) {
    int endRow = 0;
    const int firstRow = crossings(points, count, endRow);
    const int clipEnd = clip_.x + clip_.width;
    for (int r = firstRow; r < endRow; ++r) {
        const float l = left_[static_cast<size_t>(r)], rr = right_[static_cast<size_t>(r)];
        if (!(l < rr)) continue;
        // Pixels whose centres lie in [left, right).
        const int first = std::max(clip_.x, pixelEdge(std::max(l, -1e9f)));
        const int end = std::min(clipEnd, pixelEdge(std::min(rr, 1e9f)));
        if (first < end) span(r, first, end);
    }
}

void Rasterizer::fillConvex(const PixelPoint* points, int count, const Color4B& color, PixelBlend blend) {
    if (count < 3) return;
    const Pixel c = pack(color);
    if (blend != PixelBlend::REPLACE && color.a == 0) return;
    scan(points, count, [&](int y, int first, int end) { fillSpan(row(y) + first, end - first, c, blend); });
}

void Rasterizer::drawTriangle(const PixelCorner corners[3], const TexelSource* texels, PixelBlend blend) {
    const PixelCorner& o = corners[0];
    const float x1 = corners[1].x - o.x, y1 = corners[1].y - o.y, x2 = corners[2].x - o.x, y2 = corners[2].y - o.y;
    const float det = x1 * y2 - x2 * y1;
    if (!(std::fabs(det) > 0)) return;  // no area: no pixel centre inside
    auto plane = [&](float a0, float a1, float a2) {
        const float dx = ((a1 - a0) * y2 - (a2 - a0) * y1) / det, dy = ((a2 - a0) * x1 - (a1 - a0) * x2) / det;
        return Plane{a0 - dx * o.x - dy * o.y, dx, dy};
    };
    const PixelPoint points[3] = {{o.x, o.y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}};
    const bool flat = std::memcmp(&o.color, &corners[1].color, sizeof o.color) == 0 &&
                      std::memcmp(&o.color, &corners[2].color, sizeof o.color) == 0;
    Plane colour[4];
    if (!flat) {
        const auto channel = [&](auto member) {
            return plane(static_cast<float>(o.color.*member), static_cast<float>(corners[1].color.*member),
                         static_cast<float>(corners[2].color.*member));
        };
        colour[0] = channel(&Color4B::r);
        colour[1] = channel(&Color4B::g);
        colour[2] = channel(&Color4B::b);
        colour[3] = channel(&Color4B::a);
    }
    const Pixel flatColour = pack(o.color);
    // The colour at each pixel of a span, into line_ (multiplying what is there when `onTexels`).
    auto shade = [&](float cy, int first, int count, bool onTexels) {
        for (int i = 0; i < count; ++i) {
            const float cx = static_cast<float>(first + i) + 0.5f;
            Pixel p = 0;
            for (int c = 0; c < 4; ++c)
                p |= static_cast<Pixel>(std::clamp(std::lround(colour[c](cx, cy)), 0L, 255L)) << (8 * c);
            line_[static_cast<size_t>(i)] = onTexels ? tinted(line_[static_cast<size_t>(i)], p) : p;
        }
    };

    if (!texels) {
        if (flat) {
            fillConvex(points, 3, o.color, blend);
            return;
        }
        scan(points, 3, [&](int y, int first, int end) {
            shade(static_cast<float>(y) + 0.5f, first, end - first, false);
            blendRow(row(y) + first, line_.data(), end - first, kWhite, blend);
        });
        return;
    }

    // Texel coordinates in 1/65536 of a texel, stepped along each span.
    const TexelSource& t = *texels;
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const Plane u = plane(o.u * w, corners[1].u * w, corners[2].u * w);
    const Plane v = plane(o.v * h, corners[1].v * h, corners[2].v * h);
    constexpr float kOne = 65536;
    const std::int64_t stepU = std::llround(u.dx * kOne), stepV = std::llround(v.dx * kOne);
    const int lastX = t.width - 1, lastY = t.height - 1;
    scan(points, 3, [&](int y, int first, int end) {
        const int width = end - first;
        int count = width;  // samples still to take
        const float cx = static_cast<float>(first) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        std::int64_t fu = std::llround(static_cast<double>(u(cx, cy)) * kOne);
        std::int64_t fv = std::llround(static_cast<double>(v(cx, cy)) * kOne);
        Pixel* out = line_.data();
        if (!t.linear) {
            for (int i = 0; i < count; ++i, fu += stepU, fv += stepV) {
                const int tx = static_cast<int>(std::clamp<std::int64_t>(fu >> 16, 0, lastX));
                const int ty = static_cast<int>(std::clamp<std::int64_t>(fv >> 16, 0, lastY));
                out[i] = texelRow(t, ty)[tx];
            }
        } else {
            // Between the four texel centres around the point; past the edges, the edge texels. A span whose
            // samples all lie between texel centres needs no clamping.
            const std::int64_t lastU = static_cast<std::int64_t>(lastX) << 16, lastV = static_cast<std::int64_t>(lastY) << 16;
            const std::int64_t endU = fu - kHalf + stepU * (count - 1), endV = fv - kHalf + stepV * (count - 1);
            auto inside = [](std::int64_t a, std::int64_t b, std::int64_t limit) {
                return a >= 0 && b >= 0 && a < limit && b < limit;
            };
            if (inside(fu - kHalf, endU, lastU) && inside(fv - kHalf, endV, lastV)) {
                for (int i = 0; i < count; ++i, fu += stepU, fv += stepV) {
                    const std::int64_t su = fu - kHalf, sv = fv - kHalf;
                    const int ty = static_cast<int>(sv >> 16);
                    out[i] = bilinear(texelRow(t, ty), texelRow(t, ty + 1), static_cast<int>(su >> 16),
                                      static_cast<Pixel>((su >> 8) & 0xFF), static_cast<Pixel>((sv >> 8) & 0xFF));
                }
                count = 0;
            }
            for (int i = 0; i < count; ++i, fu += stepU, fv += stepV) {
                const std::int64_t su = fu - kHalf, sv = fv - kHalf;
                const int tx = static_cast<int>(std::clamp<std::int64_t>(su >> 16, 0, lastX));
                const int ty = static_cast<int>(std::clamp<std::int64_t>(sv >> 16, 0, lastY));
                const int nx = std::min(tx + 1, lastX), ny = std::min(ty + 1, lastY);
                const Pixel wx = su < 0 || tx == lastX ? 0 : static_cast<Pixel>((su >> 8) & 0xFF);
                const Pixel wy = sv < 0 || ty == lastY ? 0 : static_cast<Pixel>((sv >> 8) & 0xFF);
                const Pixel* upper = texelRow(t, ty);
                const Pixel* lower = texelRow(t, ny);
                out[i] = between4(upper[tx], upper[nx], lower[tx], lower[nx], wx, wy);
            }
        }
        if (!flat) shade(cy, first, width, true);
        blendRow(row(y) + first, line_.data(), width, flat ? flatColour : kWhite, blend);
    });
}

}  // namespace engine
