/*
 * Checks the manager's picture helpers and its small random and geometry functions. Image tests
 * write a tiny PNG, call a helper and compare the texture's raw RGBA bytes with values worked out
 * by hand. Frames are drawn through a replaceable painter, which lets a test choose the pixels
 * without a real renderer. Random functions are checked by seeding std::rand again and replaying
 * the same draws, so the order of the draws is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/SpriteEffect.h"
#include "platform/media/Image.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;
using Pixel = std::vector<int>;

namespace {

class ImageHelpersTest : public FoundationTest {
protected:
    void TearDown() override {
        // The painter is shared by all render textures and may hold a lambda that refers to a
        // finished test's locals, so it is removed here. The caches are emptied so that no picture
        // passes to the next test.
        engine::RenderTexture::setPainter(nullptr);
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        FoundationTest::TearDown();
    }

    // A 2 × 2 PNG under the root: white, a transparent colour, a half-transparent colour, black.
    void writeSample(const std::string& name) {
        writeImage(name, {255, 255, 255, 255, 10, 20, 30, 0, 100, 150, 200, 128, 0, 0, 0, 255}, 2, 2);
    }
    void writeImage(const std::string& name, const std::vector<std::uint8_t>& rgba, int width, int height) {
        engine::RefPtr<engine::Image> image(engine::Image::create());
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), width, height));
        addResource(name);
        ASSERT_TRUE(image->saveToFile(root + name));
    }
    static std::vector<Pixel> pixelsOf(const engine::Sprite* sprite) {
        std::vector<Pixel> pixels;
        const engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
        // A missing sprite or texture gives an empty list, so the caller's comparison fails
        // instead of crashing. The loop takes four bytes a pixel and ignores an incomplete last
        // one.
        if (!texture) return pixels;
        const std::uint8_t* data = texture->getData();
        for (size_t i = 0; i + 3 < texture->getDataLen(); i += 4) pixels.push_back({data[i], data[i + 1], data[i + 2], data[i + 3]});
        return pixels;
    }
};

TEST_F(ImageHelpersTest, GreyScaleSumsTheChannelsKeepsAlphaAndWrapsToEightBits) {
    writeSample("icon.png");
    struct Case {
        int divisor;
        std::vector<Pixel> expected;
    };
    // Each channel becomes (r + g + b) / divisor, kept to its low eight bits. White sums to 765:
    // divided by 3 it is 255, by 2 it is 382, which wraps to 126, and by 1 it wraps to 253. Alpha
    // is left alone, and fully transparent pixels are greyed too.
    const std::vector<Case> cases = {
        {3, {{255, 255, 255, 255}, {20, 20, 20, 0}, {150, 150, 150, 128}, {0, 0, 0, 255}}},
        {2, {{126, 126, 126, 255}, {30, 30, 30, 0}, {225, 225, 225, 128}, {0, 0, 0, 255}}},
        // A divisor below 1 counts as 1 instead of dividing by zero.
        {0, {{253, 253, 253, 255}, {60, 60, 60, 0}, {194, 194, 194, 128}, {0, 0, 0, 255}}},
        {-4, {{253, 253, 253, 255}, {60, 60, 60, 0}, {194, 194, 194, 128}, {0, 0, 0, 255}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pixelsOf(manager()->getGrayScaleImage("icon.png", c.divisor)), c.expected) << c.divisor;
}

TEST_F(ImageHelpersTest, MissingOrRefusedImagesGivePlaceholders) {
    // The cast gives the null entry the same type as the literals; a bare nullptr would keep the
    // list's element type from being deduced.
    for (const char* name : {"missing.png", "../escape.png", static_cast<const char*>(nullptr)}) {
        engine::Sprite* grey = manager()->getGrayScaleImage(name, 3);
        ASSERT_NE(grey, nullptr);
        ASSERT_NE(grey->getTexture(), nullptr);
        EXPECT_TRUE(grey->getTexture()->isPlaceholder());
        ASSERT_NE(manager()->getSpriteShapeSolidColorSprite(name, engine::Color3B::RED), nullptr);
    }
}

TEST_F(ImageHelpersTest, SilhouetteColoursEveryPixelThatShows) {
    writeSample("icon.png");
    // The second pixel has alpha 0 and keeps its colour, while the half-transparent one is
    // recoloured and keeps its alpha of 128.
    const std::vector<Pixel> expected = {{1, 2, 3, 255}, {10, 20, 30, 0}, {1, 2, 3, 128}, {1, 2, 3, 255}};
    EXPECT_EQ(pixelsOf(manager()->getSpriteShapeSolidColorSprite("icon.png", {1, 2, 3})), expected);
}

TEST_F(ImageHelpersTest, GreyFrameIsDrawnOverTheWholeTextureThenGreyed) {
    writeSample("sheet.png");
    engine::Sprite* source = engine::Sprite::create("sheet.png");
    // The frame covers one pixel of the 2 × 2 texture, so a result sized by the frame would be 1 ×
    // 1 and fail below.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::createWithTexture(source->getTexture(), engine::Rect(0, 0, 1, 1)), "corner");
    const engine::Node* drawn = nullptr;
    engine::RenderTexture::setPainter([&](engine::Node& node, engine::Image& pixels) {
        drawn = &node;
        std::uint8_t* p = pixels.getData();
        for (size_t i = 0; i < pixels.getDataLen(); i += 4) {
            // 30 + 60 + 90 is 180, and a third of that is the 60 expected in every channel.
            p[i] = 30, p[i + 1] = 60, p[i + 2] = 90, p[i + 3] = 255;
        }
    });
    engine::Sprite* grey = manager()->getGrayScaleSpriteWithSpriteFrameName("corner");
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(grey->getTexture(), nullptr);
    EXPECT_EQ(grey->getTexture()->getPixelsWide(), 2);  // the texture's size, not the frame's
    EXPECT_EQ(grey->getTexture()->getPixelsHigh(), 2);
    EXPECT_EQ(pixelsOf(grey), std::vector<Pixel>(4, Pixel{60, 60, 60, 255}));
}

TEST_F(ImageHelpersTest, TilesCoverTheWindowBehindEverything) {
    writeImage("tile.png", std::vector<std::uint8_t>(64 * 64 * 4, 200), 64, 64);  // 44 design units a tile
    engine::RefPtr<engine::Layer> layer(engine::Layer::create());
    manager()->fillLayerWithTile(layer.get(), "tile.png");
    const engine::Size window = director->getWinSize();
    // Adding 43 before dividing by 44 rounds up, so a partly covered strip at the edge still gets
    // a tile. The scale of 0.6875 is 44 / 64.
    const int across = (static_cast<int>(window.width) + 43) / 44, down = (static_cast<int>(window.height) + 43) / 44;
    ASSERT_EQ(layer->getChildrenCount(), static_cast<size_t>(across * down));
    const engine::Node* last = layer->getChildren().back();
    EXPECT_EQ(last->getLocalZOrder(), -99999);
    EXPECT_FLOAT_EQ(last->getScaleX(), 0.6875f);
    EXPECT_EQ(last->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(last->getPosition(), engine::Vec2(44.0f * (across - 1), 44.0f * (down - 1)));
    manager()->fillLayerWithTile(nullptr, "tile.png");
}

TEST_F(ImageHelpersTest, EffectsRecordTheTechniqueTheMaterialDefines) {
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    manager()->setSpriteEffect(sprite.get(), 1);
    EXPECT_EQ(SpriteEffect::techniqueOf(sprite.get()), "");  // no material file: nothing changes
    addResource(SpriteEffect::kMaterialFile,
                "material other\n{\n technique noise\n}\nmaterial sample\n{\n technique blur\n {\n }\n"
                " technique outline\n {\n }\n technique edge_detect\n {\n }\n}\n");
    const std::vector<std::pair<int, std::string>> cases = {{0, "blur"}, {1, "outline"}, {3, "edge_detect"}};
    for (const auto& [effect, technique] : cases) {
        manager()->setSpriteEffect(sprite.get(), effect);
        EXPECT_EQ(SpriteEffect::techniqueOf(sprite.get()), technique) << effect;
    }
    // These effects have no technique in the sample material, so the sprite keeps the one set last
    // by the loop above.
    for (int unchanged : {2, 4, -1}) {  // "noise" lives in another namespace
        manager()->setSpriteEffect(sprite.get(), unchanged);
        EXPECT_EQ(SpriteEffect::techniqueOf(sprite.get()), "edge_detect") << unchanged;
    }
    manager()->setSpriteEffect(nullptr, 0);
}

TEST_F(ImageHelpersTest, RandomPointDrawsXFirstInsideTheRectangle) {
    std::srand(42);
    // The two draws are taken in the order the function must use, x and then y; swapping them
    // there would change the point.
    const int first = std::rand(), second = std::rand();
    std::srand(42);
    const engine::Vec2 point = GameManager::getRandomPointFromRect(engine::Rect(10, 20, 30, 40));
    EXPECT_EQ(point, engine::Vec2(10.0f + static_cast<float>(first % 30), 20.0f + static_cast<float>(second % 40)));
    for (int i = 0; i < 1000; ++i) {
        // Sizes are cut to whole numbers before the remainder is taken: 7.9 counts as 7, so x runs
        // from -5 to 1, and a height of 2 gives y of 3 or 4.
        const engine::Vec2 p = GameManager::getRandomPointFromRect(engine::Rect(-5, 3, 7.9f, 2));
        EXPECT_TRUE(p.x >= -5 && p.x <= 1 && p.y >= 3 && p.y <= 4) << p.x << "," << p.y;
    }
    // Thin, empty or negative sizes give the origin instead of dividing by zero.
    for (float side : {1.0f, 0.5f, 0.0f, -3.0f}) {
        EXPECT_EQ(GameManager::getRandomPointFromRect(engine::Rect(7, 8, side, side)), engine::Vec2(7, 8)) << side;
    }
}

TEST_F(ImageHelpersTest, RandomColourAlwaysHasAFullChannelAndRepeatsWithTheSeed) {
    std::srand(3);
    std::vector<engine::Color3B> colours;
    for (int i = 0; i < 600; ++i) {
        const engine::Color3B c = GameManager::getRandomColor();
        EXPECT_TRUE(c.r == 255 || c.g == 255 || c.b == 255);
        colours.push_back(c);
    }
    std::srand(3);
    for (const engine::Color3B& c : colours) ASSERT_EQ(GameManager::getRandomColor(), c);
}

TEST_F(ImageHelpersTest, AngleDividesByThreePointOneFour) {
    // With 3.14 in place of pi, a right angle comes out as 90 × 3.14159 / 3.14, about 90.0457.
    // Using the exact pi would break these values.
    EXPECT_NEAR(GameManager::getAngle({0, 10}, {0, 0}), 90.0457, 1e-4);
    EXPECT_NEAR(GameManager::getAngle({-3, 0}, {0, 0}), 180.0913, 1e-4);
    EXPECT_EQ(GameManager::getAngle({4, 4}, {4, 4}), 0.0);
}

}  // namespace
