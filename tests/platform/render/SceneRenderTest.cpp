#include <gtest/gtest.h>

#include "platform/media/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Rgba kGrey{40, 40, 40, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Pixels inside `box` (design units, one per pixel) that are close to `colour`, and those outside it.
struct Count {
    int inside = 0, outside = 0;
};
Count countNear(const RefPtr<Image>& pixels, const Rect& box, const Rgba& colour, int tolerance) {
    Count count;
    for (int y = 0; y < pixels->getHeight(); ++y) {
        for (int x = 0; x < pixels->getWidth(); ++x) {
            if (!near(pixelAt(pixels, x, y), colour, tolerance)) continue;
            const bool in = box.containsPoint(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            ++(in ? count.inside : count.outside);
        }
    }
    return count;
}

// The kinds of node the game shows, drawn together: a coloured layer, flat triangles, a sprite, a label and a
// render texture shown as a node.
TEST_F(RenderTest, ASmallSceneOfEveryKindOfNode) {
    scene->addChild(LayerColor::create(Color4B(40, 40, 40, 255), kWidth, kHeight));
    scene->addChild(FlatNode::create(Rect(2, 2, 12, 12), Color3B::GREEN, FlatNode::Shape::TRIANGLE));

    Sprite* sprite = Sprite::createWithTexture(Texture::create(mediatest::flatImage(6, 6, Color4B::BLUE)));
    sprite->setPosition(22, 8);  // anchor in the middle: covers 19..25 x 5..11
    scene->addChild(sprite);

    testsupport::LogCapture log;  // the font comes from the system: one line says so
    Label* label = Label::createWithTTF("HH", "DejaVuSans.ttf", 14);
    ASSERT_TRUE(label);
    label->setColor(Color3B::RED);  // tints the white text
    label->setPosition(46, 16);
    scene->addChild(label);

    RenderTexture* painted = RenderTexture::create(6, 6);
    painted->beginWithClear(0, 1, 0, 1);
    painted->end();
    painted->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    painted->setPosition(2, 22);
    scene->addChild(painted);

    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 4, 4), kGreen));
    EXPECT_TRUE(near(pixelAt(pixels, 12, 12), kGrey));  // the triangle's empty half
    EXPECT_TRUE(near(pixelAt(pixels, 22, 8), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 19, 5), kBlue));
    EXPECT_TRUE(near(pixelAt(pixels, 18, 8), kGrey));
    EXPECT_TRUE(near(pixelAt(pixels, 4, 24), kGreen));
    EXPECT_TRUE(near(pixelAt(pixels, 9, 24), kGrey));
    EXPECT_TRUE(near(pixelAt(pixels, 32, 28), kGrey));

    // The label's strokes are red inside its box and nowhere else.
    const Rect box = label->getBoundingBox();
    ASSERT_GT(box.size.width, 8);
    const Count red = countNear(pixels, box, kRed, 60);
    EXPECT_GT(red.inside, 10);
    EXPECT_EQ(red.outside, 0);
}

TEST_F(RenderTest, ALayerColourOpacityBlendsOverWhatIsBehind) {
    scene->addChild(LayerColor::create(Color4B::BLUE, kWidth, kHeight));
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 128), 16, 16));
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 8, 8), Rgba{128, 0, 127, 255}));
    EXPECT_TRUE(near(pixelAt(pixels, 20, 8), kBlue));
}

}  // namespace
