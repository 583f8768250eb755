#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/media/Texture.h"
#include "platform/scene/Scene.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/platform/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;

namespace {

// A textured rectangle given by its corners on screen (design units, y up) and the texture corner each one
// samples. As one call of two triangles the canvas may blit it; split into two calls of one triangle each it
// can only go through the triangle rasteriser: the reference picture.
class CornerQuad : public Node {
public:
    static CornerQuad* create(Texture* texture, const Rect& rect, const std::array<Vec2, 4>& uv, bool split) {
        auto* node = createAndInit<CornerQuad>();
        node->texture = texture;
        node->rect = rect;
        node->uv = uv;
        node->split = split;
        return node;
    }
    void draw(Canvas& canvas, const AffineTransform& transform) override {
        const Color4B c = colour;
        // Bottom-left, bottom-right, top-right, top-left.
        const Vertex v[4] = {{transform.apply(Vec2(rect.getMinX(), rect.getMinY())), uv[0], c},
                             {transform.apply(Vec2(rect.getMaxX(), rect.getMinY())), uv[1], c},
                             {transform.apply(Vec2(rect.getMaxX(), rect.getMaxY())), uv[2], c},
                             {transform.apply(Vec2(rect.getMinX(), rect.getMaxY())), uv[3], c}};
        static constexpr int both[6] = {0, 1, 2, 0, 2, 3};
        if (!split) {
            canvas.drawTriangles(texture, v, 4, both, 6, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            return;
        }
        canvas.drawTriangles(texture, v, 4, both, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        canvas.drawTriangles(texture, v, 4, both + 3, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
    Texture* texture = nullptr;
    Rect rect;
    std::array<Vec2, 4> uv;
    bool split = false;
    Color4B colour = Color4B::WHITE;
};

// The texture's corners in the order CornerQuad takes them (texture y down: v 1 is the bottom row).
constexpr Vec2 kBL{0, 1}, kBR{1, 1}, kTR{1, 0}, kTL{0, 0};
struct Orientation {
    const char* name;
    std::array<Vec2, 4> uv;
};
const Orientation kOrientations[] = {
    {"upright", {kBL, kBR, kTR, kTL}},          {"flipped across", {kBR, kBL, kTL, kTR}},
    {"flipped upside down", {kTL, kTR, kBR, kBL}}, {"half turn", {kTR, kTL, kBL, kBR}},
    {"quarter turn right", {kBR, kTR, kTL, kBL}}, {"quarter turn left", {kTL, kBL, kBR, kTR}},
    {"quarter turn, flipped", {kTR, kBR, kBL, kTL}}, {"three quarters, flipped", {kBL, kTL, kTR, kBR}},
};

// 4 x 4 texels, each its own colour, so a turned, flipped or shifted picture shows.
Image* distinctTexels() {
    return mediatest::paintedImage(4, 4, [](int x, int y) {
        return Color4B(static_cast<unsigned char>(40 + x * 60), static_cast<unsigned char>(40 + y * 60),
                       static_cast<unsigned char>(200 - x * 30 - y * 20), 255);
    });
}

// The picture an exact renderer draws with nearest sampling: each pixel whose centre lies inside the rectangle
// shows the texel its centre maps to (one design unit per pixel, as RenderTest's view has it).
Rgba expectedPixel(const Image* texels, const Rect& rect, const std::array<Vec2, 4>& uv, int x, int yFromBottom,
                   const Rgba& background) {
    const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(yFromBottom) + 0.5f;
    if (cx < rect.getMinX() || cx >= rect.getMaxX() || cy < rect.getMinY() || cy >= rect.getMaxY()) return background;
    const float s = (cx - rect.getMinX()) / rect.size.width, t = (cy - rect.getMinY()) / rect.size.height;
    const Vec2 at = uv[0] + (uv[1] - uv[0]) * s + (uv[3] - uv[0]) * t;
    const int tx = std::clamp(static_cast<int>(at.x * static_cast<float>(texels->getWidth())), 0, texels->getWidth() - 1);
    const int ty = std::clamp(static_cast<int>(at.y * static_cast<float>(texels->getHeight())), 0, texels->getHeight() - 1);
    return pixelAt(texels, tx, texels->getHeight() - 1 - ty);
}

struct Difference {
    int pixels = 0;   // beyond the tolerance
    int largest = 0;  // the largest channel difference
};

template <class Expected>
Difference compare(const Image* picture, Expected expected, int tolerance) {
    Difference d;
    for (int y = 0; y < picture->getHeight(); ++y) {
        for (int x = 0; x < picture->getWidth(); ++x) {
            const Rgba p = pixelAt(picture, x, y), q = expected(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.largest = std::max(d.largest, most);
            d.pixels += most > tolerance;
        }
    }
    return d;
}

constexpr Rgba kGrey{90, 90, 90, 255};

class BlitTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        texels = distinctTexels();
        texels->retain();
        texture = Texture::create(texels);
    }
    void TearDown() override {
        texels->release();
        RenderTest::TearDown();
    }
    // The picture of one quad over a grey background, as one call (blitted) or as two (rasterised).
    RefPtr<Image> draw(const Rect& rect, const std::array<Vec2, 4>& uv, bool split) {
        return draw(rect, uv, split, Color4B::WHITE, texture.get());
    }
    RefPtr<Image> draw(const Rect& rect, const std::array<Vec2, 4>& uv, bool split, const Color4B& colour,
                       Texture* drawn) {
        scene->removeAllChildren();
        scene->addChild(FlatNode::create(Rect(0, 0, kWidth, kHeight), Color3B(90, 90, 90)));
        CornerQuad* quad = CornerQuad::create(drawn, rect, uv, split);
        quad->colour = colour;
        scene->addChild(quad);
        return frame();
    }
    static std::string describe(const Orientation& o, const Rect& rect) {
        return std::string(o.name) + " at (" + std::to_string(rect.origin.x) + ", " + std::to_string(rect.origin.y) +
               ") " + std::to_string(rect.size.width) + "x" + std::to_string(rect.size.height);
    }

    Image* texels = nullptr;
    RefPtr<Texture> texture;
};

TEST_F(BlitTest, EveryRightAngleTurnAndFlipLandsOnThePixelsItCovers) {
    texture->setAliasTexParameters();
    for (const Orientation& o : kOrientations) {
        for (const Rect& rect : {Rect(8, 8, 16, 16), Rect(5, 3, 4, 4), Rect(10.25f, 6.75f, 12, 20), Rect(30.75f, 2.25f, 24, 8),
                                 Rect(-6, 20, 16, 16)}) {
            SCOPED_TRACE(describe(o, rect));
            RefPtr<Image> blitted = draw(rect, o.uv, false);
            const Difference d = compare(blitted.get(), [&](int x, int y) { return expectedPixel(texels, rect, o.uv, x, y, kGrey); }, 0);
            EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
        }
    }
}

TEST_F(BlitTest, StretchesKeptAcrossFramesShowTheSamePixels) {
    // A picture drawn at another size two frames in a row is stretched once and kept; the kept stretch must show
    // the very pixels stretching at every draw did, with either filter.
    for (bool linear : {false, true}) {
        if (linear) texture->setAntiAliasTexParameters();
        else texture->setAliasTexParameters();
        for (const Orientation& o : kOrientations) {
            for (const Rect& rect : {Rect(8, 8, 16, 12), Rect(10.25f, 6.75f, 12, 20), Rect(-6, 20, 24, 16)}) {
                SCOPED_TRACE(describe(o, rect) + (linear ? " linear" : " nearest"));
                RefPtr<Image> first = draw(rect, o.uv, false);
                for (int later = 0; later < 2; ++later) {
                    RefPtr<Image> kept = frame();
                    const Difference d = compare(kept.get(), [&](int x, int y) { return pixelAt(first, x, y); }, 0);
                    EXPECT_EQ(d.pixels, 0) << "frame " << later + 2 << ", largest difference " << d.largest;
                    if (linear) continue;
                    const Difference exact = compare(kept.get(), [&](int x, int y) { return expectedPixel(texels, rect, o.uv, x, y, kGrey); }, 0);
                    EXPECT_EQ(exact.pixels, 0) << "frame " << later + 2 << ", largest difference " << exact.largest;
                }
            }
        }
    }
}

TEST_F(BlitTest, LinearSamplingKeepsTheOrientationAndTheEdges) {
    texture->setAntiAliasTexParameters();
    // Four pixels a texel. SDL's linear stretch blends neighbours in by up to about 40 %: well under the 60
    // between neighbouring texels, which a wrong turn, flip or edge would show in full.
    const Rect rect(8, 4, 16, 16);
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(describe(o, rect));
        RefPtr<Image> blitted = draw(rect, o.uv, false);
        const Difference d = compare(blitted.get(), [&](int x, int y) { return expectedPixel(texels, rect, o.uv, x, y, kGrey); }, 30);
        EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    }
}

TEST_F(BlitTest, TintAndOpacityBlendAsTheTrianglesDo) {
    // A texture of one colour: the rasteriser's sampling cannot differ, only the colour arithmetic could.
    RefPtr<Texture> flat(Texture::create(mediatest::flatImage(4, 4, Color4B(200, 220, 240, 200))));
    for (const Color4B& colour : {Color4B(255, 128, 0, 255), Color4B(255, 255, 255, 128), Color4B(30, 200, 90, 60)}) {
        for (const Rect& rect : {Rect(8, 8, 16, 16), Rect(2.25f, 3.75f, 30, 9)}) {
            SCOPED_TRACE(describe(kOrientations[0], rect) + " tinted " + std::to_string(colour.r) + "," +
                         std::to_string(colour.g) + "," + std::to_string(colour.b) + "," + std::to_string(colour.a));
            RefPtr<Image> blitted = draw(rect, kOrientations[0].uv, false, colour, flat.get());
            RefPtr<Image> rasterised = draw(rect, kOrientations[0].uv, true, colour, flat.get());
            const Difference d = compare(blitted.get(), [&](int x, int y) { return pixelAt(rasterised, x, y); }, 2);
            EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
        }
    }
    // A flat fill without a texture, whole and half-pixel edges.
    for (const Rect& rect : {Rect(8, 8, 16, 16), Rect(2.25f, 3.75f, 30, 9), Rect(10.5f, 6.5f, 12, 20)}) {
        SCOPED_TRACE(describe(kOrientations[0], rect) + " filled");
        const Color4B colour(250, 40, 10, 150);
        RefPtr<Image> blitted = draw(rect, kOrientations[0].uv, false, colour, nullptr);
        RefPtr<Image> rasterised = draw(rect, kOrientations[0].uv, true, colour, nullptr);
        const Difference d = compare(blitted.get(), [&](int x, int y) { return pixelAt(rasterised, x, y); }, 2);
        EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    }
}

TEST_F(BlitTest, NothingIsDrawnOrReadForATransparentOrOffScreenPicture) {
    RefPtr<Texture> unseen(Texture::create(mediatest::flatImage(4, 4, Color4B::RED)));
    for (const Rect& rect : {Rect(8, 8, 16, 16), Rect(kWidth + 2, 4, 8, 8), Rect(-20, -20, 10, 10)}) {
        const Color4B colour = rect.origin.x == 8 ? Color4B(255, 255, 255, 0) : Color4B::WHITE;
        RefPtr<Image> picture = draw(rect, kOrientations[0].uv, false, colour, unseen.get());
        EXPECT_EQ(compare(picture.get(), [](int, int) { return kGrey; }, 0).pixels, 0);
        EXPECT_FALSE(unseen->rendererData) << "nothing is read of a picture nobody sees";
    }
    // A texture that does show is read.
    draw(Rect(8, 8, 16, 16), kOrientations[0].uv, false, Color4B::WHITE, unseen.get());
    EXPECT_TRUE(unseen->rendererData);
}

}  // namespace
