#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(RenderTest, FlatShapesLandWhereTheirDesignCoordinatesSayWithYUp) {
    scene->addChild(FlatNode::create(Rect(0, 0, kWidth, kHeight), Color3B(0, 0, 255)));  // background
    scene->addChild(FlatNode::create(Rect(4, 2, 10, 6), Color3B::RED));                   // bottom-left
    scene->addChild(FlatNode::create(Rect(40, 20, 20, 10), Color3B::GREEN, FlatNode::Shape::TRIANGLE));
    RefPtr<Image> pixels = frame();
    ASSERT_EQ(pixels->getWidth(), kWidth);
    ASSERT_EQ(pixels->getHeight(), kHeight);

    EXPECT_TRUE(near(pixelAt(pixels, 8, 4), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 4, 2), kRed));    // first pixel of the quad
    EXPECT_TRUE(near(pixelAt(pixels, 13, 7), kRed));   // last pixel of the quad
    EXPECT_TRUE(near(pixelAt(pixels, 14, 4), kBlue));  // just right of it
    EXPECT_TRUE(near(pixelAt(pixels, 8, 8), kBlue));   // just above it
    // y up in design, row 0 at the top of the image: the quad near the bottom is in rows 24..29.
    auto red = [&](int row) { return pixels->getData()[(static_cast<size_t>(row) * kWidth + 8) * 4]; };
    EXPECT_EQ(red(27), 255);
    EXPECT_EQ(red(4), 0);

    // The triangle's lower-left half is drawn, its upper-right half is not.
    EXPECT_TRUE(near(pixelAt(pixels, 42, 21), kGreen));
    EXPECT_TRUE(near(pixelAt(pixels, 57, 28), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 30, 16), kBlue));
}

TEST_F(RenderTest, OpacityAndBlendModesMixWithWhatIsThere) {
    scene->addChild(FlatNode::create(Rect(0, 0, kWidth, kHeight), Color3B(0, 0, 255)));
    struct Case {
        const char* name;
        BlendFunc blend;
        std::uint8_t opacity;
        Rgba expected;
    };
    const Case cases[] = {
        {"alpha, half", BlendFunc::ALPHA_NON_PREMULTIPLIED, 128, {128, 0, 127, 255}},
        {"alpha, opaque", BlendFunc::ALPHA_NON_PREMULTIPLIED, 255, kRed},
        {"alpha, clear", BlendFunc::ALPHA_NON_PREMULTIPLIED, 0, kBlue},
        {"premultiplied as alpha", BlendFunc::ALPHA_PREMULTIPLIED, 128, {128, 0, 127, 255}},
        {"additive, half", BlendFunc::ADDITIVE, 128, {128, 0, 255, 255}},
        {"no blending copies", BlendFunc::DISABLE, 128, kRed},
    };
    int x = 0;
    for (const Case& c : cases) {
        FlatNode* node = FlatNode::create(Rect(static_cast<float>(x), 0, 8, 8), Color3B::RED);
        node->blend = c.blend;
        node->setOpacity(c.opacity);
        scene->addChild(node);
        x += 10;
    }
    RefPtr<Image> pixels = frame();
    x = 0;
    for (const Case& c : cases) {
        EXPECT_TRUE(near(pixelAt(pixels, x + 4, 4), c.expected)) << c.name;
        x += 10;
    }
    // Copying writes the source alpha too.
    EXPECT_NEAR(pixelAt(pixels, 54, 4).a, 128, 1);
}

TEST_F(RenderTest, OpacityCascadesToTheVertices) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    parent->addChild(FlatNode::create(Rect(0, 0, 8, 8), Color3B::WHITE));
    scene->addChild(parent);
    EXPECT_TRUE(near(pixelAt(frame(), 4, 4), Rgba{128, 128, 128, 255}));
}

TEST_F(RenderTest, ClipsCutTheirSubtreeAndNestByIntersection) {
    scene->addChild(FlatNode::create(Rect(0, 0, kWidth, kHeight), Color3B(0, 0, 255)));
    ClipNode* outer = ClipNode::create(Rect(10, 0, 30, 32));
    ClipNode* inner = ClipNode::create(Rect(0, 10, 64, 10));
    outer->addChild(FlatNode::create(Rect(0, 0, 64, 8), Color3B::RED));  // cut to x 10..40
    outer->addChild(inner);
    inner->addChild(FlatNode::create(Rect(0, 0, 64, 32), Color3B::GREEN));  // cut to x 10..40, y 10..20
    scene->addChild(outer);
    scene->addChild(FlatNode::create(Rect(50, 24, 4, 4), Color3B::RED));  // after the clips: unclipped
    RefPtr<Image> pixels = frame();

    EXPECT_TRUE(near(pixelAt(pixels, 5, 4), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 10, 4), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 39, 4), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 40, 4), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 20, 15), kGreen));
    EXPECT_TRUE(near(pixelAt(pixels, 5, 15), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 45, 15), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 20, 9), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 20, 20), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 51, 25), kRed));
}

