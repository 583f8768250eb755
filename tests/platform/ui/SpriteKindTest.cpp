#include <gtest/gtest.h>

#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/TimelineAction.h"
#include "tests/platform/ui/LayoutTestSupport.h"

using namespace engine;
using engine::ui::LayoutLoader;

namespace {

// leaf.png 20×10, stone.png 30×30, and a frame list whose "star0.png" is 16×12.
class SpriteKind : public uitest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        writeImage("leaf.png", 20, 10);
        writeImage("stone.png", 30, 30);
        writeImage("sheet.png", 64, 64);
        useFiles({{"sheet.plist", R"({"texture": "sheet.png", "frames": {
                       "star0.png": {"x": 0, "y": 0, "w": 16, "h": 12},
                       "star1.png": {"x": 16, "y": 0, "w": 8, "h": 8}}})"}});
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    }
    Texture* texture(const char* file) { return TextureCache::getInstance().addImage(file); }
};

TEST_F(SpriteKind, ShowsAnImageFileOrAFrameAtItsSize) {
    useFiles({{"sprites.csb", R"({"root": {"children": [
        {"type": "Sprite", "name": "leaf", "image": "leaf.png", "size": [99, 99], "flipX": true, "position": [3, 4]},
        {"type": "Sprite", "name": "star", "source": "frame", "image": "star0.png", "flipY": true}]}})"}});
    Node* root = LayoutLoader::createNode("sprites.csb");
    ASSERT_NE(root, nullptr);

    auto* leaf = ui::findByPath<Sprite>(root, "leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->getTexture(), texture("leaf.png"));
    EXPECT_EQ(leaf->getContentSize(), Size(20, 10));  // the picture's size, not the file's "size"
    EXPECT_EQ(leaf->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(leaf->getPosition(), Vec2(3, 4));
    EXPECT_TRUE(leaf->isFlippedX());
    EXPECT_FALSE(leaf->isFlippedY());

    auto* star = ui::findByPath<Sprite>(root, "star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName("star0.png"));
    EXPECT_EQ(star->getContentSize(), Size(16, 12));
    EXPECT_TRUE(star->isFlippedY());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SpriteKind, AMissingImageGivesThePlaceholder) {
    useFiles({{"missing.csb", R"({"root": {"children": [{"type": "Sprite", "name": "s", "image": "nothing.png"}]}})"}});
    Node* root = LayoutLoader::createNode("missing.csb");
    ASSERT_NE(root, nullptr);
    auto* sprite = ui::findByPath<Sprite>(root, "s");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
}

TEST_F(SpriteKind, ATimelineChangesPicturesOnItsKeys) {
    useFiles({{"swap.csb", R"({"root": {"children": [
            {"type": "Sprite", "name": "s", "image": "leaf.png"},
            {"type": "Sprite", "name": "t", "source": "frame", "image": "star0.png"}, {"name": "plain"}]},
        "timeline": {"tracks": [
            {"node": "s", "property": "image", "keys": [{"frame": 0, "value": "leaf.png"}, {"frame": 10, "value": "stone.png"}]},
            {"node": "t", "property": "spriteFrame", "keys": [{"frame": 0, "value": "star0.png"}, {"frame": 15, "value": "star1.png"}]},
            {"node": "plain", "property": "image", "keys": [{"frame": 0, "value": "leaf.png"}]}]}})"}});
    Node* root = LayoutLoader::createNode("swap.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    ui::TimelineAction* timeline = LayoutLoader::createTimeline("swap.csb");
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(5, false);
    auto* s = ui::findByPath<Sprite>(root, "s");
    auto* t = ui::findByPath<Sprite>(root, "t");
    stepFrames(4);
    EXPECT_EQ(s->getTexture(), texture("leaf.png"));
    stepFrames(1);
    EXPECT_EQ(s->getTexture(), texture("stone.png"));
    EXPECT_EQ(s->getContentSize(), Size(30, 30));
    EXPECT_EQ(t->getContentSize(), Size(16, 12));
    stepFrames(5);
    EXPECT_EQ(t->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName("star1.png"));
    EXPECT_EQ(t->getContentSize(), Size(8, 8));
    EXPECT_EQ(linesWith(R"(timeline: "plain" shows no picture)"), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
