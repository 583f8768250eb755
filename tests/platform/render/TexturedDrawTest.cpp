/*
 * Renders small sprites built in code and checks single pixels of the frame read back. Each test
 * makes textures of known colours, places sprites over known rectangles of the shared scene, calls
 * frame() and compares chosen pixels. The probes lie inside or outside a shape rather than on its
 * border, so edge rounding does not decide a result. Several tests draw more than one frame,
 * because a change of filter, pixels or ownership has to show in the next one.
 */
#include <gtest/gtest.h>

#include "platform/media/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/platform/render/RenderTestSupport.h"

using namespace engine;
using namespace rendertest;
using mediatest::flatImage;
using mediatest::paintedImage;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// 2x2: red top-left, green top-right, blue bottom-left, white bottom-right (rows top to bottom, as stored).
Texture* quadrants() {
    // Row-major lookup: (1, 0) gives index 1, green, and (0, 1) gives index 2, blue.
    return Texture::create(paintedImage(2, 2, [](int x, int y) {
        static constexpr Color4B colours[4] = {Color4B::RED, Color4B::GREEN, Color4B::BLUE, Color4B::WHITE};
        return colours[y * 2 + x];
    }));
}

// A sprite of the texture filling (x, y, w, h) in design units.
Sprite* spriteOver(Texture* texture, const Rect& rect) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    // With the anchor at the bottom left, the position is the rectangle's own origin and scaling
    // grows the sprite up and to the right from it.
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setPosition(rect.origin);
    // The scale is worked out from the texture's pixel size: a 2-pixel texture over a width of 16
    // gets a scale of 8.
    sprite->setScale(rect.size.width / static_cast<float>(texture->getPixelsWide()),
                     rect.size.height / static_cast<float>(texture->getPixelsHigh()));
    return sprite;
}

TEST_F(RenderTest, SpritesShowTheirTextureTheRightWayUp) {
    Texture* texture = quadrants();
    texture->setAliasTexParameters();
    // Each texel covers 8x8 units. Stored row 0 has to land in the upper half, y 16 to 24, because
    // the probes below count y upwards.
    scene->addChild(spriteOver(texture, Rect(8, 8, 16, 16)));
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 10, 22), kRed));    // top-left of the sprite (high y)
    EXPECT_TRUE(near(pixelAt(pixels, 21, 22), kGreen));  // top-right
    EXPECT_TRUE(near(pixelAt(pixels, 10, 10), kBlue));   // bottom-left
    EXPECT_TRUE(near(pixelAt(pixels, 21, 10), kWhite));  // bottom-right
    EXPECT_TRUE(near(pixelAt(pixels, 30, 16), kBlack));  // outside
    EXPECT_TRUE(near(pixelAt(pixels, 16, 4), kBlack));
}

TEST_F(RenderTest, RotatedSpritesTakeTheTriangleRoute) {
    Texture* texture = Texture::create(flatImage(8, 8, Color4B::GREEN));
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(32, 16);  // anchor in the middle
    // The 8x8 texture becomes a 16x16 square around (32, 16), so its half diagonal is 8 * 1.414,
    // about 11.3.
    sprite->setScale(2);
    sprite->setRotation(45);
    scene->addChild(sprite);
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 32, 16), kGreen));
    // Unrotated, the square would end at y 24, so green at y 26 shows that the rotation was
    // applied.
    EXPECT_TRUE(near(pixelAt(pixels, 32, 26), kGreen));  // a corner now points up: 11.3 units above the centre
    EXPECT_TRUE(near(pixelAt(pixels, 41, 25), kBlack));  // where the unrotated corner was
}

TEST_F(RenderTest, SpriteColourAndOpacityTintTheTexture) {
    // A blue background makes both the blending and the see-through texels visible.
    scene->addChild(FlatNode::create(Rect(0, 0, kWidth, kHeight), Color3B(0, 0, 255)));
    Texture* texture = Texture::create(flatImage(4, 4, Color4B::WHITE));
    Sprite* tinted = spriteOver(texture, Rect(0, 0, 8, 8));
    // White texels multiplied by the sprite's colour give that colour itself.
    tinted->setColor(Color3B(255, 128, 0));
    Sprite* faded = spriteOver(texture, Rect(10, 0, 8, 8));
    faded->setOpacity(128);
    scene->addChild(tinted);
    scene->addChild(faded);
    // Transparent texels let the background through whatever the sprite's opacity.
    Texture* holey = Texture::create(flatImage(4, 4, Color4B(255, 0, 0, 0)));
    scene->addChild(spriteOver(holey, Rect(20, 0, 8, 8)));
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 4, 4), Rgba{255, 128, 0, 255}));
    // White at 128/255 over blue: red and green come to about 128, while blue is 255 in both
    // layers and stays there.
    EXPECT_TRUE(near(pixelAt(pixels, 14, 4), Rgba{128, 128, 255, 255}));
    EXPECT_TRUE(near(pixelAt(pixels, 24, 4), kBlue));
}

