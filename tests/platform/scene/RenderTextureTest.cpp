/*
 * Runs a render texture through begin, visit and end, then reads its pixels back from an image
 * copy, its texture or a saved file. An installed painter turns visited nodes into pixels; without
 * one, visits are just recorded. The painter and the file utilities are shared state outside the
 * fixture, so set-up and tear-down reset them, and saved files go into a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/media/Image.h"
#include "platform/scene/RenderTexture.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/media/MediaTestSupport.h"
#include "tests/platform/scene/TriangleArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using engine::testing::EngineTest;
using mediatest::pixelAt;

namespace {
class RenderTextureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::resetInstance();
        // Has to follow the reset, which would otherwise discard the path. Relative names given to
        // saveToFile resolve against it.
        FileUtils::getInstance().setWritablePath(dir.path() + "/");
    }
    void TearDown() override {
        // A painter may capture a test's local variables by reference, so it must not stay
        // installed once the test has ended.
        RenderTexture::setPainter(nullptr);
        FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    testsupport::TempDir dir;
    // Captures from the fixture's construction on, so line counts in a test include whatever the
    // set-up logged.
    testsupport::LogCapture logs;
};

bool allPixelsAre(const Image& image, const Color4B& color) {
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            if (pixelAt(image, x, y) != color) return false;
        }
    }
    return true;
}

RefPtr<Image> load(const std::string& path) {
    RefPtr<Image> image = Image::create();
    image->initWithImageFullPath(path);
    return image;
}
}  // namespace

TEST_F(RenderTextureTest, WithoutARendererItHoldsTheClearColourAndRecordsVisits) {
    // The expected pixels below hold only without a painter, so a leftover one stops the test
    // here.
    ASSERT_FALSE(RenderTexture::hasPainter());
    RenderTexture* texture = RenderTexture::create(400, 360, RenderTexture::PixelFormat::RGBA8888);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(400, 360));
    EXPECT_TRUE(allPixelsAre(*texture->newImage(), Color4B(0, 0, 0, 0)));

    Node* layer = Node::create();
    // Components run from 0 to 1, so 1 is stored as 255. White with alpha 0 stays white: the
    // colour is not multiplied by the alpha.
    texture->beginWithClear(1, 1, 1, 0);
    EXPECT_TRUE(texture->isDrawing());
    texture->visit(layer);
    texture->end();
    EXPECT_FALSE(texture->isDrawing());
    ASSERT_EQ(texture->getVisitedNodes().size(), 1u);
    EXPECT_EQ(texture->getVisitedNodes()[0].get(), layer);
    EXPECT_TRUE(allPixelsAre(*texture->newImage(), Color4B(255, 255, 255, 0)));
    // The last pixel of the 400 × 360 texture, to show that the clear reached the texture as well
    // as the image copies.
    EXPECT_EQ(mediatest::pixelAt(*texture->getTexture(), 399, 359), Color4B(255, 255, 255, 0));

    texture->begin();  // no clear: the pixels stay, the record starts again
    EXPECT_TRUE(texture->getVisitedNodes().empty());
    texture->end();
    EXPECT_TRUE(allPixelsAre(*texture->newImage(), Color4B(255, 255, 255, 0)));

    // A visit outside begin and end is dropped and logged. The count of one also shows that the
    // steps before it logged nothing.
    texture->visit(layer);  // not begun
    EXPECT_TRUE(texture->getVisitedNodes().empty());
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(RenderTextureTest, AnInstalledPainterDrawsEachVisitedNode) {
    std::vector<Node*> painted;
    RenderTexture::setPainter([&](Node& node, Image& pixels) {
        painted.push_back(&node);
        // Four bytes per pixel, so width × 4 = 12 bytes is exactly one row of this 3 × 2 image.
        std::fill(pixels.getData(), pixels.getData() + pixels.getWidth() * 4, 200);  // the top row
    });
    RenderTexture* texture = RenderTexture::create(3, 2);
    Node* a = Node::create();
    Node* b = Node::create();
    texture->beginWithClear(0, 0, 0, 1);
    // Taken after the clear, so a higher version later must come from the visits or from end, not
    // from the clear.
    const auto before = texture->getTexture()->getVersion();
    texture->visit(a);
    texture->visit(b);
    texture->end();
    EXPECT_EQ(painted, (std::vector<Node*>{a, b}));
    EXPECT_GT(texture->getTexture()->getVersion(), before);
    EXPECT_EQ(pixelAt(*texture->getTexture(), 0, 0).r, 200);

    // The flag chooses the row order. With two rows, the painted top row is row 0 when upright and
    // row 1 when raw.
    RefPtr<Image> upright = texture->newImage(true), raw = texture->newImage(false);
    EXPECT_EQ(pixelAt(*upright, 0, 0).r, 200);
    EXPECT_EQ(pixelAt(*upright, 0, 1).r, 0);
    EXPECT_EQ(pixelAt(*raw, 0, 1).r, 200);  // bottom row first
    EXPECT_EQ(pixelAt(*raw, 0, 0).r, 0);
}

TEST_F(RenderTextureTest, SavesItsPixelsIntoTheWritableFolder) {
    RenderTexture* texture = RenderTexture::create(40, 30);
    // 0.5 × 255 = 127.5, which is stored as 128.
    texture->beginWithClear(0, 0.5f, 1, 0.5f);
    texture->end();
    ASSERT_TRUE(texture->saveToFile("shot.png", RenderTexture::ImageFormat::PNG, true));
    RefPtr<Image> png = load(dir.file("shot.png"));
    EXPECT_EQ(png->getWidth(), 40);
    EXPECT_EQ(png->getHeight(), 30);
    EXPECT_TRUE(png->hasAlpha());
    // The blue stays 255 beside alpha 128, so the file holds colours that are not premultiplied.
    EXPECT_EQ(pixelAt(*png, 39, 29), Color4B(0, 128, 255, 128));

    // With the last argument false the alpha channel is left out; the colour is kept as it was,
    // not darkened, and reads back as opaque.
    ASSERT_TRUE(texture->saveToFile("flat.png", RenderTexture::ImageFormat::PNG, false));
    RefPtr<Image> flat = load(dir.file("flat.png"));
    EXPECT_FALSE(flat->hasAlpha());
    EXPECT_EQ(pixelAt(*flat, 0, 0), Color4B(0, 128, 255, 255));

    // The extension is matched without regard to case. JPEG is lossy, so the size is compared and
    // not the pixels.
    ASSERT_TRUE(texture->saveToFile("shot.JPG", RenderTexture::ImageFormat::JPEG));
    EXPECT_EQ(load(dir.file("shot.JPG"))->getWidth(), 40);
}

TEST_F(RenderTextureTest, FailuresToSaveAreReportedAsFailures) {
    RenderTexture* texture = RenderTexture::create(4, 4);
    // Four grounds for refusal: a name that leaves the folder, an absolute path, a folder that
    // does not exist, and an extension that disagrees with the format.
    EXPECT_FALSE(texture->saveToFile("../escape.png"));
    EXPECT_FALSE(texture->saveToFile("/tmp/absolute.png"));
    EXPECT_FALSE(texture->saveToFile("no-such-folder/shot.png"));
    EXPECT_FALSE(texture->saveToFile("shot.jpg", RenderTexture::ImageFormat::PNG));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/../escape.png"));
    // A failed save leaves nothing behind, neither a partial file nor a newly made folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_GE(logs.lines.size(), 4u);
    // Sides must be above 0 and at most MAX_SIDE; otherwise create returns null, which callers
    // have to check.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, RenderTexture::MAX_SIDE + 1), nullptr);
}

TEST_F(RenderTextureTest, DrawsItsPixelsOverItsContentSize) {
    RenderTexture* texture = RenderTexture::create(40, 30);
    texture->setAnchorPoint(Vec2::ZERO);
    texture->setOpacity(128);
    engine::testing::RecordingCanvas canvas;
    // This overload draws the texture as a node on a canvas, unlike visit(node), which draws a
    // node into the texture. It works without an earlier begin.
    texture->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].texture, texture->getTexture());
    // 40 × 30 = 1200 means the content box is covered once, without overlap.
    EXPECT_NEAR(scenetest::triangleArea(canvas.calls[0]), 40 * 30, 1e-3);
    EXPECT_EQ(canvas.calls[0].vertices[0].color, Color4B(255, 255, 255, 128));
}
