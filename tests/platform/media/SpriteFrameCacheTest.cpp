/*
 * Loads sprite frame lists into the frame cache and checks the frames by rect, offset, original
 * size and texture. Tests write the list and its sheet first and load the list afterwards, because
 * the sheet is looked up while loading and a placeholder takes its place if it is missing. The
 * fixture's logs gather the complaints, and linesMentioning counts those about one name. Lookups
 * compare pointers to show whether a frame or texture is shared or was made anew.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/Texture.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;

namespace {

using FrameLists = mediatest::MediaTest;

// Reads by full path from the source tree. The test still has to write the text under a resource
// name before the cache can load it.
std::string fixture(const std::string& name) {
    return FileUtils::getStringFromFullPath(std::string(MQ_SOURCE_DIR) + "/tests/platform/media/fixtures/" + name);
}

// The first JSON block of the format's page, so the page's example is known to load.
std::string documentedExample() {
    std::string page = FileUtils::getStringFromFullPath(std::string(MQ_SOURCE_DIR) + "/docs/sprite-frames.md");
    size_t start = page.find("```json\n");
    // The opening fence is 8 characters long, newline included. If it was not found, start is npos
    // and start + 8 wraps around to 7, which does no harm because the next line checks start
    // before anything is cut out.
    size_t end = page.find("```", start + 8);
    if (start == std::string::npos || end == std::string::npos) return "";
    return page.substr(start + 8, end - start - 8);
}

TEST_F(FrameLists, TheDocumentedExampleLoads) {
    std::string example = documentedExample();
    ASSERT_FALSE(example.empty());
    writeText("sheet.plist", example);
    RefPtr<Image> sheet(mediatest::flatImage(64, 64, Color4B::WHITE));
    writePng("sheet.png", sheet.get());

    ASSERT_TRUE(frames().addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(logs.lines.empty());
    SpriteFrame* leaf = frames().getSpriteFrameByName("leaf1.png");
    // Asking for the sheet again returns the same texture, so the frame shares the cached one and
    // holds no copy.
    EXPECT_EQ(leaf->getTexture(), textures().addImage("sheet.png"));
    EXPECT_EQ(leaf->getRect(), Rect(32, 0, 30, 40));
    EXPECT_EQ(leaf->getOffset(), Vec2(1, -2));
    // Larger than the 30 by 40 rect: the original size describes the picture before its border was
    // trimmed, and the offset goes with it.
    EXPECT_EQ(leaf->getOriginalSize(), Size(34, 48));
    EXPECT_EQ(frames().getSpriteFrameByName("sun.png")->getOriginalSize(), Size(64, 16));
    EXPECT_TRUE(frames().hasSpriteFrame("leaf0.png"));
}

TEST_F(FrameLists, GoodFramesLoadAndBadEntriesAreLeftOutByName) {
    // List and sheet share a folder and a base name, which is how the sheet is found.
    writeText("batchs/frames.plist", fixture("frames.plist"));
    RefPtr<Image> sheet(mediatest::flatImage(32, 32, Color4B::BLUE));
    writePng("batchs/frames.png", sheet.get());

    // By its folder: the sheet is found next to the list.
    ASSERT_TRUE(frames().addSpriteFramesWithFile("batchs/frames.plist"));
    EXPECT_TRUE(frames().isSpriteFramesWithFileLoaded("batchs/frames.plist"));
    SpriteFrame* star0 = frames().getSpriteFrameByName("star0.png");
    EXPECT_EQ(star0->getTexture(), textures().addImage("batchs/frames.png"));
    EXPECT_FALSE(star0->getTexture()->isPlaceholder());
    EXPECT_EQ(star0->getRect(), Rect(4, 8, 16, 12));
    EXPECT_EQ(star0->getOffset(), Vec2::ZERO);
    // Equal to the rect's size, with a zero offset, as for a picture that was not trimmed. star1
    // below has both values set.
    EXPECT_EQ(star0->getOriginalSize(), Size(16, 12));
    SpriteFrame* star1 = frames().getSpriteFrameByName("star1.png");
    EXPECT_EQ(star1->getOffset(), Vec2(-1.5f, 2));
    EXPECT_EQ(star1->getOriginalSize(), Size(14, 24));

    for (const char* bad : {"no-height.png", "text-x.png", "negative.png", "not-an-object.png"}) {
        EXPECT_FALSE(frames().hasSpriteFrame(bad)) << bad;
        // Searching with the quotes included keeps a name from matching inside a longer one.
        EXPECT_EQ(linesMentioning(std::string("\"") + bad + "\""), 1u) << bad;
    }
    // One line for each bad entry and none besides, so the good frames and the sheet loaded
    // without complaint.
    EXPECT_EQ(logs.lines.size(), 4u);
}

TEST_F(FrameLists, AMissingFrameGivesAPlaceholderFrameAndOneLogLine) {
    SpriteFrame* missing = frames().getSpriteFrameByName("nope.png");
    ASSERT_NE(missing, nullptr);
    ASSERT_NE(missing->getTexture(), nullptr);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_EQ(missing->getRect(), Rect(0, 0, 64, 64));
    // The placeholder is remembered: the second lookup gives the same frame and logs nothing, so
    // code that asks for a missing name each frame does not flood the log.
    EXPECT_EQ(frames().getSpriteFrameByName("nope.png"), missing);
    EXPECT_EQ(linesMentioning("nope.png"), 1u);
    // A lookup that fell back to the placeholder does not make the name count as present.
    EXPECT_FALSE(frames().hasSpriteFrame("nope.png"));

    // A real frame added later takes the name over.
    RefPtr<Image> art(mediatest::flatImage(8, 8, Color4B::RED));
    RefPtr<Texture> texture(Texture::create(art.get()));
    SpriteFrame* real = SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 8, 8));
    frames().addSpriteFrame(real, "nope.png");
    EXPECT_EQ(frames().getSpriteFrameByName("nope.png"), real);
    // Adding null is ignored. It neither replaces nor removes the frame already held under the
    // name.
    frames().addSpriteFrame(nullptr, "nope.png");
    EXPECT_EQ(frames().getSpriteFrameByName("nope.png"), real);
    frames().removeSpriteFrameByName("nope.png");
    EXPECT_FALSE(frames().hasSpriteFrame("nope.png"));
}

TEST_F(FrameLists, ListsThatCannotBeReadAddNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> content;  // none: no file
    } cases[] = {
        {"absent.plist", std::nullopt},
        {"../outside.plist", std::nullopt},
        {"broken.plist", "{ \"frames\": { "},
        {"array.plist", "[1, 2]"},
        {"no-frames.plist", "{ \"texture\": \"a.png\" }"},
        {"frames-array.plist", "{ \"frames\": [] }"},
        {"texture-number.plist", "{ \"texture\": 5, \"frames\": { \"a.png\": { \"x\": 0, \"y\": 0, \"w\": 1, \"h\": 1 } } }"},
        {"deep.plist", "{ \"frames\": {}, \"deep\": " + std::string(40, '[') + std::string(40, ']') + " }"},
    };
    // Each list is refused as a whole: the call returns false, the list does not count as loaded,
    // and exactly one line is logged.
    for (const Case& c : cases) {
        logs.lines.clear();
        // The cases without content write nothing, so their names lead to no file made by this
        // test.
        if (c.content) writeText(c.name, *c.content);
        EXPECT_FALSE(frames().addSpriteFramesWithFile(c.name)) << c.name;
        EXPECT_FALSE(frames().isSpriteFramesWithFileLoaded(c.name)) << c.name;
        EXPECT_EQ(logs.lines.size(), 1u) << c.name;
    }
    // The list whose texture is a number holds a well-formed a.png. It must not get in, because
    // the error lies in the list itself and not in one entry.
    EXPECT_FALSE(frames().hasSpriteFrame("a.png"));
}

TEST_F(FrameLists, AListIsReadOnceAndTheFirstFrameOfANameStays) {
    // Both lists define shared.png with different rects, so the rect shows which of them won.
    writeText("one.plist", R"({ "frames": { "shared.png": { "x": 1, "y": 1, "w": 2, "h": 2 } } })");
    writeText("two.plist", R"({ "frames": { "shared.png": { "x": 5, "y": 5, "w": 3, "h": 3 },
                                          "own.png": { "x": 0, "y": 0, "w": 1, "h": 1 } } })");
    ASSERT_TRUE(frames().addSpriteFramesWithFile("one.plist"));
    // No sheet: the default name ("one.png") is missing, so the frames carry its placeholder.
    EXPECT_EQ(linesMentioning("\"one.png\""), 1u);
    SpriteFrame* shared = frames().getSpriteFrameByName("shared.png");
    EXPECT_TRUE(shared->getTexture()->isPlaceholder());
    EXPECT_EQ(shared->getRect(), Rect(1, 1, 2, 2));

    // Succeeds although one of its names is already taken. The frame held first stays, and the
    // list's other frame is still added.
    ASSERT_TRUE(frames().addSpriteFramesWithFile("two.plist"));
    EXPECT_EQ(frames().getSpriteFrameByName("shared.png"), shared);
    EXPECT_TRUE(frames().hasSpriteFrame("own.png"));

    // Loading a list again does not read it again.
    frames().removeSpriteFrameByName("own.png");
    // Returns true because the list counts as loaded, yet own.png stays away: removing a single
    // frame does not make its list load again.
    EXPECT_TRUE(frames().addSpriteFramesWithFile("two.plist"));
    EXPECT_FALSE(frames().hasSpriteFrame("own.png"));
    // Clearing all frames also forgets which lists were loaded, so the same call now reads the
    // file and brings own.png back.
    frames().removeSpriteFrames();
    EXPECT_TRUE(frames().addSpriteFramesWithFile("two.plist"));
    EXPECT_TRUE(frames().hasSpriteFrame("own.png"));
}

}  // namespace
