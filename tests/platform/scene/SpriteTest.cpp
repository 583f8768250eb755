/*
 * Checks how a sprite derives its size, rectangle and quad from a texture or a sprite frame, and
 * what it then draws. The fixture supplies a plain sheet and a trimmed frame on it; tests build
 * sprites from these or from files written on the spot. Drawing tests add the sprite to the scene
 * and inspect the recorded call, whose four vertices run bottom left, bottom right, top left, top
 * right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/base/Ref.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/Texture.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;
using engine::testing::RecordingCanvas;

namespace {

class SpriteTest : public mediatest::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        RefPtr<Image> image(mediatest::flatImage(100, 50, Color4B::WHITE));
        // At 100 × 50 the rectangle (10, 5, 40, 20) used below gives round texture coordinates:
        // 0.1 to 0.5 on both axes.
        sheet = Texture::create(image.get());
        // Trimmed art: 40×20 kept of a 50×30 picture, its centre 3 right and 2 down of the picture's.
        trimmed = SpriteFrame::createWithTexture(sheet.get(), Rect(10, 5, 40, 20), Vec2(3, -2), Size(50, 30));
    }

    RecordingCanvas drawScene() {
        RecordingCanvas canvas;
        scene->visit(canvas, AffineTransform::IDENTITY);
        return canvas;
    }

    // Held by the fixture, so the raw pointers handed to sprites stay valid for the whole test.
    RefPtr<Texture> sheet;
    RefPtr<SpriteFrame> trimmed;
};

void expectNear(const Vec2& got, const Vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// The two triangles use all four corners and cover the quad once.
void expectCoversQuad(const RecordingCanvas::Call& call, float area) {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(call.vertices.size(), 4u);
    ASSERT_EQ(call.indices.size(), 6u);
    // The set drops repeats: six indices over four corners must name each corner at least once.
    // Together with the area below, this rules out a doubled or degenerate triangle.
    std::set<int> used(call.indices.begin(), call.indices.end());
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3}));
    float covered = 0;
    for (size_t i = 0; i < 6; i += 3) {
        const Vec2& a = call.vertices.at(call.indices[i]).position;
        const Vec2& b = call.vertices.at(call.indices[i + 1]).position;
        const Vec2& c = call.vertices.at(call.indices[i + 2]).position;
        covered += std::fabs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    }
    EXPECT_NEAR(covered, area, 1e-2);
}

TEST_F(SpriteTest, ContentSizeIsTheFrameOrTextureSize) {
    RefPtr<Image> picture(mediatest::flatImage(30, 20, Color4B::RED));
    writePng("pic.png", picture.get());

    Sprite* fromFile = Sprite::create("pic.png");
    EXPECT_EQ(fromFile->getContentSize(), Size(30, 20));
    // Loading the same name again gives back the same texture object, so this compares identity,
    // not content.
    EXPECT_EQ(fromFile->getTexture(), textures().addImage("pic.png"));
    EXPECT_EQ(fromFile->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(Sprite::createWithTexture(sheet.get())->getContentSize(), Size(100, 50));
    EXPECT_EQ(Sprite::createWithTexture(sheet.get(), Rect(10, 5, 40, 20))->getContentSize(), Size(40, 20));
    EXPECT_EQ(Sprite::create("pic.png", Rect(0, 0, 5, 6))->getContentSize(), Size(5, 6));
    // A trimmed frame reports the untrimmed 50 × 30, not the 40 × 20 that is kept, so trimming
    // does not alter layout.
    EXPECT_EQ(Sprite::createWithSpriteFrame(trimmed.get())->getContentSize(), Size(50, 30));
    // An unknown frame name still gives a sprite, with a placeholder of 64 × 64.
    Sprite* missing = Sprite::createWithSpriteFrameName("gone.png");
    EXPECT_EQ(missing->getContentSize(), Size(64, 64));
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_TRUE(Sprite::create("gone.png")->getTexture()->isPlaceholder());
    // No picture at all is different from a missing one: the size is zero and the texture is null,
    // with no placeholder.
    for (Sprite* empty : {Sprite::create(), Sprite::createWithTexture(nullptr), Sprite::createWithSpriteFrame(nullptr)}) {
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getContentSize(), Size::ZERO);
        EXPECT_EQ(empty->getTexture(), nullptr);
    }

    // Changing the picture changes the size.
    Sprite* sprite = Sprite::createWithTexture(sheet.get());
    sprite->setSpriteFrame(trimmed.get());
    EXPECT_EQ(sprite->getContentSize(), Size(50, 30));
    EXPECT_EQ(sprite->getSpriteFrame(), trimmed.get());
    // The new rectangle also sets the content size, replacing the frame's 50 × 30, while the
    // texture stays.
    sprite->setTextureRect(Rect(0, 0, 8, 9));
    EXPECT_EQ(sprite->getContentSize(), Size(8, 9));
    EXPECT_EQ(sprite->getTexture(), sheet.get());
    // Setting a texture by file name takes the whole picture, 30 × 20, and drops the earlier 8 × 9
    // rectangle. The overload that takes a pointer keeps the rectangle, as the next test shows.
    sprite->setTexture("pic.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
    // No frame was set since the texture changed, so the returned one describes the current
    // texture and rectangle.
    SpriteFrame* described = sprite->getSpriteFrame();
    EXPECT_EQ(described->getTexture(), sprite->getTexture());
    EXPECT_EQ(described->getRect(), Rect(0, 0, 30, 20));
}

TEST_F(SpriteTest, SetTextureKeepsTheRectangleUnlessThereIsNone) {
    RefPtr<Image> other(mediatest::flatImage(10, 10, Color4B::BLUE));
    RefPtr<Texture> otherTexture(Texture::create(other.get()));

    Sprite* part = Sprite::createWithTexture(sheet.get(), Rect(10, 5, 40, 20));
    part->setTexture(otherTexture.get());
    // The rectangle is kept as it is even though it reaches beyond the new 10 × 10 texture.
    EXPECT_EQ(part->getTextureRect(), Rect(10, 5, 40, 20));
    EXPECT_EQ(part->getTexture(), otherTexture.get());

    Sprite* empty = Sprite::create();
    empty->setTexture(otherTexture.get());
    // A sprite without a rectangle takes the whole texture instead; otherwise it would keep its
    // zero size and draw nothing.
    EXPECT_EQ(empty->getTextureRect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(empty->getContentSize(), Size(10, 10));
}

// The quad of a trimmed frame: placed inside the original box by the offset, mirrored by the flips.
TEST_F(SpriteTest, DrawsTwoTrianglesWithTheFrameUvsAndTheDisplayedColour) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    scene->addChild(parent);
    Sprite* sprite = Sprite::createWithSpriteFrame(trimmed.get());
    sprite->setPosition(10, 10);
    sprite->setColor(Color3B(10, 20, 30));
    parent->addChild(sprite);

    struct Case {
        bool flipX, flipY;
        // The kept part is centred and then shifted by the offset: x = (50 - 40) / 2 + 3 = 8 and y
        // = (30 - 20) / 2 - 2 = 3. A flip negates the offset on its axis, giving 5 - 3 = 2 and 5 +
        // 2 = 7.
        Rect quad;  // local corners
        // From the sheet: 10/100 = 0.1 to 50/100 = 0.5 across, 5/50 = 0.1 to 25/50 = 0.5 down. A
        // flip swaps the two ends of its axis.
        float left, right, top, bottom;
    } cases[] = {
        {false, false, Rect(8, 3, 40, 20), 0.1f, 0.5f, 0.1f, 0.5f},
        {true, false, Rect(2, 3, 40, 20), 0.5f, 0.1f, 0.1f, 0.5f},
        {false, true, Rect(8, 7, 40, 20), 0.1f, 0.5f, 0.5f, 0.1f},
        {true, true, Rect(2, 7, 40, 20), 0.5f, 0.1f, 0.5f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        RecordingCanvas canvas = drawScene();
        ASSERT_EQ(canvas.calls.size(), 1u);
        const auto& call = canvas.calls[0];
        EXPECT_EQ(call.texture, sheet.get());
        EXPECT_EQ(call.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
        // The parent's scale of 2 applies to both axes, so the area grows fourfold.
        expectCoversQuad(call, 40 * 20 * 4);

        const AffineTransform world = sprite->getNodeToWorldTransform();
        const Vec2 corners[4] = {{c.quad.getMinX(), c.quad.getMinY()}, {c.quad.getMaxX(), c.quad.getMinY()},
                                 {c.quad.getMinX(), c.quad.getMaxY()}, {c.quad.getMaxX(), c.quad.getMaxY()}};
        // Positions grow upwards but v grows down the image, so the bottom corners take the larger
        // v when the sprite is not flipped.
        const Vec2 uvs[4] = {{c.left, c.bottom}, {c.right, c.bottom}, {c.left, c.top}, {c.right, c.top}};
        for (int i = 0; i < 4; ++i) {
            expectNear(call.vertices[i].position, world.apply(corners[i]), "position");
            expectNear(call.vertices[i].texCoord, uvs[i], "uv");
            // The parent's opacity cascades into the alpha; the colour is not multiplied by it, in
            // keeping with the non-premultiplied blend.
            EXPECT_EQ(call.vertices[i].color, Color4B(10, 20, 30, 128));
        }
    }
    // Worked out by hand once: anchor (25, 15), then the parent's scale and position.
    sprite->setFlippedX(false);
    sprite->setFlippedY(false);
    RecordingCanvas canvas = drawScene();
    // Local (8, 3) less the anchor (25, 15) plus the position (10, 10) is (-7, -2). Doubled and
    // moved by (100, 200), that is (86, 196).
    expectNear(canvas.calls.at(0).vertices[0].position, Vec2(86, 196), "bottom left");
    // In the same way (48, 23) becomes (33, 18), then (66, 36), then (166, 236).
    expectNear(canvas.calls.at(0).vertices[3].position, Vec2(166, 236), "top right");
}

TEST_F(SpriteTest, EmptyInvisibleFlatAndBlendedSprites) {
    Sprite* sprite = Sprite::create();
    scene->addChild(sprite);
    EXPECT_TRUE(drawScene().calls.empty());

    // No texture but a rectangle: a flat box in the sprite's colour.
    sprite->setTextureRect(Rect(0, 0, 10, 10));
    sprite->setColor(Color3B::RED);
    RecordingCanvas flat = drawScene();
    ASSERT_EQ(flat.calls.size(), 1u);
    EXPECT_EQ(flat.calls[0].texture, nullptr);
    EXPECT_EQ(flat.calls[0].vertices[0].color, Color4B::RED);

    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(drawScene().calls.at(0).blend, BlendFunc::ADDITIVE);
    // The sprite has a rectangle by now, so an empty recording can only come from its being
    // invisible.
    sprite->setVisible(false);
    EXPECT_TRUE(drawScene().calls.empty());
}

TEST_F(SpriteTest, APlaceholderIsStretchedOverTheRectangleItStandsFor) {
    // The sheet names sky.png, which is never written, so its frames resolve to a placeholder
    // texture.
    writeText("sky.plist", R"({ "texture": "sky.png", "frames": { "sun.png": { "x": 40, "y": 8, "w": 24, "h": 12 } } })");
    ASSERT_TRUE(frames().addSpriteFramesWithFile("sky.plist"));
    Sprite* sun = Sprite::createWithSpriteFrameName("sun.png");
    // The size comes from the frame's entry, not from the placeholder, so layout holds without the
    // image.
    EXPECT_EQ(sun->getContentSize(), Size(24, 12));
    scene->addChild(sun);
    RecordingCanvas canvas = drawScene();
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_TRUE(canvas.calls[0].texture->isPlaceholder());
    // The corners take the full range 0 to 1. Coordinates computed from the frame's rectangle
    // would show just a part of the placeholder.
    expectNear(canvas.calls[0].vertices[0].texCoord, Vec2(0, 1), "bottom left uv");
    expectNear(canvas.calls[0].vertices[3].texCoord, Vec2(1, 0), "top right uv");
}

}  // namespace