TEST_F(RenderTest, AClipOutsideTheTargetDrawsNothing) {
    ClipNode* clip = ClipNode::create(Rect(100, 100, 10, 10));
    clip->addChild(FlatNode::create(Rect(0, 0, kWidth, kHeight), Color3B::RED));
    scene->addChild(clip);
    RefPtr<Image> pixels = frame();
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7) ASSERT_TRUE(near(pixelAt(pixels, x, y), kBlack)) << x << "," << y;
}

TEST_F(RenderTest, ViewScalesAndLetterboxesTheDesign) {
    // A 32x32 design on the 64x32 frame, SHOW_ALL: one unit per pixel, centred with 16 pixels either side.
    director->getView()->setDesignResolutionSize(32, 32, ResolutionPolicy::SHOW_ALL);
    scene->addChild(FlatNode::create(Rect(0, 0, 8, 8), Color3B::RED));
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 16, 0), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 15, 0), kBlack));
    EXPECT_TRUE(near(pixelAt(pixels, 23, 7), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 24, 7), kBlack));

    // EXACT_FIT 32x16 on 64x32: two pixels per unit.
    director->getView()->setDesignResolutionSize(32, 16, ResolutionPolicy::EXACT_FIT);
    pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 0, 0), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 15, 15), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 16, 15), kBlack));
    EXPECT_TRUE(near(pixelAt(pixels, 15, 16), kBlack));
}

TEST_F(RenderTest, EveryPixelNothingCoversShowsTheClearColourEachFrame) {
    renderer->setClearColor(Color4B(0, 0, 255, 255));
    // An opaque band across the whole width: the clear is left out under it only.
    FlatNode* band = FlatNode::create(Rect(-4, 10, kWidth + 8, 12), Color3B::RED);
    scene->addChild(band);
    scene->addChild(FlatNode::create(Rect(20, 14, 4, 4), Color3B::GREEN));
    RefPtr<Image> pixels = frame();
    for (int y : {0, 9, 22, 31}) EXPECT_TRUE(near(pixelAt(pixels, 30, y), kBlue)) << "row " << y;
    for (int y : {10, 21}) EXPECT_TRUE(near(pixelAt(pixels, 30, y), kRed)) << "row " << y;
    EXPECT_TRUE(near(pixelAt(pixels, 21, 15), kGreen));
    // A band that lets the one below show through, then nothing at all: the last frame's pixels never stay.
    band->setOpacity(128);
    EXPECT_TRUE(near(pixelAt(frame(), 30, 15), Rgba{128, 0, 127, 255}));
    scene->removeAllChildren();
    pixels = frame();
    for (int y : {0, 15, 31}) EXPECT_TRUE(near(pixelAt(pixels, 30, y), kBlue)) << "row " << y;
}

TEST_F(RenderTest, TheOffscreenTargetFollowsTheFrameSize) {
    director->getView()->setFrameSize(40, 20);
    RefPtr<Image> pixels = frame();
    EXPECT_EQ(renderer->getWidth(), 40);
    EXPECT_EQ(pixels->getWidth(), 40);
    EXPECT_EQ(pixels->getHeight(), 20);
}

TEST_F(RenderTest, InvisibleSubtreesAndADetachedRendererDrawNothing) {
    FlatNode* hidden = FlatNode::create(Rect(0, 0, 8, 8), Color3B::RED);
    hidden->setVisible(false);
    scene->addChild(hidden);
    EXPECT_TRUE(near(pixelAt(frame(), 4, 4), kBlack));

    hidden->setVisible(true);
    renderer->detachFromDirector();
    EXPECT_EQ(Renderer::getAttached(), nullptr);
    EXPECT_TRUE(near(pixelAt(frame(), 4, 4), kBlack));  // the director no longer draws into it
    renderer->attachToDirector();
    EXPECT_TRUE(near(pixelAt(frame(), 4, 4), kRed));
}

