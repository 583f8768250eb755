#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/media/Image.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/View.h"
#include "platform/scene/Node.h"
#include "tests/platform/EngineFixture.h"

namespace rendertest {

using namespace engine;

// A node drawing its content rectangle (or a triangle over it) flat in its displayed colour and opacity.
class FlatNode : public Node {
public:
    enum class Shape { QUAD, TRIANGLE };
    static FlatNode* create(const Rect& rect, const Color3B& color, Shape shape = Shape::QUAD) {
        auto* node = createAndInit<FlatNode>();
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        node->setColor(color);
        node->shape = shape;
        return node;
    }
    void draw(Canvas& canvas, const AffineTransform& transform) override {
        const Size& s = getContentSize();
        const Color4B c(getDisplayedColor(), getDisplayedOpacity());
        // The triangle is the lower-left half: (0,0), (w,0), (0,h).
        const Vertex v[4] = {{transform.apply(Vec2(0, 0)), {0, 1}, c},
                             {transform.apply(Vec2(s.width, 0)), {1, 1}, c},
                             {transform.apply(Vec2(s.width, s.height)), {1, 0}, c},
                             {transform.apply(Vec2(0, s.height)), {0, 0}, c}};
        static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
        static constexpr int triangle[3] = {0, 1, 3};
        if (shape == Shape::QUAD) canvas.drawTriangles(nullptr, v, 4, quad, 6, blend);
        else canvas.drawTriangles(nullptr, v, 4, triangle, 3, blend);
    }
    Shape shape = Shape::QUAD;
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

// Clips its subtree to a world rectangle, as clipping nodes do.
class ClipNode : public Node {
public:
    static ClipNode* create(const Rect& worldClip) {
        auto* node = createAndInit<ClipNode>();
        node->clip = worldClip;
        return node;
    }
    void visit(Canvas& canvas, const AffineTransform& parentTransform) override {
        canvas.pushClip(clip);
        Node::visit(canvas, parentTransform);
        canvas.popClip();
    }
    Rect clip;
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// The pixel covering design point (x + 0.5, y + 0.5) at one pixel per unit: column x, y rows up from the bottom.
inline Rgba pixelAt(const Image* image, int x, int yFromBottom) {
    const int row = image->getHeight() - 1 - yFromBottom;
    const std::uint8_t* p = image->getData() + (static_cast<size_t>(row) * image->getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}
inline Rgba pixelAt(const RefPtr<Image>& image, int x, int yFromBottom) { return pixelAt(image.get(), x, yFromBottom); }

// Colour channels within `tolerance` (SDL's software blending rounds); alpha not compared.
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not near " << expected;
}

// The engine with a small view (one design unit per pixel) and an offscreen renderer attached.
class RenderTest : public engine::testing::EngineTest {
protected:
    static constexpr int kWidth = 64, kHeight = 32;

    void SetUp() override {
        EngineTest::SetUp();
        View* view = View::createWithRect("render test", Rect(0, 0, kWidth, kHeight));
        view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::EXACT_FIT);
        director->setView(view);
        renderer = Renderer::createOffscreen(kWidth, kHeight);
        ASSERT_TRUE(renderer);
        renderer->attachToDirector();
    }
    void TearDown() override {
        renderer.reset();
        EngineTest::TearDown();
    }
    // One frame drawn by the director; the pixels it left.
    RefPtr<Image> frame() {
        director->step(kFrame);
        RefPtr<Image> pixels(renderer->readPixels());
        EXPECT_TRUE(pixels);
        return pixels;
    }

    std::unique_ptr<Renderer> renderer;
};

}  // namespace rendertest