TEST_F(RenderTest, NearestAndLinearSamplingDiffer) {
    // Red | blue, stretched across 16 pixels: nearest keeps a hard edge in the middle, linear blends it.
    Texture* texture = Texture::create(paintedImage(2, 1, [](int x, int) { return x == 0 ? Color4B::RED : Color4B::BLUE; }));
    // Each texel spans 8 pixels, with the texel centres at x 4 and 12 and the edge between them at
    // x 8.
    scene->addChild(spriteOver(texture, Rect(0, 0, 16, 8)));

    // The filter is changed after the sprite joined the scene, so the renderer has to follow the
    // texture's current setting at each frame.
    texture->setAliasTexParameters();
    RefPtr<Image> nearest = frame();
    EXPECT_TRUE(near(pixelAt(nearest, 6, 4), kRed, 0));
    EXPECT_TRUE(near(pixelAt(nearest, 9, 4), kBlue, 0));

    texture->setAntiAliasTexParameters();
    RefPtr<Image> linear = frame();
    const Rgba left = pixelAt(linear, 6, 4), right = pixelAt(linear, 9, 4);
    // Pixel 6 has its centre at 6.5, which is 2.5 of the 8 units towards the blue texel: about 31%
    // blue, or 80, well above the limit of 20. Pixel 9 mirrors this for red.
    EXPECT_GT(left.b, 20) << left;
    EXPECT_GT(left.r, right.r);
    EXPECT_GT(right.r, 20) << right;
}

TEST_F(RenderTest, NewTexturePixelsShowFromTheNextFrame) {
    Texture* texture = Texture::create(flatImage(4, 4, Color4B::RED));
    Sprite* sprite = spriteOver(texture, Rect(0, 0, 8, 8));
    scene->addChild(sprite);
    EXPECT_TRUE(near(pixelAt(frame(), 4, 4), kRed));
    // The first frame has already drawn the red pixels, so a copy kept by the renderer must be
    // refreshed.
    texture->updateWithImage(flatImage(4, 4, Color4B::GREEN));
    EXPECT_TRUE(near(pixelAt(frame(), 4, 4), kGreen));
    // Another size.
    texture->updateWithImage(flatImage(2, 2, Color4B::BLUE));
    // The sprite still has the rectangle and scale meant for 4x4 pixels. With a 2x2 rectangle and
    // a scale of 4 it covers the same 8x8 units again.
    sprite->setTextureRect(Rect(0, 0, 2, 2));
    sprite->setScale(4);
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 4, 4), kBlue));
    // The far corner shows that the smaller texture fills the whole area.
    EXPECT_TRUE(near(pixelAt(pixels, 7, 7), kBlue));
}

TEST_F(RenderTest, TexturesOutliveOrPredeceaseTheRenderersThatDrewThem) {
    // The test holds its own references, which lets it choose when it gives up each texture.
    RefPtr<Texture> kept(Texture::create(flatImage(4, 4, Color4B::GREEN)));
    RefPtr<Texture> dropped(Texture::create(flatImage(4, 4, Color4B::RED)));
    scene->addChild(spriteOver(kept.get(), Rect(0, 0, 8, 8)));
    Sprite* doomed = spriteOver(dropped.get(), Rect(10, 0, 8, 8));
    scene->addChild(doomed);

    // A second renderer draws the same textures.
    std::unique_ptr<Renderer> second = Renderer::createOffscreen(kWidth, kHeight);
    ASSERT_TRUE(second);
    second->renderScene(scene);
    RefPtr<Image> secondPixels(second->readPixels());
    EXPECT_TRUE(near(pixelAt(secondPixels, 4, 4), kGreen));
    RefPtr<Image> pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 4, 4), kGreen));
    EXPECT_TRUE(near(pixelAt(pixels, 14, 4), kRed));

    // A texture freed while its renderers live, and renderers gone before the textures they drew.
    doomed->removeFromParent();
    dropped.reset();
    // The second renderer goes while the green texture is still in use; the first one must go on
    // drawing it correctly.
    second.reset();
    pixels = frame();
    EXPECT_TRUE(near(pixelAt(pixels, 4, 4), kGreen));
    EXPECT_TRUE(near(pixelAt(pixels, 14, 4), kBlack));
    // Here the renderer goes before the texture it drew. Nothing is asserted afterwards: the test
    // passes if the teardown completes.
    renderer.reset();
    kept.reset();
}

}  // namespace