// Nodes with bugs in their drawing must not break the frame or read out of bounds.
TEST_F(RenderTest, BadTrianglesAndUnbalancedClipsAreRefusedWithALogLine) {
    testsupport::LogCapture log;
    struct BadNode : Node {
        void draw(Canvas& canvas, const AffineTransform&) override {
            const Vertex v[3] = {{{0, 0}, {}, Color4B::RED}, {{60, 0}, {}, Color4B::RED}, {{0, 30}, {}, Color4B::RED}};
            const int outside[3] = {0, 1, 3};
            canvas.drawTriangles(nullptr, v, 3, outside, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            const int negative[3] = {0, -1, 2};
            canvas.drawTriangles(nullptr, v, 3, negative, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            const int whole[3] = {0, 1, 2};
            const float nan = std::numeric_limits<float>::quiet_NaN();
            const Vertex lost[3] = {{{0, 0}, {}, Color4B::RED}, {{nan, 0}, {}, Color4B::RED}, {{0, 30}, {}, Color4B::RED}};
            canvas.drawTriangles(nullptr, lost, 3, whole, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            const Vertex far[3] = {{{0, 0}, {}, Color4B::RED}, {{1e30f, 0}, {}, Color4B::RED}, {{0, 30}, {}, Color4B::RED}};
            canvas.drawTriangles(nullptr, far, 3, whole, 3, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            canvas.popClip();                         // nothing pushed
            canvas.pushClip(Rect(0, 0, 1, 1));        // never popped
        }
    };
    auto* bad = new BadNode();
    bad->autorelease();
    scene->addChild(bad);
    scene->addChild(FlatNode::create(Rect(40, 20, 8, 8), Color3B::GREEN));
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 2, 2), kBlack));
    EXPECT_TRUE(near(pixelAt(pixels, 44, 24), kBlack));  // under the clip the bad node left pushed
    EXPECT_EQ(log.lines.size(), 6u);                     // four refused draws, the stray pop, the leaked clip
    // The leaked clip lasts to the end of that walk only: the next frame starts unclipped.
    bad->removeFromParent();
    EXPECT_TRUE(near(pixelAt(frame(), 44, 24), kGreen));
}

TEST_F(RenderTest, TrianglesWithoutIndicesTakeTheVerticesInThrees) {
    struct ListNode : Node {
        void draw(Canvas& canvas, const AffineTransform&) override {
            // Two whole triangles and a stray vertex that would close a third across the middle.
            const Vertex v[7] = {{{0, 0}, {}, Color4B::RED},   {{16, 0}, {}, Color4B::RED},  {{0, 16}, {}, Color4B::RED},
                                 {{64, 32}, {}, Color4B::RED}, {{48, 32}, {}, Color4B::RED}, {{64, 16}, {}, Color4B::RED},
                                 {{0, 32}, {}, Color4B::RED}};
            canvas.drawTriangles(nullptr, v, 7, nullptr, 0, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        }
    };
    auto* node = new ListNode();
    node->autorelease();
    scene->addChild(node);
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 3, 3), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 61, 29), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 14, 14), kBlack));
    EXPECT_TRUE(near(pixelAt(pixels, 32, 24), kBlack));
}

TEST_F(RenderTest, OneMeshKeepsTheOrderOfItsColoursAndBlendsItsTranslucentPieces) {
    // One call, as a skeleton draws: a red piece, a blue piece over part of it, then a half-transparent white
    // piece over both, then a last red piece beside them.
    struct MeshNode : Node {
        void draw(Canvas& canvas, const AffineTransform&) override {
            const Color4B red = Color4B::RED, blue = Color4B::BLUE, haze(255, 255, 255, 128);
            const Vertex v[] = {{{0, 0}, {}, red},    {{30, 0}, {}, red},    {{0, 30}, {}, red},
                                {{10, 0}, {}, blue},  {{40, 0}, {}, blue},   {{10, 30}, {}, blue},
                                {{12, 2}, {}, haze},  {{20, 2}, {}, haze},   {{12, 10}, {}, haze},
                                {{44, 0}, {}, red},   {{60, 0}, {}, red},    {{60, 16}, {}, red}};
            static constexpr int indices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
            canvas.drawTriangles(nullptr, v, 12, indices, 12, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        }
    };
    auto* node = new MeshNode();
    node->autorelease();
    scene->addChild(node);
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 3, 3), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 11, 14), kBlue));      // blue drawn over red
    EXPECT_TRUE(near(pixelAt(pixels, 13, 3), Rgba{128, 128, 255, 255}, 3));  // white haze over blue
    EXPECT_TRUE(near(pixelAt(pixels, 58, 3), kRed));
    EXPECT_TRUE(near(pixelAt(pixels, 45, 14), kBlack));     // above the last piece's slope
}

TEST(PixelMappingTest, MapsDesignRectanglesToWholePixelsRowsDown) {
    const PixelMapping identity = PixelMapping::identity(64, 32);
    EXPECT_EQ(identity.toPixelRect(Rect(4, 2, 10, 6)), (PixelRect{4, 24, 10, 6}));
    // Negative sizes and fractions: the covered pixel centres.
    EXPECT_EQ(identity.toPixelRect(Rect(14, 8, -10, -6)), (PixelRect{4, 24, 10, 6}));
    EXPECT_EQ(identity.toPixelRect(Rect(0.4f, 0.4f, 1.2f, 1.2f)), (PixelRect{0, 30, 2, 2}));
    EXPECT_EQ((PixelRect{0, 0, 10, 10}.intersection(PixelRect{20, 0, 5, 5})).empty(), true);

    View* view = View::createWithRect("mapping", Rect(0, 0, 200, 100));
    view->retain();
    view->setDesignResolutionSize(100, 100, ResolutionPolicy::SHOW_ALL);
    // The window's drawable is twice the frame: everything doubles.
    const PixelMapping mapping = PixelMapping::forView(view, 400, 200);
    EXPECT_FLOAT_EQ(mapping.scaleX, 2);
    EXPECT_FLOAT_EQ(mapping.offsetX, 100);
    const Vec2 p = mapping.toPixels(Vec2(100, 100));
    EXPECT_FLOAT_EQ(p.x, 300);
    EXPECT_FLOAT_EQ(p.y, 0);
    view->release();
    AutoreleasePool::getInstance().drain();
}

}  // namespace
