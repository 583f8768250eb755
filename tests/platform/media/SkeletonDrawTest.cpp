#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/media/SkeletonTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::testing::RecordingCanvas;
using skeletontest::SkeletonTest;

namespace {

// One bone carrying a 20×10 bar centred 5 above it; "slide" moves the bone 100 right over 1 s, "turn" rotates it
// a quarter turn clockwise, "hide" takes the bar away at 0.5 s.
const char* const kBar = R"({
  "size": [20, 10],
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "slots": [{"name": "bar", "bone": "arm", "attachment": "bar",
             "attachments": {"bar": {"type": "rectangle", "y": 5, "width": 20, "height": 10, "color": [200, 100, 50]}}}],
  "animations": {
    "slide": {"duration": 1, "bones": {"arm": {"translate": [[0, 0, 0], [1, 100, 0]]}}},
    "turn": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}},
    "hide": {"duration": 1, "slots": {"bar": {"attachment": [[0.5, null]]}}}
  }
})";

// Two slots: a flat square and a half-transparent additive circle.
const char* const kTwoSlots = R"({
  "bones": [{"name": "root"}],
  "slots": [
    {"name": "square", "bone": "root", "attachment": "square",
     "attachments": {"square": {"type": "rectangle", "width": 10, "height": 10, "color": [255, 0, 0]}}},
    {"name": "glow", "bone": "root", "attachment": "glow", "blend": "additive", "color": [255, 255, 255, 128],
     "attachments": {"glow": {"type": "circle", "x": 20, "radius": 5, "color": [0, 255, 0]}}}
  ]
})";

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

}  // namespace

TEST_F(SkeletonTest, BoundingBoxIsTheCurrentPoseInTheParentsSpace) {
    SkeletonAnimation* node = fromText(kBar);
    expectRect(node->getBoundingBox(), Rect(-10, 0, 20, 10));

    struct Case {
        const char* animation;
        float time;
        Rect box;  // node at its origin, unscaled
    };
    const Case cases[] = {
        {"slide", 0.5f, Rect(40, 0, 20, 10)},
        {"slide", 1.0f, Rect(90, 0, 20, 10)},
        {"turn", 1.0f, Rect(0, -10, 10, 20)},   // clockwise: the bar now hangs to the right of the bone
        {"hide", 0.25f, Rect(-10, 0, 20, 10)},
        {"hide", 0.75f, Rect(0, 0, 0, 0)},     // nothing shows: an empty box at the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.time));
        node->setAnimation(0, c.animation, false);
        node->update(c.time);
        expectRect(node->getBoundingBox(), c.box);
    }

    // The node's own placement: position, scale with a mirrored x (the facing) and the anchor over the size.
    node->setAnimation(0, "slide", false);
    node->update(0.5f);
    node->setPosition(300, 100);
    node->setScale(-2, 2);
    expectRect(node->getBoundingBox(), Rect(300 - 120, 100, 40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0));
    expectRect(node->getBoundingBox(), Rect(300 - 120 + 20, 100, 40, 20));
}

