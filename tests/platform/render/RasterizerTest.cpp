/*
 * Draws small shapes and pictures into byte buffers in memory and compares single pixels with
 * answers worked out separately in the tests. Coverage is checked by adding red 1 per draw, so a
 * pixel's red is the number of times it was painted; blending and sampling are checked by
 * recomputing the formula for each pixel. A Picture serves both as the target, through surface(),
 * and as the texture, through texels(). Random shapes and bytes come from generators with constant
 * seeds, so a failing round comes back on the next run. The last test goes through PixelCanvas,
 * the others call Rasterizer directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "platform/render/PixelCanvas.h"
#include "platform/render/Rasterizer.h"

using namespace engine;

namespace {

// A small RGBA picture to draw on.
struct Picture {
    int width, height;
    // Four bytes a pixel in the order red, green, blue, alpha, rows from the top without padding.
    // That is why the row stride handed out below is width * 4.
    std::vector<std::uint8_t> bytes;
    // The default fill is opaque black, so red starts at 0 and can serve as a counter.
    Picture(int w, int h, Color4B fill = Color4B(0, 0, 0, 255)) : width(w), height(h), bytes(static_cast<size_t>(w * h) * 4) {
        for (size_t i = 0; i < bytes.size(); i += 4) {
            bytes[i] = fill.r;
            bytes[i + 1] = fill.g;
            bytes[i + 2] = fill.b;
            bytes[i + 3] = fill.a;
        }
    }
    // The surface holds a bare pointer into bytes: the picture has to outlive it, and resizing
    // bytes would leave it dangling.
    PixelSurface surface() { return {bytes.data(), width, height, width * 4}; }
    // The opaque flag is worked out from the alphas at the moment of the call, so texels must be
    // painted first. One alpha of 254 anywhere is enough to make it false.
    TexelSource texels(bool linear) const {
        bool opaque = true;
        for (size_t i = 3; i < bytes.size(); i += 4) opaque = opaque && bytes[i] == 255;
        return {bytes.data(), width, height, width * 4, linear, opaque};
    }
    // In a picture 40 wide, at(3, 2) is byte (2 * 40 + 3) * 4 = 332. Nothing checks the range, so
    // callers keep x and y inside the picture.
    const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    std::uint8_t* at(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
    int red(int x, int y) const { return at(x, y)[0]; }
};

// Adding red 1 at full alpha counts how often each pixel is drawn.
const Color4B kCount(1, 0, 0, 255);

// Twice the signed area of the triangle p, q, r; its sign tells on which side of the line p-q the
// point r lies. For (0, 0), (4, 0), (1, 2) it is 4 * 2 - 0 * 1 = 8, and with p and q swapped it is
// -8.
float side(PixelPoint p, PixelPoint q, PixelPoint r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); }

// The third answer lets the tests leave out pixels whose owner depends on rounding or on the rule
// for shared edges.
enum class Centre { OUT, IN, ON_EDGE };

// Where a pixel's centre lies against a convex outline; "on the edge" within a hair, where either answer is
// rounding.
Centre centreOf(const std::vector<PixelPoint>& outline, int x, int y) {
    const PixelPoint c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    bool positive = true, negative = true;
    for (size_t i = 0; i < outline.size(); ++i) {
        const PixelPoint& p = outline[i];
        // The modulo joins the last corner back to the first, closing the outline.
        const PixelPoint& q = outline[(i + 1) % outline.size()];
        const float d = side(p, q, c);
        // side() gives distance times edge length, so scaling the limit by the length makes it a
        // thousandth of a pixel for long and short edges alike. The whole line counts, not just
        // the edge between its two corners, so some centres well outside are also left undecided.
        // Two equal corners give 0 <= 0, and then every pixel is ON_EDGE.
        if (std::fabs(d) <= 1e-3f * std::hypot(q.x - p.x, q.y - p.y)) return Centre::ON_EDGE;
        positive = positive && d > 0;
        negative = negative && d < 0;
    }
    // A centre inside has the same sign against every edge; which sign depends on the winding, so
    // both are accepted.
    return positive || negative ? Centre::IN : Centre::OUT;
}

// A convex outline: points round an ellipse at sorted random angles.
std::vector<PixelPoint> randomConvex(std::mt19937& random, int w, int h) {
    // Centres may lie up to 6 pixels outside the picture and radii run from 0.3 to 14, so shapes
    // get cut by the borders, and tiny ones can miss every pixel centre.
    std::uniform_real_distribution<float> cx(-6.0f, w + 6.0f), cy(-6.0f, h + 6.0f), radius(0.3f, 14.0f), angle(0, 1);
    std::uniform_int_distribution<int> corners(3, 12);
    // Braces evaluate from left to right, so x takes its random number before y on every compiler.
    const PixelPoint centre{cx(random), cy(random)};
    const float rx = radius(random), ry = radius(random);
    std::vector<float> angles(static_cast<size_t>(corners(random)));
    for (float& a : angles) a = angle(random) * 2 * std::numbers::pi_v<float>;
    // Joined in the order of their angles, points on an ellipse form a convex outline; unsorted,
    // the edges would cross and centreOf would no longer hold.
    std::sort(angles.begin(), angles.end());
    std::vector<PixelPoint> outline;
    for (float a : angles) outline.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    if (random() % 2) std::reverse(outline.begin(), outline.end());  // either winding
    return outline;
}

TEST(RasterizerTest, ShapesCoverThePixelsWhoseCentresTheyHoldAndTheirTrianglesTileThemExactly) {
    constexpr int kW = 40, kH = 30;
    std::mt19937 random(20261230);
    // Even rounds may draw on the whole picture, odd ones only inside the smaller rectangle.
    const PixelRect clips[] = {{0, 0, kW, kH}, {7, 5, 20, 13}};
    for (int round = 0; round < 300; ++round) {
        const std::vector<PixelPoint> outline = randomConvex(random, kW, kH);
        const PixelRect& clip = clips[round % 2];
        Picture whole(kW, kH), fan(kW, kH);
        Rasterizer a(whole.surface()), b(fan.surface());
        a.setClip(clip);
        b.setClip(clip);
        a.fillConvex(outline.data(), static_cast<int>(outline.size()), kCount, PixelBlend::ADD);
        // Triangles (0, k, k + 1) cut a convex outline of n corners into n - 2 pieces: five
        // corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Neighbours share an edge, where a gap
        // would show as 0 and an overlap as 2.
        for (size_t k = 1; k + 1 < outline.size(); ++k) {
            const PixelCorner t[3] = {{outline[0].x, outline[0].y, 0, 0, kCount},
                                      {outline[k].x, outline[k].y, 0, 0, kCount},
                                      {outline[k + 1].x, outline[k + 1].y, 0, 0, kCount}};
            b.drawTriangle(t, nullptr, PixelBlend::ADD);
        }
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                SCOPED_TRACE(::testing::Message() << "round " << round << " pixel " << x << "," << y);
                // The far sides are exclusive: {7, 5, 20, 13} keeps columns 7 to 26 and rows 5 to
                // 17.
                const bool clipped = x < clip.x || y < clip.y || x >= clip.x + clip.width || y >= clip.y + clip.height;
                // This holds for centres on an edge too: whichever way they fall, both ways of
                // drawing must agree.
                ASSERT_EQ(fan.red(x, y), whole.red(x, y)) << "a fan and its outline draw alike";
                ASSERT_LE(whole.red(x, y), 1);
                const Centre c = centreOf(outline, x, y);
                if (clipped) {
                    ASSERT_EQ(whole.red(x, y), 0);
                } else if (c != Centre::ON_EDGE) {
                    ASSERT_EQ(whole.red(x, y), c == Centre::IN ? 1 : 0);
                }
            }
    }
}

TEST(RasterizerTest, AJitteredMeshLeavesNoGapAndNoPixelDrawnTwice) {
    // A grid of moved points cut into triangles both ways: every edge inside is shared by two triangles.
    constexpr int kW = 48, kH = 36, kCells = 6;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-1.2f, 1.2f);
    std::vector<PixelPoint> grid;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i) {
            // Border points stay put, so the mesh as a whole is an exact rectangle that can be
            // checked without knowing the jitter. Inner points move by at most 1.2 against a
            // spacing of 5.25 or more, too little to fold a triangle over.
            const bool border = i == 0 || j == 0 || i == kCells || j == kCells;
            grid.push_back({4 + i * 6.5f + (border ? 0 : jitter(random)), 3 + j * 5.25f + (border ? 0 : jitter(random))});
        }
    // Points are stored row by row, kCells + 1 to a row, since six cells need seven points.
    auto at = [&](int i, int j) { return grid[static_cast<size_t>(j * (kCells + 1) + i)]; };
    Picture picture(kW, kH);
    Rasterizer raster(picture.surface());
    auto draw = [&](PixelPoint p, PixelPoint q, PixelPoint r) {
        const PixelCorner t[3] = {{p.x, p.y, 0, 0, kCount}, {q.x, q.y, 0, 0, kCount}, {r.x, r.y, 0, 0, kCount}};
        raster.drawTriangle(t, nullptr, PixelBlend::ADD);
    };
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            // Odd cells are cut from (i, j) to (i + 1, j + 1), even ones along the other diagonal,
            // so shared edges of both slopes are met.
            if ((i + j) % 2) {
                draw(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                draw(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            } else {
                draw(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                draw(at(i, j), at(i + 1, j), at(i, j + 1));
            }
        }
    const std::vector<PixelPoint> border = {at(0, 0), at(kCells, 0), at(kCells, kCells), at(0, kCells)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Centre c = centreOf(border, x, y);
            // The last grid row lies at 3 + 6 * 5.25 = 34.5, right through the centres of pixel
            // row 34, which are therefore skipped.
            if (c == Centre::ON_EDGE) continue;
            ASSERT_EQ(picture.red(x, y), c == Centre::IN ? 1 : 0) << "pixel " << x << "," << y;
        }
}

// The blend as exact arithmetic, each channel rounded to the nearest step.
int over(int s, int a, int d) { return (s * a + d * (255 - a) + 127) / 255; }
// Adding 127, half of 255 rounded down, before dividing rounds to the nearest step: times(200,
// 128) is 25727 / 255 = 100. A factor of 255 leaves the other value unchanged.
int times(int a, int b) { return (a * b + 127) / 255; }

TEST(RasterizerTest, BlendsEveryPixelOfARowByTheFormulaWhateverItsPlaceInTheRow) {
    // Rows of many lengths, so the four-at-a-time path and the pixel-at-a-time rest both run.
    std::mt19937 random(3);
    // The standard does not allow this distribution over a byte type, so it draws ints that are
    // cast when stored.
    std::uniform_int_distribution<int> byte(0, 255);
    const Color4B tints[] = {Color4B::WHITE, Color4B(255, 255, 255, 128), Color4B(200, 30, 90, 250)};
    // Eleven pixels are two groups of four with three left over, so every size of remainder from 0
    // to 3 occurs.
    for (int width = 1; width <= 11; ++width) {
        for (const Color4B& tint : tints) {
            for (PixelBlend blend : {PixelBlend::ALPHA, PixelBlend::ADD, PixelBlend::REPLACE}) {
                Picture source(width, 1), target(width, 1);
                for (auto& b : source.bytes) b = static_cast<std::uint8_t>(byte(random));
                for (auto& b : target.bytes) b = static_cast<std::uint8_t>(byte(random));
                source.at(0, 0)[3] = 0;  // the early outs too
                if (width > 1) source.at(1, 0)[3] = 255;
                // The formula needs the target's old colours, which the blit overwrites.
                const Picture before = target;
                Rasterizer(target.surface()).blit(source.texels(false), {0, 0, width, 1}, {0, 0, width, 1}, false, false,
                                                  tint, blend);
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* s = source.at(x, 0);
                    const std::uint8_t* d = before.at(x, 0);
                    // The tint is multiplied in and rounded before the blend rounds again. The
                    // comparison is exact, so merging the two steps into one division could shift
                    // results by one.
                    const int sa = times(s[3], tint.a);
                    const int sc[3] = {times(s[0], tint.r), times(s[1], tint.g), times(s[2], tint.b)};
                    int expected[4];
                    for (int c = 0; c < 3; ++c) {
                        expected[c] = blend == PixelBlend::REPLACE ? sc[c]
                                      : blend == PixelBlend::ALPHA ? over(sc[c], sa, d[c])
                                                                   : std::min(255, d[c] + times(sc[c], sa));
                    }
                    // Alpha has a rule of its own: REPLACE stores the tinted alpha, ALPHA blends
                    // towards 255 by it, and ADD keeps what the target had.
                    expected[3] = blend == PixelBlend::REPLACE ? sa : blend == PixelBlend::ALPHA ? over(255, sa, d[3]) : d[3];
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ(target.at(x, 0)[c], expected[c])
                            << "width " << width << " pixel " << x << " channel " << c << " blend " << static_cast<int>(blend)
                            << " tint alpha " << int{tint.a};
                }
            }
        }
    }
}

TEST(RasterizerTest, AFlatFillBlendsByTheFormulaToo) {
    const Color4B colour(250, 40, 10, 150);
    Picture target(9, 2);
    // The target's colours and its alpha, 0 to 224, vary along the row, so each pixel tests
    // another mix. At x = 0 red becomes (250 * 150 + 127) / 255 = 147.
    for (int x = 0; x < 9; ++x) {
        std::uint8_t* p = target.at(x, 1);
        p[0] = static_cast<std::uint8_t>(x * 30);
        p[1] = 200;
        p[2] = static_cast<std::uint8_t>(255 - x * 20);
        p[3] = static_cast<std::uint8_t>(x * 28);
    }
    const Picture before = target;
    Rasterizer(target.surface()).fillRect({0, 1, 9, 1}, colour, PixelBlend::ALPHA);
    for (int x = 0; x < 9; ++x) {
        const std::uint8_t* d = before.at(x, 1);
        EXPECT_EQ(target.at(x, 1)[0], over(colour.r, colour.a, d[0]));
        EXPECT_EQ(target.at(x, 1)[1], over(colour.g, colour.a, d[1]));
        EXPECT_EQ(target.at(x, 1)[2], over(colour.b, colour.a, d[2]));
        EXPECT_EQ(target.at(x, 1)[3], over(255, colour.a, d[3]));
        EXPECT_EQ(target.red(x, 0), 0) << "the row above stays";
    }
}

TEST(RasterizerTest, StretchedBlitsSampleUnderEachPixelCentreMirroredAsAsked) {
    // Three texels stretched over seven pixels, nearest: pixel i shows texel floor((i + 0.5) * 3 / 7).
    Picture texels(3, 1);
    for (int x = 0; x < 3; ++x) texels.at(x, 0)[0] = static_cast<std::uint8_t>(10 + 100 * x);
    // Pixel 2 samples at 2.5 * 3 / 7 = 1.07, the second texel; pixel 4 at 1.93, still the second;
    // pixel 5 at 2.36, the third.
    const int expected[7] = {10, 10, 110, 110, 110, 210, 210};
    for (bool flip : {false, true}) {
        Picture target(9, 1);
        // The blit starts at column 1 of a target two pixels wider, leaving an untouched pixel on
        // either side to show any spill.
        Rasterizer(target.surface()).blit(texels.texels(false), {0, 0, 3, 1}, {1, 0, 7, 1}, flip, false, Color4B::WHITE,
                                          PixelBlend::REPLACE);
        EXPECT_EQ(target.red(0, 0), 0);
        EXPECT_EQ(target.red(8, 0), 0);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(target.red(1 + i, 0), expected[flip ? 6 - i : i]) << "pixel " << i;
    }
    // Linear: between the texel centres, the edge texels past them.
    Picture target(8, 1);
    // Only the first two of the three texels are asked for, four pixels each. Pixel 7 samples at
    // 7.5 / 4 - 0.5 = 1.375; it must hold at 110, since letting in the third texel would give
    // about 147.
    Rasterizer(target.surface()).blit(texels.texels(true), {0, 0, 2, 1}, {0, 0, 8, 1}, false, false, Color4B::WHITE,
                                      PixelBlend::REPLACE);
    EXPECT_EQ(target.red(0, 0), 10);
    EXPECT_EQ(target.red(1, 0), 10);
    for (int i = 2; i < 6; ++i) EXPECT_LT(target.red(i, 0), target.red(i + 1, 0));
    EXPECT_EQ(target.red(7, 0), 110);
}

TEST(RasterizerTest, TexturedTrianglesTakeTheEdgeTexelsPastTheTexture) {
    // Coordinates beyond 0..1 clamp rather than wrap or read outside the texels.
    Picture texels(2, 2, Color4B(60, 120, 180, 255));
    for (bool linear : {false, true}) {
        Picture target(16, 16);
        // Across the 16 pixels u runs from -3 to 4, so the centre of pixel 1 samples at -3 + 7 *
        // 1.5 / 16, about -2.3. The slanted side is x + y = 16: pixel (13, 1), whose centre adds
        // up to 15, is just inside.
        const PixelCorner t[3] = {{0, 0, -3, -3, Color4B::WHITE}, {16, 0, 4, -3, Color4B::WHITE}, {0, 16, -3, 4, Color4B::WHITE}};
        const TexelSource source = texels.texels(linear);
        Rasterizer(target.surface()).drawTriangle(t, &source, PixelBlend::ALPHA);
        EXPECT_EQ(target.red(1, 1), 60);
        EXPECT_EQ(target.at(13, 1)[1], 120);
        EXPECT_EQ(target.at(1, 13)[2], 180);
        EXPECT_EQ(target.red(15, 15), 0) << "outside the triangle";
    }
}

TEST(RasterizerTest, LinearSamplingFollowsTheTexelsBetweenTheirCentresAndHoldsTheEdgesPastThem) {
    // Texels rising by 20 a step across (red) and down (green), stretched four pixels a texel, slightly turned so
    // the triangles sample between rows and columns alike.
    Picture texels(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            texels.at(x, y)[0] = static_cast<std::uint8_t>(10 + 20 * x);
            texels.at(x, y)[1] = static_cast<std::uint8_t>(10 + 20 * y);
            texels.at(x, y)[3] = 255;
        }
    const TexelSource source = texels.texels(true);
    // Over the whole texture and past its edges, then only between its outer texel centres.
    for (const float span : {1.0f, 0.7f}) {
        SCOPED_TRACE(span);
        Picture target(40, 40);
        Rasterizer raster(target.surface());
        // Texture coordinates of a point: a quarter-degree turn about the centre, `span` of the texture across.
        const float turn = 0.004f;
        // The square from 4 to 36 is 32 pixels wide, hence the division by 32. The mapping is
        // linear, so the same function gives both the triangles' corners and the exact coordinates
        // expected at any pixel between them.
        auto corner = [&](float x, float y) {
            const float u = (x - 20) * std::cos(turn) - (y - 20) * std::sin(turn);
            const float v = (x - 20) * std::sin(turn) + (y - 20) * std::cos(turn);
            return PixelCorner{x, y, 0.5f + u / 32 * span, 0.5f + v / 32 * span, Color4B::WHITE};
        };
        const PixelCorner first[3] = {corner(4, 4), corner(36, 4), corner(36, 36)};
        const PixelCorner second[3] = {corner(4, 4), corner(36, 36), corner(4, 36)};
        raster.drawTriangle(first, &source, PixelBlend::REPLACE);
        raster.drawTriangle(second, &source, PixelBlend::REPLACE);
        for (int y = 4; y < 36; ++y)
            for (int x = 4; x < 36; ++x) {
                const PixelCorner at = corner(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Texel i has its centre at (i + 0.5) / 8, so u * 8 - 0.5 counts in texels from
                // the first centre; u = 0.5 gives 3.5 and red 80. The clamp to 0..7 is the holding
                // of the edge texels.
                const float s = std::clamp(at.u * 8 - 0.5f, 0.0f, 7.0f), t = std::clamp(at.v * 8 - 0.5f, 0.0f, 7.0f);
                // A tolerance of 2 is a tenth of a texel's step. A pixel left undrawn would be 0
                // and fail, as the lowest expected value is 10.
                ASSERT_NEAR(target.red(x, y), 10 + 20 * s, 2) << "pixel " << x << "," << y;
                ASSERT_NEAR(target.at(x, y)[1], 10 + 20 * t, 2) << "pixel " << x << "," << y;
            }
    }
}

TEST(RasterizerTest, StretchedOrTurnedPicturesGrowNoDarkFringeWhereTheyTurnClear) {
    // Opaque white columns between clear black ones, stretched six times over light grey: between a white texel
    // and a clear one only white may blend in, never the clear texel's black.
    Picture texels(4, 4, Color4B(0, 0, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x : {1, 2}) {
            std::uint8_t* p = texels.at(x, y);
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    const TexelSource source = texels.texels(true);
    const Color4B grey(200, 200, 200, 255);
    Picture upright(40, 40, grey), turned(40, 40, grey);
    Rasterizer(upright.surface()).blit(source, {0, 0, 4, 4}, {8, 8, 24, 24}, false, false, Color4B::WHITE, PixelBlend::ALPHA);
    // Half the side, 12, is folded into the cosine and sine, so corner() yields a square of 24
    // pixels turned by half a radian about (20, 20).
    const float c = std::cos(0.5f) * 12, sn = std::sin(0.5f) * 12;
    auto corner = [&](float u, float v) {
        const float x = (u - 0.5f) * 2, y = (v - 0.5f) * 2;
        return PixelCorner{20 + x * c - y * sn, 20 + x * sn + y * c, u, v, Color4B::WHITE};
    };
    const PixelCorner a[3] = {corner(0, 0), corner(1, 0), corner(1, 1)}, b[3] = {corner(0, 0), corner(1, 1), corner(0, 1)};
    Rasterizer raster(turned.surface());
    raster.drawTriangle(a, &source, PixelBlend::ALPHA);
    raster.drawTriangle(b, &source, PixelBlend::ALPHA);
    for (const Picture* picture : {&upright, &turned}) {
        int white = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // White over grey 200 can only brighten. Halfway to a clear texel, white at alpha
                // 128 gives 228, whereas a colour averaged with the clear texel's black would give
                // about 164.
                ASSERT_GE(picture->red(x, y), 200) << (picture == &upright ? "upright" : "turned") << " pixel " << x << "," << y;
                white += picture->red(x, y) == 255;
            }
        // Full white lies between the centres of the two white columns, about 6 by 24 = 144
        // pixels. Without this check a picture left all grey would pass.
        EXPECT_GT(white, 100) << "the white columns show";
    }
}

TEST(RasterizerTest, AFanOfOneColourBlendsEachPixelOnceAndAConcaveOneStillDrawsItsTriangles) {
    Picture convex(24, 24), concave(24, 24), byTriangles(24, 24);
    const PixelMapping mapping = PixelMapping::identity(24, 24);
    const Color4B half(255, 255, 255, 128);
    // An octagon as a fan around its first corner.
    std::vector<Vertex> octagon;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        octagon.push_back({{12 + 9 * std::cos(a), 12 + 9 * std::sin(a)}, {0, 0}, half});
    }
    std::vector<int> fan;
    // Eight corners give six triangles, all starting at corner 0.
    for (int k = 1; k + 1 < 8; ++k) fan.insert(fan.end(), {0, k, k + 1});
    PixelCanvas(convex.surface(), mapping).drawTriangles(nullptr, octagon.data(), octagon.size(), fan.data(), fan.size(),
                                                        BlendFunc::ALPHA_NON_PREMULTIPLIED);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const int r = convex.red(x, y);
            // One draw over black leaves 128; a second on the same pixel would make it 192.
            ASSERT_TRUE(r == 0 || r == over(255, 128, 0)) << "pixel " << x << "," << y << " drawn more than once: " << r;
        }
    // An empty picture would pass the loop above, so the middle has to be painted.
    EXPECT_EQ(convex.red(12, 12), over(255, 128, 0));

    // An arrow head: concave at its second corner. Its fan covers the same pixels as its triangles one by one.
    const std::vector<Vertex> arrow = {{{2, 2}, {0, 0}, half}, {{12, 8}, {0, 0}, half}, {{22, 2}, {0, 0}, half}, {{12, 22}, {0, 0}, half}};
    // The fan starts at the concave corner (12, 8), so its two triangles meet along the line up to
    // (12, 22) without overlapping. Filling the outline as if it were convex would paint the notch
    // too.
    const int arrowFan[6] = {1, 2, 3, 1, 3, 0};
    PixelCanvas(concave.surface(), mapping).drawTriangles(nullptr, arrow.data(), arrow.size(), arrowFan, 6,
                                                         BlendFunc::ALPHA_NON_PREMULTIPLIED);
    PixelCanvas separate(byTriangles.surface(), mapping);
    separate.drawTriangles(nullptr, arrow.data(), arrow.size(), arrowFan, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    separate.drawTriangles(nullptr, arrow.data(), arrow.size(), arrowFan + 3, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(concave.bytes, byTriangles.bytes);
    // Heights run up while picture rows run down, so height 6 is row 24 - 1 - 6 = 17. Its centre
    // at 6.5 lies below the notch's tip at 8.
    EXPECT_EQ(concave.red(12, 24 - 1 - 6), 0) << "the notch stays empty";
}

}  // namespace
