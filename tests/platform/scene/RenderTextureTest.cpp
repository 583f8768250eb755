#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "platform/scene/RenderTexture.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/scene/RecordingCanvas.h"
#include "tests/platform/store/StoreTestSupport.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {
class RenderTextureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::resetInstance();
        FileUtils::getInstance().setWritablePath(dir.path() + "/");
    }
    void TearDown() override {
        RenderTexture::setPainter(nullptr);
        FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    storetest::TempDir dir;
    storetest::LogCapture logs;
};

bool allPixelsAre(const PixelBuffer& pixels, const Color4B& color) {
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint8_t* p = pixels.pixel(x, y);
            if (Color4B(p[0], p[1], p[2], p[3]) != color) return false;
        }
    }
    return true;
}

struct Loaded {
    int width = 0, height = 0, bytesPerPixel = 0;
    Color4B first;
};

Loaded load(const std::string& path) {
    Loaded result;
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return result;
    result.width = surface->w;
    result.height = surface->h;
    result.bytesPerPixel = surface->format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, surface->pixels, result.bytesPerPixel);
    SDL_GetRGBA(value, surface->format, &result.first.r, &result.first.g, &result.first.b, &result.first.a);
    SDL_FreeSurface(surface);
    return result;
}
}  // namespace

TEST_F(RenderTextureTest, WithoutARendererItHoldsTheClearColourAndRecordsVisits) {
    ASSERT_FALSE(RenderTexture::hasPainter());
    RenderTexture* texture = RenderTexture::create(400, 360, RenderTexture::PixelFormat::RGBA8888);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(400, 360));
    EXPECT_TRUE(allPixelsAre(*texture->getPixels(), Color4B(0, 0, 0, 0)));

    Node* layer = Node::create();
    texture->beginWithClear(1, 1, 1, 0);
    EXPECT_TRUE(texture->isDrawing());
    texture->visit(layer);
    texture->end();
    EXPECT_FALSE(texture->isDrawing());
    ASSERT_EQ(texture->getVisitedNodes().size(), 1u);
    EXPECT_EQ(texture->getVisitedNodes()[0].get(), layer);
    EXPECT_TRUE(allPixelsAre(texture->newImage(), Color4B(255, 255, 255, 0)));

    texture->begin();  // no clear: the pixels stay, the record starts again
    EXPECT_TRUE(texture->getVisitedNodes().empty());
    texture->end();
    EXPECT_TRUE(allPixelsAre(*texture->getPixels(), Color4B(255, 255, 255, 0)));

    texture->visit(layer);  // not begun
    EXPECT_TRUE(texture->getVisitedNodes().empty());
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(RenderTextureTest, AnInstalledPainterDrawsEachVisitedNode) {
    std::vector<Node*> painted;
    RenderTexture::setPainter([&](Node& node, PixelBuffer& pixels) {
        painted.push_back(&node);
        std::fill(pixels.rgba.begin(), pixels.rgba.begin() + pixels.width * 4, 200);  // the top row
    });
    RenderTexture* texture = RenderTexture::create(3, 2);
    Node* a = Node::create();
    Node* b = Node::create();
    texture->beginWithClear(0, 0, 0, 1);
    auto before = texture->getPixels()->version;
    texture->visit(a);
    texture->visit(b);
    texture->end();
    EXPECT_EQ(painted, (std::vector<Node*>{a, b}));
    EXPECT_GT(texture->getPixels()->version, before);

    PixelBuffer upright = texture->newImage(true), raw = texture->newImage(false);
    EXPECT_EQ(upright.pixel(0, 0)[0], 200);
    EXPECT_EQ(upright.pixel(0, 1)[0], 0);
    EXPECT_EQ(raw.pixel(0, 1)[0], 200);  // bottom row first
    EXPECT_EQ(raw.pixel(0, 0)[0], 0);
}

TEST_F(RenderTextureTest, SavesItsPixelsIntoTheWritableFolder) {
    RenderTexture* texture = RenderTexture::create(40, 30);
    texture->beginWithClear(0, 0.5f, 1, 0.5f);
    texture->end();
    ASSERT_TRUE(texture->saveToFile("shot.png", ImageFileFormat::PNG, true));
    Loaded png = load(dir.file("shot.png"));
    EXPECT_EQ(png.width, 40);
    EXPECT_EQ(png.height, 30);
    EXPECT_EQ(png.bytesPerPixel, 4);
    EXPECT_EQ(png.first, Color4B(0, 128, 255, 128));

    ASSERT_TRUE(texture->saveToFile("flat.png", ImageFileFormat::PNG, false));
    Loaded flat = load(dir.file("flat.png"));
    EXPECT_EQ(flat.bytesPerPixel, 3);
    EXPECT_EQ(flat.first, Color4B(0, 128, 255, 255));

    ASSERT_TRUE(texture->saveToFile("shot.jpg", ImageFileFormat::JPEG));
    EXPECT_EQ(load(dir.file("shot.jpg")).width, 40);
}

TEST_F(RenderTextureTest, FailuresToSaveAreReportedAsFailures) {
    RenderTexture* texture = RenderTexture::create(4, 4);
    EXPECT_FALSE(texture->saveToFile("../escape.png"));
    EXPECT_FALSE(texture->saveToFile("/tmp/absolute.png"));
    EXPECT_FALSE(texture->saveToFile("no-such-folder/shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../escape.png"));
    EXPECT_GE(logs.lines.size(), 3u);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, RenderTexture::MAX_SIDE + 1), nullptr);
}

TEST_F(RenderTextureTest, DrawsItsPixelsOverItsContentSize) {
    RenderTexture* texture = RenderTexture::create(40, 30);
    texture->setAnchorPoint(Vec2::ZERO);
    texture->setOpacity(128);
    scenetest::RecordingCanvas canvas;
    texture->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.batches.size(), 1u);
    EXPECT_NEAR(canvas.batches[0].area(), 40 * 30, 1e-3);
    EXPECT_EQ(canvas.batches[0].vertices[0].color, Color4B(255, 255, 255, 128));
}
