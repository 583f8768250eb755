/*
 * Loads skeletons from JSON and atlas files and checks the bones, slots, attachments, bounding
 * boxes and draw calls that result, along with the log lines for files that cannot be used. Apart
 * from the comparison with the format's page, the tests build nodes through walker() or
 * createWithJsonFile, reading files that the fixture or addAsset has put in a temp resource root.
 * Complaints are expected during creation, so a LogCapture has to exist before the node it watches
 * is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/media/SkeletonTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using skeletontest::kFixtures;
using engine::testing::RecordingCanvas;
using skeletontest::SkeletonTest;
using testsupport::LogCapture;
using testsupport::readBytes;

namespace {

// A fenced block of the document whose info string is "json <name>".
std::string documentBlock(const std::string& doc, const std::string& name) {
    // The newline belongs to the fence, so the whole rest of the info string must match: asking
    // for "walker.atlas" does not find a block named "walker.atlas2".
    std::string fence = "```json " + name + "\n";
    size_t start = doc.find(fence);
    if (start == std::string::npos) return "";
    start += fence.size();
    // Searching from past the opening fence keeps its own backticks from being taken for the
    // closing ones. The line break before the closing fence stays in the result, as it must to
    // equal a file that ends in one.
    size_t end = doc.find("```", start);
    return end == std::string::npos ? "" : doc.substr(start, end - start);
}

// Compares field by field, so a failure names the edge or size that differs, and with a tolerance,
// because posed boxes come out of float arithmetic.
void expectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, tolerance);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

}  // namespace

// Covers the path on which nothing goes wrong, so the log has to stay empty, the atlas included.
TEST_F(SkeletonTest, LoadsTheSampleSkeleton) {
    LogCapture log;
    SkeletonAnimation* node = walker();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->isEmpty());
    EXPECT_TRUE(log.lines.empty());

    const SkeletonData& data = node->getSkeletonData();
    EXPECT_EQ(data.bones.size(), 5u);
    // Bones refer to their parent by index into the same vector, so two indices are compared here,
    // not names.
    EXPECT_EQ(data.bones[static_cast<size_t>(data.findBone("head"))].parent, data.findBone("body"));
    ASSERT_EQ(data.slots.size(), 6u);
    EXPECT_EQ(data.slots.front().name, "leg_back");  // drawing order is the file's
    // A slot's attachment field is an index into its own attachments list and picks the one shown
    // in the setup pose.
    const SlotData& eye = data.slots[static_cast<size_t>(data.findSlot("eye"))];
    const AttachmentData& open = eye.attachments[static_cast<size_t>(eye.attachment)];
    EXPECT_EQ(open.name, "open");
    EXPECT_EQ(open.regionIndex, 0);
    EXPECT_EQ(open.width, 8);  // the region's size when the attachment gives none
    EXPECT_EQ(open.height, 8);
    // The content size is separate from the drawn box: 100 by 90 here, while the setup pose below
    // covers 94 by 88.
    EXPECT_EQ(node->getContentSize(), Size(100, 90));

    for (const char* name : {"idle", "idle2", "walk", "hurt"}) EXPECT_TRUE(node->hasAnimation(name)) << name;
    EXPECT_FALSE(node->hasAnimation("run"));
    EXPECT_EQ(node->findAnimation("run"), nullptr);
    EXPECT_FLOAT_EQ(node->findAnimation("hurt")->duration, 0.5f);  // no duration: the last key's time

    // Setup pose: head circle reaches x -54, the body ellipse x 40, the ear's tip y 88, the feet y 0.
    expectRect(node->getBoundingBox(), Rect(-54, 0, 94, 88));
}

TEST_F(SkeletonTest, DocumentExampleIsTheSampleFile) {
    std::string doc = readBytes(std::string(MQ_SOURCE_DIR) + "/docs/skeleton-format.md");
    // An empty page would give "" for each block, and "" would equal a fixture that also read as
    // empty. Stopping here keeps the comparison from passing on nothing.
    ASSERT_FALSE(doc.empty());
    for (const char* name : {"walker.json.txt", "walker.atlas"})
        EXPECT_EQ(documentBlock(doc, name), readBytes(kFixtures + name)) << name;
}

// The scale goes into the loaded lengths, which leaves the node's own scale at 1 for callers to
// set on top of it.
TEST_F(SkeletonTest, CreationScaleScalesTheDataButNotTheNode) {
    SkeletonAnimation* full = walker(1);
    SkeletonAnimation* half = walker(0.5f);
    EXPECT_EQ(half->getScaleX(), 1);
    EXPECT_EQ(half->getScaleY(), 1);
    EXPECT_EQ(half->getContentSize(), Size(50, 45));
    // The full-size box Rect(-54, 0, 94, 88) with each number halved.
    expectRect(half->getBoundingBox(), Rect(-27, 0, 47, 44));

    // Translations shrink with the data; times, angles and scale factors do not.
    for (SkeletonAnimation* node : {full, half}) {
        // Neither node is in the scene, so the explicit update is what moves them, by exactly the
        // same time.
        node->setAnimation(0, "idle", true);
        node->update(0.5f);
    }
    EXPECT_NEAR(half->getBoundingBox().size.height, full->getBoundingBox().size.height / 2, 1e-3f);
    // At 0.5 s idle has raised the top by 3 units at full size, so the half-size top is 44 + 1.5 =
    // 45.5. A translation left unscaled would put it at 47.
    EXPECT_NEAR(half->getBoundingBox().getMaxY(), 88 * 0.5f + 3 * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(half->getCurrent(0)->getAnimationEnd(), 1.0f);
}

// Every way a skeleton file can fail gives an empty node that still works, and says so once.
TEST_F(SkeletonTest, UnusableSkeletonFilesGiveAnEmptyNodeAndOneLogLine) {
    // Opens the root object with one valid bone and a trailing comma. Each case that uses it adds
    // one more member and the closing brace, so that member is the only thing wrong.
    const std::string bone = R"({"bones": [{"name": "root"}], )";
    struct Case {
        const char* what;
        const char* name;  // the file asked for
        std::string text;  // written as "bad.json.txt" unless empty
        const char* logged;
    };
    // The logged text is a fragment of the expected line, often the path to the bad value, such as
    // bones[0].x. In the deeply nested case, 100000 brackets could exhaust the stack of a parser
    // that recursed without a limit. In the float case, 1e39 fits a double but lies above the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {"missing file", "absent.json.txt", "", "cannot read skeleton \"absent.json.txt\""},
        {"empty file", "bad.json.txt", "", "cannot read skeleton"},
        {"not JSON", "bad.json.txt", "{\"bones\": [", "not JSON"},
        {"nested thousands of levels deep", "bad.json.txt",
         "{\"bones\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "nested more than 32 levels deep"},
        {"root not an object", "bad.json.txt", "[1, 2]", "the file: expected an object"},
        {"no bones", "bad.json.txt", "{}", "bones: missing"},
        {"number of the wrong type", "bad.json.txt", R"({"bones": [{"name": "root", "x": "12"}]})",
         "bones[0].x: expected a number"},
        {"parent not earlier", "bad.json.txt", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bones[0].parent: no earlier bone \"b\""},
        {"repeated bone", "bad.json.txt", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "repeats \"a\""},
        {"repeated animation", "bad.json.txt", bone + R"("animations": {"a": {}, "a": {}}})",
         "animations: repeats \"a\""},
        {"slot on no bone", "bad.json.txt", bone + R"("slots": [{"name": "s", "bone": "nope"}]})",
         "slots[0].bone: no bone \"nope\""},
        {"unknown shape", "bad.json.txt",
         bone + R"("slots": [{"name": "s", "bone": "root", "attachments": {"a": {"type": "star"}}}]})",
         "slots[0].attachments.a.type: unknown type \"star\""},
        {"rectangle without height", "bad.json.txt",
         bone + R"("slots": [{"name": "s", "bone": "root",)"
                R"( "attachments": {"a": {"type": "rectangle", "width": 4}}}]})",
         "slots[0].attachments.a.height: missing"},
        {"polygon of two points", "bad.json.txt",
         bone + R"("slots": [{"name": "s", "bone": "root",)"
                R"( "attachments": {"a": {"type": "polygon", "points": [0, 0, 1, 1]}}}]})",
         "points: expected x, y pairs of at least 3 points"},
        {"colour out of range", "bad.json.txt",
         bone + R"("slots": [{"name": "s", "bone": "root", "color": [300, 0, 0]}]})", "slots[0].color[0]: expected 0..255"},
        {"shown attachment unknown", "bad.json.txt",
         bone + R"("slots": [{"name": "s", "bone": "root", "attachment": "x"}]})", "no attachment \"x\""},
        {"keys out of order", "bad.json.txt",
         bone + R"("animations": {"a": {"bones": {"root": {"rotate": [[1, 0], [0.5, 10]]}}}}})",
         "animations.a.bones.root.rotate[1][0]: earlier than the key before"},
        {"key of the wrong size", "bad.json.txt",
         bone + R"("animations": {"a": {"bones": {"root": {"translate": [[0, 1]]}}}}})", "translate[0]: expected [time"},
        {"animated bone unknown", "bad.json.txt",
         bone + R"("animations": {"a": {"bones": {"tail": {"rotate": [[0, 1]]}}}}})", "animations.a.bones.tail: no such bone"},
        {"negative duration", "bad.json.txt", bone + R"("animations": {"a": {"duration": -1}}})",
         "animations.a.duration: must not be negative"},
        {"number beyond float", "bad.json.txt", R"({"bones": [{"name": "root", "y": 1e39}]})", "bones[0].y: out of range"},
        {"name leaving the root", "../walker.json.txt", "", "refused skeleton name \"../walker.json.txt\""},
        {"absolute name", "/etc/hostname", "", "refused skeleton name \"/etc/hostname\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten for each case, with an empty text too, so no case reads what the one before it
        // left. The cases that name another file do not depend on it.
        addAsset("bad.json.txt", c.text);
        // A new capture for each case makes the count below start from zero.
        LogCapture log;
        SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(c.name, "walker.atlas", 1);
        // Failure is reported by isEmpty() and not by a null pointer, so callers can use the node
        // without a check.
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isEmpty());
        // Has to stop the test on a mismatch, since the next line indexes the first entry.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];

        // The empty node behaves: no animations, a box at its position, nothing drawn.
        node->setPosition(30, 40);
        // "idle" exists in the sample but not here. Both calls give null, so callers that use the
        // returned entry must check it.
        EXPECT_EQ(node->setAnimation(0, "idle", true), nullptr);
        EXPECT_EQ(node->addAnimation(0, "idle", true, 0), nullptr);
        node->update(1);
        expectRect(node->getBoundingBox(), Rect(30, 40, 0, 0));
        RecordingCanvas canvas;
        node->visit(canvas, AffineTransform::IDENTITY);
        EXPECT_TRUE(canvas.calls.empty());
        // The empty node also has to get through frames of the running scene. Taking it out
        // afterwards leaves the scene without it for the next case.
        scene->addChild(node);
        stepFrames(2);
        node->removeFromParent();
    }
}

// A bad atlas costs the skeleton its images and nothing more: bones, slots and shapes still load,
// and at most one line is logged.
TEST_F(SkeletonTest, AtlasProblemsLeaveImagesAsFlatShapes) {
    addAsset("unsafe.atlas", R"({"image": "../walker.png", "regions": {}})");
    addAsset("other.atlas", R"({"image": "walker.png", "regions": {"eye_open": {"rect": [0, 0, 4, 4]}}})");
    addAsset("wrong.atlas", R"({"image": "walker.png", "regions": {"eye_open": {"rect": [0, 0, 4]}}})");
    // The braces are never closed, yet the expected complaint is about depth, so the nesting limit
    // has to trip before the end of the text is reached.
    addAsset("deep.atlas", "{\"image\": \"walker.png\", \"regions\": " + std::string(100000, '{') + "}");
    struct Case {
        const char* atlas;
        const char* logged;  // "" = no line
        float eyeWidth;      // the open eye's width: the region's when found, else 0
        bool textured;       // the open eye draws its region of the image (else flat, like the shapes)
    };
    // Width tells which region was used: 8 from the sample atlas, 4 from the rect [0, 0, 4, 4] in
    // other.atlas, 0 when no region was found. The last case also shows that one missing region
    // does not spoil another, since eye_open still draws its image while eye_closed is reported.
    const Case cases[] = {
        {"walker.atlas", "", 8, true},
        {"", "", 0, false},  // no atlas named: nothing to complain about
        {"absent.atlas", "cannot read atlas \"absent.atlas\"", 0, false},
        {"unsafe.atlas", "atlas \"unsafe.atlas\" is not valid: image: not a resource name", 0, false},
        {"wrong.atlas", "regions.eye_open.rect: expected [x, y, width, height]", 0, false},
        {"deep.atlas", "atlas \"deep.atlas\" is not valid: nested more than 32 levels deep", 0, false},
        {"other.atlas", "uses region \"eye_closed\", which atlas \"other.atlas\" lacks", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        LogCapture log;
        SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile("walker.json.txt", c.atlas, 1);
        EXPECT_FALSE(node->isEmpty());
        // An empty expected text means the log must be empty. Searching for "" would match any
        // line and prove nothing.
        if (*c.logged) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
        const SkeletonData& data = node->getSkeletonData();
        const SlotData& eye = data.slots[static_cast<size_t>(data.findSlot("eye"))];
        EXPECT_EQ(eye.attachments[static_cast<size_t>(eye.attachment)].width, c.eyeWidth);
        RecordingCanvas canvas;
        node->visit(canvas, AffineTransform::IDENTITY);
        // The flat shapes share one draw call without a texture. An open eye with a texture needs
        // a second call, which comes last, so back() is the eye's call when there are two.
        ASSERT_EQ(canvas.calls.size(), c.textured ? 2u : 1u);
        EXPECT_EQ(canvas.calls.back().texture != nullptr, c.textured);
    }
}

// A NaN let through would spread into each coordinate it multiplies, and no box comparison could
// hold. Falling back to 1 must give the same box as the unscaled sample, with one line logged.
TEST_F(SkeletonTest, NonFiniteCreationScaleFallsBackToOne) {
    LogCapture log;
    SkeletonAnimation* node = walker(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(node->isEmpty());
    EXPECT_EQ(log.lines.size(), 1u);
    expectRect(node->getBoundingBox(), Rect(-54, 0, 94, 88));
}