TEST_F(SkeletonTest, DrawEmitsThePoseAsTrianglesWithTheNodesOpacityAndColour) {
    SkeletonAnimation* node = fromText(kTwoSlots);
    scene->addChild(node);
    node->setPosition(100, 50);
    node->setOpacity(128);
    node->setColor(Color3B(255, 128, 255));

    RecordingCanvas canvas;
    scene->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 2u);  // the blend changes between the slots

    const auto& square = canvas.calls[0];
    EXPECT_EQ(square.texture, nullptr);
    EXPECT_EQ(square.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    ASSERT_EQ(square.vertices.size(), 4u);
    EXPECT_EQ(square.indices.size(), 6u);
    EXPECT_EQ(square.vertices[0].position, Vec2(95, 45));  // world coordinates
    EXPECT_EQ(square.vertices[2].position, Vec2(105, 55));
    for (const Vertex& v : square.vertices) EXPECT_EQ(v.color, Color4B(255, 0, 0, 128));

    const auto& glow = canvas.calls[1];
    EXPECT_EQ(glow.blend, BlendFunc::ADDITIVE);
    EXPECT_GE(glow.vertices.size(), 16u);
    EXPECT_EQ(glow.indices.size(), 3 * (glow.vertices.size() - 2));
    for (int index : glow.indices) EXPECT_LT(static_cast<size_t>(index), glow.vertices.size());
    // green × node green 128, alpha 128 (slot) × 128 (node)
    for (const Vertex& v : glow.vertices) {
        EXPECT_EQ(v.color, Color4B(0, 128, 0, 64));
        EXPECT_NEAR(v.position.distance(Vec2(120, 50)), 5, 1e-3f);
    }

    // A parent fading its children reaches every attachment; a fully transparent skeleton draws nothing.
    scene->setCascadeOpacityEnabled(true);
    scene->setOpacity(128);
    canvas.calls.clear();
    scene->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 64);
    node->setOpacity(0);
    canvas.calls.clear();
    scene->visit(canvas, AffineTransform::IDENTITY);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(SkeletonTest, DrawFollowsTheAnimationAndShowsImageRegionsTextured) {
    SkeletonAnimation* node = walker();
    RecordingCanvas canvas;
    node->visit(canvas, AffineTransform::IDENTITY);
    // The five shapes go out untextured in one batch, the eye with the atlas's texture in another.
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].texture, nullptr);
    const Texture* image = TextureCache::getInstance().getTextureForKey("walker.png");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->isPlaceholder());
    EXPECT_EQ(canvas.calls[1].texture, image);
    const size_t setupVertices = canvas.calls[0].vertices.size() + canvas.calls[1].vertices.size();

    // The eye: its region of the 16×8 image, untinted, as tall as the region.
    auto expectEye = [&](const std::vector<Vec2>& uvs, float low, float high) {
        ASSERT_EQ(canvas.calls.size(), 2u);
        const auto& eye = canvas.calls[1];
        ASSERT_EQ(eye.vertices.size(), uvs.size());
        float bottom = 1e9f, top = -1e9f;
        for (size_t i = 0; i < uvs.size(); ++i) {
            EXPECT_EQ(eye.vertices[i].texCoord, uvs[i]) << i;
            EXPECT_EQ(eye.vertices[i].color, Color4B::WHITE);
            bottom = std::min(bottom, eye.vertices[i].position.y);
            top = std::max(top, eye.vertices[i].position.y);
        }
        EXPECT_GT(top - bottom, low);
        EXPECT_LT(top - bottom, high);
    };
    // Corners bottom-left, bottom-right, top-right, top-left; texture rows run down.
    expectEye({{0, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}}, 8 - 1e-3f, 8 + 1e-3f);  // "eye_open": [0, 0, 8, 8]

    // "hurt" tints the body's slot towards red and lowers its alpha: (200,150,90) × (255,80,80,200).
    node->setAnimation(0, "hurt", false);
    node->update(0.25f);
    canvas.calls.clear();
    node->visit(canvas, AffineTransform::IDENTITY);
    const Color4B hurtBody(200, 47, 28, 200);
    EXPECT_TRUE(std::any_of(canvas.calls[0].vertices.begin(), canvas.calls[0].vertices.end(),
                            [&](const Vertex& v) { return v.color == hurtBody; }));

    // "idle2" closes the eye for a moment: another region, same quad count.
    node->setAnimation(0, "idle2", false);
    node->update(1.85f);
    canvas.calls.clear();
    node->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].vertices.size() + canvas.calls[1].vertices.size(), setupVertices);
    // "eye_closed": [8, 0, 8, 2], 2 high but turned a little with the head.
    expectEye({{0.5f, 0.25f}, {1, 0.25f}, {1, 0}, {0.5f, 0}}, 1.9f, 3);
}

// The atlas image reloaded at another size (the same texture, new pixels): the regions sample it anew.
TEST_F(SkeletonTest, AnAtlasImageReloadedAtAnotherSizeIsSampledAnew) {
    SkeletonAnimation* node = walker();
    auto eyeTexCoords = [&] {
        RecordingCanvas canvas;
        node->visit(canvas, AffineTransform::IDENTITY);
        std::vector<Vec2> uvs;
        if (canvas.calls.size() == 2)
            for (const Vertex& v : canvas.calls[1].vertices) uvs.push_back(v.texCoord);
        return uvs;
    };
    EXPECT_EQ(eyeTexCoords(), (std::vector<Vec2>{{0, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}}));  // [0, 0, 8, 8] of 16×8
    addPng("walker.png", 32, 8);
    ASSERT_TRUE(TextureCache::getInstance().reloadTexture("walker.png"));
    node->update(0);
    EXPECT_EQ(eyeTexCoords(), (std::vector<Vec2>{{0, 1}, {0.25f, 1}, {0.25f, 0}, {0, 0}}));  // of 32×8
}

