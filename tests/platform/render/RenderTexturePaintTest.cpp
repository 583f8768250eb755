/*
 * Paints nodes into a RenderTexture through the attached renderer and checks the pixels, both read
 * back directly and after a save to disk. The fixture attaches the renderer before a test body
 * starts, which puts the painter in place. A test then opens the target, visits nodes and ends it
 * before reading any texel.
 */
#include <gtest/gtest.h>

#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/render/RenderTexturePainter.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Column x, y rows up from the bottom, as in the screen tests.
Rgba texel(RenderTexture* target, int x, int yFromBottom) { return pixelAt(target->newImage(), x, yFromBottom); }

TEST_F(RenderTest, AttachingARendererMakesRenderTexturesDrawForReal) {
    EXPECT_TRUE(RenderTexture::hasPainter());
    RenderTexture* target = RenderTexture::create(40, 30);
    ASSERT_TRUE(target);
    target->beginWithClear(0, 0, 1, 1);
    target->visit(FlatNode::create(Rect(5, 5, 10, 10), Color3B::RED));
    target->end();
    EXPECT_TRUE(near(texel(target, 8, 8), kRed));
    EXPECT_TRUE(near(texel(target, 20, 8), kBlue));
    EXPECT_TRUE(near(texel(target, 8, 20), kBlue));
    EXPECT_EQ(texel(target, 8, 8).a, 255);

    // begin() keeps what is there; the game draws its scene layer moved by (-x, -y) to take a window of it.
    target->begin();
    // The child's position adds to the layer's: 120 - 100 = 20 and 65 - 50 = 15, so the green
    // square fills x 20..30, y 15..25 of the target and holds texel (24, 19).
    Node* layer = Node::create();
    layer->setPosition(-100, -50);
    layer->addChild(FlatNode::create(Rect(120, 65, 10, 10), Color3B::GREEN));
    target->visit(layer);
    target->end();
    EXPECT_TRUE(near(texel(target, 8, 8), kRed));
    EXPECT_TRUE(near(texel(target, 24, 19), kGreen));

    renderer->detachFromDirector();
    EXPECT_FALSE(RenderTexture::hasPainter());
}

TEST_F(RenderTest, RenderTexturesTakeSpritesAndTransparencyAndSaveWhatWasDrawn) {
    testsupport::TempDir dir;
    FileUtils::getInstance().setWritablePath(dir.path());
    RenderTexture* target = RenderTexture::create(16, 16);
    target->beginWithClear(0, 0, 0, 0);
    // Anchored bottom-left at the origin, the 4x4 sprite covers texels 0..3 both ways: (2, 2) is
    // painted, (10, 10) is not.
    Sprite* sprite = Sprite::createWithTexture(Texture::create(mediatest::flatImage(4, 4, Color4B::GREEN)));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    target->visit(sprite);
    target->end();
    EXPECT_TRUE(near(texel(target, 2, 2), kGreen));
    EXPECT_EQ(texel(target, 2, 2).a, 255);
    EXPECT_EQ(texel(target, 10, 10).a, 0);  // untouched stays clear

    ASSERT_TRUE(target->saveToFile("crop.png"));
    RefPtr<Image> saved(Image::create());
    ASSERT_TRUE(saved->initWithImageFullPath(dir.path() + "/crop.png"));
    EXPECT_EQ(pixelAt(saved, 2, 2), kGreen);
    EXPECT_EQ(pixelAt(saved, 10, 10).a, 0);
    // FileUtils is shared by the whole process, so the temporary path set above must not stay for
    // later tests.
    FileUtils::resetInstance();
}

}  // namespace
