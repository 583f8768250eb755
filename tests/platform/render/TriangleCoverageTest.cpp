/*
 * Checks the rectangles produced by TriangleCoverage against a brute-force test of every pixel
 * centre. Triangles go in through add after reset has set the area, and take hands the result back
 * as rectangles. The random test counts how often those rectangles cover each pixel and compares
 * this with what centreOf says of each triangle. The second test pins the exact rectangle for a
 * shape split along its diagonal, whole and clipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/render/TriangleCoverage.h"

using engine::PixelRect;
using engine::TriangleCoverage;
using Point = TriangleCoverage::Point;

namespace {

struct Triangle {
    Point a, b, c;
};

// Twice the signed area of (p, q, r): which side of p -> q the point r is on.
float side(Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); }

enum class Centre { OUT, IN, ON_EDGE };

// Where a pixel's centre lies; "on the edge" within a hair, where either answer is a rasteriser's rounding.
Centre centreOf(const Triangle& t, int x, int y) {
    // Pixel (x, y) spans one unit from its corner, so its centre is half a unit further on each
    // axis.
    const Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    const float d[3] = {side(t.a, t.b, p), side(t.b, t.c, p), side(t.c, t.a, p)};
    const float lengths[3] = {std::hypot(t.b.x - t.a.x, t.b.y - t.a.y), std::hypot(t.c.x - t.b.x, t.c.y - t.b.y),
                              std::hypot(t.a.x - t.c.x, t.a.y - t.c.y)};
    bool allPositive = true, allNegative = true;
    for (int e = 0; e < 3; ++e) {
        // side() equals the distance from the edge's line times the edge's length, so this accepts
        // centres within 0.001 pixel of the line. The line is taken beyond its end points too, and
        // an edge of length zero always lands here, since 0 <= 0.
        if (std::fabs(d[e]) <= 1e-3f * lengths[e]) return Centre::ON_EDGE;
        allPositive = allPositive && d[e] > 0;
        allNegative = allNegative && d[e] < 0;
    }
    // Inside means on the same side of all three edges. Either sign will do, as the triangles come
    // in both windings.
    return allPositive || allNegative ? Centre::IN : Centre::OUT;
}

// How often each pixel of a w x h grid is covered by the rectangles.
std::vector<int> coverCounts(const std::vector<PixelRect>& rects, int w, int h) {
    std::vector<int> counts(static_cast<size_t>(w * h), 0);
    for (const PixelRect& r : rects) {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                // The failure is recorded and the pixel skipped, because the index below would be
                // wrong or out of bounds.
                if (x < 0 || y < 0 || x >= w || y >= h) {
                    ADD_FAILURE() << "a rectangle leaves the area at " << x << "," << y;
                    continue;
                }
                ++counts[static_cast<size_t>(y * w + x)];
            }
    }
    return counts;
}

TEST(TriangleCoverageTest, CoversEachPixelWhoseCentreAnyTriangleHoldsExactlyOnce) {
    constexpr int kW = 48, kH = 36;
    // The fixed seed repeats the same engine values on each run, so the round number in a failure
    // message can be reproduced.
    std::mt19937 random(20261230);
    // Start points reach 10 units past the area on each side, while offsets of at most 6 keep the
    // triangles small; some lie partly or wholly outside.
    std::uniform_real_distribution<float> x(-10.0f, kW + 10.0f), y(-10.0f, kH + 10.0f), offset(-6.0f, 6.0f);
    for (int round = 0; round < 200; ++round) {
        // A little mesh: a few triangles that touch, overlap and stick out of the area.
        std::vector<Triangle> mesh;
        const int count = 1 + round % 6;
        for (int i = 0; i < count; ++i) {
            const Point a{x(random), y(random)};
            mesh.push_back({a, {a.x + offset(random), a.y + offset(random)}, {a.x + offset(random), a.y + offset(random)}});
        }
        if (round % 5 == 0) mesh.push_back({{0, 0}, {kW, kH}, {0, kH}});  // large, corners on pixel edges
        TriangleCoverage coverage;
        coverage.reset(PixelRect{0, 0, kW, kH});
        for (const Triangle& t : mesh) coverage.add(t.a, t.b, t.c);
        std::vector<PixelRect> rects;
        coverage.take(rects);
        // Taking the rectangles must also empty the coverage.
        EXPECT_TRUE(coverage.empty());
        const std::vector<int> counts = coverCounts(rects, kW, kH);
        for (int py = 0; py < kH; ++py)
            for (int px = 0; px < kW; ++px) {
                bool inside = false, unsure = false;
                for (const Triangle& t : mesh) {
                    const Centre c = centreOf(t, px, py);
                    inside = inside || c == Centre::IN;
                    unsure = unsure || c == Centre::ON_EDGE;
                }
                const int covered = counts[static_cast<size_t>(py * kW + px)];
                // This holds for doubtful pixels too: overlapping triangles may never yield
                // overlapping rectangles.
                ASSERT_LE(covered, 1) << "round " << round << " pixel " << px << "," << py;
                // A centre on an edge may go either way, unless another triangle surely holds it;
                // then it must be covered.
                if (!unsure || inside) {
                    ASSERT_EQ(covered, inside ? 1 : 0) << "round " << round << " pixel " << px << "," << py;
                }
            }
    }
}

TEST(TriangleCoverageTest, TwoHalvesOfARectangleBecomeOneRectangleAndTheClipCutsIt) {
    // In the clipped case x runs from 4 to min(14, 9) and y from 6 to min(14, 10), leaving 5 by 4.
    struct Case {
        const char* name;
        PixelRect area;
        PixelRect expected;
    } cases[] = {
        {"whole", {0, 0, 32, 32}, {4, 6, 10, 8}},
        {"clipped", {0, 0, 9, 10}, {4, 6, 5, 4}},
        {"outside", {20, 20, 5, 5}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TriangleCoverage coverage;
        coverage.reset(c.area);
        // The two triangles share the diagonal from (4, 6) to (14, 14) and together fill 10 by 8
        // pixels.
        coverage.add({4, 6}, {14, 6}, {14, 14});
        coverage.add({4, 6}, {14, 14}, {4, 14});
        std::vector<PixelRect> rects;
        coverage.take(rects);
        // An empty expected rectangle stands for no rectangle at all, not for one of size zero.
        if (c.expected.empty()) {
            EXPECT_TRUE(rects.empty());
            continue;
        }
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0], c.expected);
    }
}

}  // namespace