// Back to front: two images of one texture, a flat box, an image whose rect runs past the image's corner, and
// an additive image. The 32×16 image "parts.png" holds the regions.
TEST_F(SkeletonTest, ImagePiecesBatchByTextureAndBlend) {
    addPng("parts.png", 32, 16);
    addAsset("parts.atlas", R"({"image": "parts.png", "regions": {
      "middle": {"rect": [8, 4, 16, 8]}, "whole": {"rect": [0, 0, 32, 16]}, "edge": {"rect": [24, 8, 16, 16]}}})");
    addAsset("parts.json.txt", R"({
      "bones": [{"name": "root"}],
      "slots": [
        {"name": "a", "bone": "root", "attachment": "a", "color": [255, 255, 255, 128],
         "attachments": {"a": {"type": "image", "region": "middle", "color": [255, 128, 0]}}},
        {"name": "b", "bone": "root", "attachment": "b", "attachments": {"b": {"type": "image", "region": "whole"}}},
        {"name": "box", "bone": "root", "attachment": "box",
         "attachments": {"box": {"type": "rectangle", "width": 4, "height": 4}}},
        {"name": "c", "bone": "root", "attachment": "c", "attachments": {"c": {"type": "image", "region": "edge"}}},
        {"name": "glow", "bone": "root", "attachment": "glow", "blend": "additive",
         "attachments": {"glow": {"type": "image", "region": "middle"}}}
      ]
    })");
    testsupport::LogCapture log;
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile("parts.json.txt", "parts.atlas");
    EXPECT_TRUE(log.lines.empty());
    RecordingCanvas canvas;
    node->visit(canvas, AffineTransform::IDENTITY);
    const Texture* parts = TextureCache::getInstance().getTextureForKey("parts.png");
    ASSERT_NE(parts, nullptr);

    const std::vector<Vec2> middle = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}};
    const std::vector<Vec2> whole = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::vector<Vec2> edge = {{0.75f, 1}, {1, 1}, {1, 0.5f}, {0.75f, 0.5f}};  // cut to the image
    const std::vector<Vec2> none(4, Vec2::ZERO);
    struct Expected {
        const Texture* texture;
        BlendFunc blend;
        std::vector<std::vector<Vec2>> quads;
    };
    const Expected expected[] = {
        {parts, BlendFunc::ALPHA_NON_PREMULTIPLIED, {middle, whole}},
        {nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED, {none}},
        {parts, BlendFunc::ALPHA_NON_PREMULTIPLIED, {edge}},
        {parts, BlendFunc::ADDITIVE, {middle}},
    };
    ASSERT_EQ(canvas.calls.size(), std::size(expected));
    for (size_t c = 0; c < std::size(expected); ++c) {
        SCOPED_TRACE("call " + std::to_string(c));
        const auto& call = canvas.calls[c];
        EXPECT_EQ(call.texture, expected[c].texture);
        EXPECT_EQ(call.blend, expected[c].blend);
        std::vector<Vec2> uvs, wanted;
        for (const Vertex& v : call.vertices) uvs.push_back(v.texCoord);
        for (const auto& quad : expected[c].quads) wanted.insert(wanted.end(), quad.begin(), quad.end());
        EXPECT_EQ(uvs, wanted);
        // Each quad's two triangles index its own corners.
        ASSERT_EQ(call.indices.size(), 6 * expected[c].quads.size());
        for (size_t i = 0; i < call.indices.size(); ++i) EXPECT_EQ(static_cast<size_t>(call.indices[i]) / 4, i / 6);
    }
    // An image's colour and its slot's tint the texture.
    EXPECT_EQ(canvas.calls[0].vertices[0].color, Color4B(255, 128, 0, 128));
    EXPECT_EQ(canvas.calls[0].vertices[4].color, Color4B::WHITE);
}

