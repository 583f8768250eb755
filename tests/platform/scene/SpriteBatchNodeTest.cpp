/*
 * Builds a tree of sprites under a batch node, draws the scene into a recording canvas and
 * compares the calls with the order and world transforms of the nodes. A second test covers a
 * sheet that cannot be found. The image file has to be written before the batch is created,
 * because the batch loads it by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/media/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatchNode.h"
#include "tests/platform/RecordingCanvas.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;
using engine::testing::RecordingCanvas;

namespace {

using SpriteBatch = mediatest::MediaTest;

// Sprites made here share one 20 × 10 rectangle, so the same local corners serve for them all in
// the comparison below. The name labels failures and serves lookups.
Sprite* namedSprite(Texture* texture, const std::string& name) {
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 20, 10));
    sprite->setName(name);
    return sprite;
}

// The sky's sun and moon, the tree's front and foot: sprites inside sprites inside a batch.
TEST_F(SpriteBatch, NestedChildrenDrawInOrderWithTheirOwnTransforms) {
    RefPtr<Image> image(mediatest::flatImage(64, 64, Color4B::WHITE));
    writePng("batchs/rockBg.png", image.get());
    SpriteBatchNode* batch = SpriteBatchNode::create("batchs/rockBg.png", 29);
    ASSERT_NE(batch, nullptr);
    Texture* texture = batch->getTexture();
    EXPECT_FALSE(texture->isPlaceholder());
    batch->setPosition(300, 200);
    scene->addChild(batch);

    Sprite* sun = namedSprite(texture, "sun");
    sun->setPosition(100, 50);
    sun->setScale(2);
    batch->addChild(sun);
    Sprite* moon = namedSprite(texture, "moon");
    moon->setPosition(10, 20);
    sun->addChild(moon);
    // It draws nothing itself, but its offset and rotation still have to reach the star below it.
    Node* holder = Node::create();  // not a sprite: allowed too
    holder->setPosition(5, 5);
    holder->setRotation(30);
    moon->addChild(holder);
    Sprite* star = namedSprite(texture, "star");
    star->setScale(0.5f, 1.5f);
    holder->addChild(star);
    Sprite* behind = namedSprite(texture, "behind");
    batch->addChild(behind, -1);

    EXPECT_EQ(batch->getChildByName("sun"), sun);
    EXPECT_EQ(sun->getChildByName("moon"), moon);

    RecordingCanvas canvas;
    scene->visit(canvas, AffineTransform::IDENTITY);
    // Parents draw before their children. The sprite added last comes first because of its order
    // -1, and the holder adds no call, which leaves four.
    const std::vector<Sprite*> order = {behind, sun, moon, star};
    ASSERT_EQ(canvas.calls.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->getName());
        const AffineTransform world = order[i]->getNodeToWorldTransform();
        // Vertex 0 is the bottom-left corner and vertex 3 the top-right one.
        for (auto [vertex, local] : {std::pair{0, Vec2(0, 0)}, {3, Vec2(20, 10)}}) {
            Vec2 want = world.apply(local);
            EXPECT_NEAR(canvas.calls[i].vertices[vertex].position.x, want.x, 1e-3);
            EXPECT_NEAR(canvas.calls[i].vertices[vertex].position.y, want.y, 1e-3);
        }
        EXPECT_EQ(canvas.calls[i].texture, texture);
    }
    // By hand: the moon's corner goes through its anchor, the sun's scale and anchor, then the batch.
    EXPECT_NEAR(canvas.calls[2].vertices[0].position.x, 380, 1e-3);
    // The moon's bottom-left corner is (10, 20) - (10, 5) = (0, 15) in the sun. The sun's anchor,
    // scale and position turn it into ((0 - 10) × 2 + 100, (15 - 5) × 2 + 50) = (80, 70), and the
    // batch at (300, 200) moves it to (380, 270).
    EXPECT_NEAR(canvas.calls[2].vertices[0].position.y, 270, 1e-3);
}

TEST_F(SpriteBatch, AMissingSheetStillGivesABatch) {
    SpriteBatchNode* batch = SpriteBatchNode::create("batchs/missing.png");
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->getTexture(), nullptr);
    // A missing file yields a placeholder texture, not null, so callers can go on using the batch;
    // the name appears in exactly one log line.
    EXPECT_TRUE(batch->getTexture()->isPlaceholder());
    EXPECT_EQ(linesMentioning("batchs/missing.png"), 1u);
}

}  // namespace