TEST_F(SkeletonTest, AMissingAtlasImageShowsThePlaceholderOverEveryRegion) {
    addAsset("lost.atlas", R"({"image": "art/lost.png", "regions": {
      "eye_open": {"rect": [0, 0, 8, 8]}, "eye_closed": {"rect": [8, 0, 8, 2]}}})");
    testsupport::LogCapture log;
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile("walker.json.txt", "lost.atlas");
    EXPECT_FALSE(node->isEmpty());
    ASSERT_EQ(log.lines.size(), 1u);  // the texture cache's line
    EXPECT_NE(log.lines[0].find("\"art/lost.png\""), std::string::npos) << log.lines[0];
    // Sizes come from the atlas, not the image.
    EXPECT_EQ(node->getBoundingBox(), walker()->getBoundingBox());

    RecordingCanvas canvas;
    node->visit(canvas, AffineTransform::IDENTITY);
    ASSERT_EQ(canvas.calls.size(), 2u);
    const Texture* placeholder = canvas.calls[1].texture;
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(placeholder, TextureCache::getInstance().getTextureForKey("art/lost.png"));
    const std::vector<Vec2> whole = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ASSERT_EQ(canvas.calls[1].vertices.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(canvas.calls[1].vertices[i].texCoord, whole[i]);
        EXPECT_EQ(canvas.calls[1].vertices[i].color, Color4B::WHITE);  // tinted as the image would be
    }

    // Another skeleton of that atlas shares the placeholder without another line.
    RecordingCanvas again;
    SkeletonAnimation::createWithJsonFile("walker.json.txt", "lost.atlas")->visit(again, AffineTransform::IDENTITY);
    EXPECT_EQ(log.lines.size(), 1u);
    ASSERT_EQ(again.calls.size(), 2u);
    EXPECT_EQ(again.calls[1].texture, placeholder);
}

// A node drawn frame after frame keeps what it can of the last frame's triangles; whatever its pieces become
// (another shape with another vertex count, one hidden or shown again), it draws what a new node in the same
// state draws.
TEST_F(SkeletonTest, ChangingPiecesDrawLikeANewNodeInTheSameState) {
    const std::string json = R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
      "slots": [
        {"name": "a", "bone": "root", "attachment": "a",
         "attachments": {"a": {"type": "rectangle", "width": 6, "height": 4, "color": [10, 20, 30]}}},
        {"name": "b", "bone": "arm", "attachment": "round",
         "attachments": {"round": {"type": "ellipse", "x": 3, "width": 8, "height": 5, "color": [0, 200, 0]},
                         "box": {"type": "rectangle", "width": 2, "height": 9, "color": [200, 0, 0]}}},
        {"name": "c", "bone": "arm", "attachment": "c",
         "attachments": {"c": {"type": "polygon", "points": [0, 0, 4, 0, 5, 3, 2, 6, -1, 3]}}}
      ],
      "animations": {
        "morph": {"duration": 1, "bones": {"arm": {"translate": [[0, 0, 0], [1, 40, 10]]}},
                  "slots": {"a": {"attachment": [[0.5, null]]}, "b": {"attachment": [[0.25, "box"], [0.75, "round"]]}}}
      }
    })";
    addAsset("morph.json.txt", json);
    auto drawn = [](SkeletonAnimation* node) {
        RecordingCanvas canvas;
        node->visit(canvas, AffineTransform::translation(7, -3));
        return canvas.calls;
    };
    auto expectSame = [](const std::vector<RecordingCanvas::Call>& actual,
                         const std::vector<RecordingCanvas::Call>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t c = 0; c < actual.size(); ++c) {
            EXPECT_EQ(actual[c].texture, expected[c].texture);
            EXPECT_EQ(actual[c].blend, expected[c].blend);
            EXPECT_EQ(actual[c].indices, expected[c].indices);
            ASSERT_EQ(actual[c].vertices.size(), expected[c].vertices.size());
            for (size_t v = 0; v < actual[c].vertices.size(); ++v) {
                EXPECT_EQ(actual[c].vertices[v].position, expected[c].vertices[v].position) << v;
                EXPECT_EQ(actual[c].vertices[v].texCoord, expected[c].vertices[v].texCoord) << v;
                EXPECT_EQ(actual[c].vertices[v].color, expected[c].vertices[v].color) << v;
            }
        }
    };
    SkeletonAnimation* kept = SkeletonAnimation::createWithJsonFile("morph.json.txt", "");
    ASSERT_FALSE(kept->isEmpty());
    kept->setAnimation(0, "morph", true);
    drawn(kept);
    // Through the loop and round again: ellipse, box, box without "a", ellipse without "a", back to the start.
    // Steps of whole eighths add up exactly, so both nodes sit at the very same time.
    const float steps[] = {0.125f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    float time = 0;
    for (float step : steps) {
        time += step;
        SCOPED_TRACE("time " + std::to_string(time));
        kept->update(step);
        SkeletonAnimation* fresh = SkeletonAnimation::createWithJsonFile("morph.json.txt", "");
        fresh->setAnimation(0, "morph", true);
        fresh->update(time);
        expectSame(drawn(kept), drawn(fresh));
    }
}
