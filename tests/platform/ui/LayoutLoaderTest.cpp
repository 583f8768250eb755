/*
 * Loads JSON layouts through createNode and createTimeline and checks the tree, its properties and
 * the captured log together. A file that cannot be used gives null and one log line; a wrong
 * member inside a usable file is logged and skipped, and the rest of the tree is still built.
 * Files come either from the fixtures or from text a test writes itself, in which case the files
 * and the resource root must be in place before the load. Where a test loads in a loop and counts
 * lines, it clears the log before each load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "platform/base/Ref.h"
#include "platform/scene/Layer.h"
#include "platform/media/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TimelineAction.h"
#include "tests/platform/ui/LayoutTestSupport.h"

using namespace engine;
using engine::ui::LayoutLoader;

namespace {

using LayoutLoading = uitest::LayoutTest;

// Names in the parent's child order, which is sorted by z-order, so a test can compare the order
// as well.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

// Every common property of a node equals a fresh Node's.
void expectDefaults(const Node* node) {
    // The RefPtr owns the node for the length of the comparison. Comparing against a fresh node,
    // rather than fixed numbers, keeps this right if a default changes.
    RefPtr<Node> fresh(Node::create());
    EXPECT_EQ(node->getTag(), fresh->getTag());
    EXPECT_EQ(node->getPosition(), fresh->getPosition());
    EXPECT_EQ(node->getAnchorPoint(), fresh->getAnchorPoint());
    EXPECT_EQ(node->getContentSize(), fresh->getContentSize());
    EXPECT_EQ(node->getScaleX(), fresh->getScaleX());
    EXPECT_EQ(node->getScaleY(), fresh->getScaleY());
    EXPECT_EQ(node->getRotation(), fresh->getRotation());
    EXPECT_EQ(node->isVisible(), fresh->isVisible());
    EXPECT_EQ(node->getOpacity(), fresh->getOpacity());
    EXPECT_EQ(node->getColor(), fresh->getColor());
    EXPECT_EQ(node->getLocalZOrder(), fresh->getLocalZOrder());
    EXPECT_EQ(node->isCascadeOpacityEnabled(), fresh->isCascadeOpacityEnabled());
    EXPECT_EQ(node->isCascadeColorEnabled(), fresh->isCascadeColorEnabled());
    // A rejected "layout" member must not leave an empty component behind.
    EXPECT_EQ(node->getLayoutComponent(), nullptr);
}

TEST_F(LayoutLoading, ReadsEveryCommonMember) {
    Node* root = LayoutLoader::createNode("tree.csb");
    ASSERT_NE(root, nullptr);
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(750, 1334));

    Node* full = root->getChildByName("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getTag(), 42);
    EXPECT_EQ(full->getPosition(), Vec2(12.5f, -40));
    EXPECT_EQ(full->getAnchorPoint(), Vec2(0.25f, 1));
    EXPECT_EQ(full->getContentSize(), Size(200, 80));
    EXPECT_EQ(full->getScaleX(), 1.5f);
    EXPECT_EQ(full->getScaleY(), -2);
    EXPECT_EQ(full->getRotation(), 30);
    EXPECT_FALSE(full->isVisible());
    EXPECT_EQ(full->getOpacity(), 100);
    EXPECT_EQ(full->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(full->getLocalZOrder(), 5);
    EXPECT_TRUE(full->isCascadeOpacityEnabled());
    EXPECT_TRUE(full->isCascadeColorEnabled());
}

TEST_F(LayoutLoading, BuildsNestedNamedNodesInZOrder) {
    Node* root = LayoutLoader::createNode("tree.csb");
    ASSERT_NE(root, nullptr);
    // "back" has z −3, "full" z 5; the rest keep file order.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"back", "frame", "tint", "badgeHolder", "full"}));

    Node* frame = root->getChildByName("frame");
    EXPECT_EQ(frame->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    Node* ok = frame->getChildByName("btnOk");
    EXPECT_EQ(ok->getTag(), 1);
    EXPECT_EQ(ok->getAnchorPoint(), Vec2(1, 0));
    EXPECT_TRUE(ok->isVisible());
    EXPECT_FALSE(frame->getChildByName("btnCancel")->isVisible());
    Node* row = frame->getChildByName("row");
    EXPECT_EQ(row->getChildByName("lblPrice")->getTag(), 3);
    // A node without a name is still reachable by tag, and its name is empty.
    EXPECT_EQ(row->getChildByTag(4)->getName(), "");
}

TEST_F(LayoutLoading, BuildsLayersAndNestedFiles) {
    Node* root = LayoutLoader::createNode("tree.csb");
    ASSERT_NE(root, nullptr);
    auto* tint = dynamic_cast<LayerColor*>(root->getChildByName("tint"));
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->getContentSize(), Size(100, 50));
    EXPECT_EQ(tint->getColor(), Color3B::BLUE);
    EXPECT_EQ(tint->getOpacity(), 64);

    // badge.csb's root, renamed and moved by the referring node; its tag and size stay.
    Node* badge = root->getChildByName("badgeHolder");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTag(), 9);
    EXPECT_EQ(badge->getContentSize(), Size(64, 64));
    EXPECT_EQ(badge->getPosition(), Vec2(5, 6));
    EXPECT_EQ(childNames(badge), (std::vector<std::string>{"icon", "extra"}));
}

// The reference that would close the circle is replaced by a childless node that keeps its name,
// and one line says so. Without that stop the load would nest without end.
TEST_F(LayoutLoading, AFileReferringBackToItselfStops) {
    Node* root = LayoutLoader::createNode("selfRef.csb");
    ASSERT_NE(root, nullptr);
    Node* again = root->getChildByName("again");
    ASSERT_NE(again, nullptr);
    Node* loop = again->getChildByName("loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->getChildrenCount(), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("refers back to \"selfRef.csb\""), std::string::npos) << log.lines[0];
}

TEST_F(LayoutLoading, EveryLoadGivesAnIndependentTree) {
    // The trees belong to no parent, so these references keep them alive when the pool is drained
    // below.
    RefPtr<Node> first(LayoutLoader::createNode("tree.csb"));
    RefPtr<Node> second(LayoutLoader::createNode("tree.csb"));
    ASSERT_TRUE(first && second);
    Node* firstOk = first->getChildByName("frame")->getChildByName("btnOk");
    Node* secondOk = second->getChildByName("frame")->getChildByName("btnOk");
    EXPECT_NE(firstOk, secondOk);
    firstOk->setPosition(99, 99);
    // Only the first tree's frame may lose the button; the second still has btnOk, btnCancel and
    // row, which makes 3.
    firstOk->removeFromParent();
    stepFrames(1);  // drains the pool
    EXPECT_EQ(secondOk->getPosition(), Vec2::ZERO);
    EXPECT_EQ(second->getChildByName("frame")->getChildrenCount(), 3u);
}

struct BadFile {
    const char* name;
    const char* text;  // null: the file is not written
    const char* line;  // what the one log line says
};

// Covers two groups: paths that are refused or not found, and files that exist but do not hold a
// usable layout. A refused path is reported as such and not as a missing file.
TEST_F(LayoutLoading, AFileThatCannotBeReadGivesNullAndOneLine) {
    // 300 arrays inside one another pass the depth limit. The string must outlive cases, which
    // keeps only its c_str().
    std::string deep = "{\"root\": {\"children\": [" + std::string(300, '[') + std::string(300, ']') + "]}}";
    const BadFile cases[] = {
        {"missing.csb", nullptr, "not found"},
        {"../outside.csb", nullptr, "refused"},
        {"/etc/passwd", nullptr, "refused"},
        {"", nullptr, "refused"},
        {"empty.csb", "", "not JSON"},
        {"broken.csb", "{\"root\": {\"name\": }", "not JSON"},
        {"array.csb", "[1, 2]", "no \"root\" object"},
        {"noRoot.csb", "{\"version\": 1}", "no \"root\" object"},
        {"rootString.csb", "{\"root\": \"node\"}", "no \"root\" object"},
        {"future.csb", "{\"version\": 2, \"root\": {}}", "\"version\" should be 1"},
        {"deep.csb", deep.c_str(), "nested more than"},
    };
    for (const BadFile& bad : cases) {
        if (bad.text) std::ofstream(temp.file(bad.name)) << bad.text;
    }
    FileUtils::getInstance().setResourceRoot(temp.path());
    for (const BadFile& bad : cases) {
        // Both entry points read the file the same way, so each must fail alike with one line of
        // its own.
        for (bool timeline : {false, true}) {
            SCOPED_TRACE(std::string(bad.name) + (timeline ? " (timeline)" : ""));
            log.lines.clear();
            if (timeline) EXPECT_EQ(LayoutLoader::createTimeline(bad.name), nullptr);
            else EXPECT_EQ(LayoutLoader::createNode(bad.name), nullptr);
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(std::string("\"") + bad.name + "\""), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find(bad.line), std::string::npos) << log.lines[0];
        }
    }
}

struct WrongMember {
    const char* member;  // JSON text of one member of node "n"
    const char* line;    // what the one log line says
};

// Each case breaks one member in one way: a wrong type, a wrong count of parts, a value out of
// range or an unknown name. 3000000000 is an integer but above the 32-bit limit of 2147483647, and
// 1e300 is a number but too large for a float. A member with one bad part is dropped whole: [-1,
// 5] leaves the size at its default, not 5 high.
TEST_F(LayoutLoading, AWrongTypedMemberIsReportedWithItsPathAndIgnored) {
    const WrongMember cases[] = {
        {R"("tag": "3")", R"(frame/n: "tag" should be an integer)"},
        {R"("tag": 1.5)", R"("tag" should be an integer)"},
        {R"("tag": 3000000000)", R"("tag" should be an integer)"},
        {R"("position": [1])", R"("position" should be [x, y])"},
        {R"("position": "1,2")", R"("position" should be [x, y])"},
        {R"("position": [1, 2, 3])", R"("position" should be [x, y])"},
        {R"("anchor": [0.5, "a"])", R"("anchor" should be [x, y])"},
        {R"("size": [-1, 5])", R"("size" should be [width, height] with neither part negative)"},
        {R"("size": [1e300, 5])", R"("size" should be [width, height])"},
        {R"("scale": 2)", R"("scale" should be [x, y])"},
        {R"("rotation": "x")", R"("rotation" should be a number)"},
        {R"("visible": 1)", R"("visible" should be true or false)"},
        {R"("opacity": 300)", R"("opacity" should be an integer from 0 to 255)"},
        {R"("opacity": -1)", R"("opacity" should be an integer from 0 to 255)"},
        {R"("opacity": 0.5)", R"("opacity" should be an integer from 0 to 255)"},
        {R"("color": [1, 2])", R"("color" should be [r, g, b])"},
        {R"("color": [1, 2, 256])", R"("color" should be [r, g, b])"},
        {R"("color": [1, 2, 3, 4])", R"("color" should be [r, g, b])"},
        {R"("z": true)", R"("z" should be an integer)"},
        {R"("cascadeOpacity": "yes")", R"("cascadeOpacity" should be true or false)"},
        {R"("cascadeColor": 0)", R"("cascadeColor" should be true or false)"},
        {R"("type": 7)", R"("type" should be a string)"},
        {R"("children": {})", R"("children" should be an array)"},
        {R"("children": [5])", R"(frame/n/#0: a child should be an object)"},
        {R"("layout": 5)", R"("layout" should be an object)"},
        {R"("layout": {"left": "x"})", R"("layout.left" should be a number)"},
        {R"("layout": {"leftt": 3})", R"("layout.leftt" is not a known member)"},
        {R"("colour": [1, 2, 3])", R"("colour" is not a known member)"},
    };
    for (const WrongMember& wrong : cases) {
        SCOPED_TRACE(wrong.member);
        // The member is pasted after the name of node n, and the closing text ends n, frame and
        // the root. That gives the path frame/n, in which the root is not counted.
        useFiles({{"wrong.csb", std::string(R"({"root": {"children": [{"name": "frame", "children": [{"name": "n", )") +
                                    wrong.member + "}]}]}}"}});
        log.lines.clear();
        Node* root = LayoutLoader::createNode("wrong.csb");
        ASSERT_NE(root, nullptr);
        Node* node = root->getChildByName("frame")->getChildByName("n");
        ASSERT_NE(node, nullptr);
        // Defaults here mean that nothing of the bad member got through, and that a bad type still
        // gives a plain node.
        expectDefaults(node);
        EXPECT_EQ(node->getChildrenCount(), 0u);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("layout \"wrong.csb\": "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(wrong.line), std::string::npos) << log.lines[0];
    }
}

// A node whose name is unusable is identified by its index in the log, #0 for the first child, and
// its other members are still read, so the tag arrives as 8.
TEST_F(LayoutLoading, AWrongNameLeavesTheNodeUnnamedInItsPath) {
    useFiles({{"wrong.csb", R"({"root": {"children": [{"name": 5, "tag": 8}]}})"}});
    Node* root = LayoutLoader::createNode("wrong.csb");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren()[0]->getName(), "");
    EXPECT_EQ(root->getChildren()[0]->getTag(), 8);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(R"(#0: "name" should be a string)"), std::string::npos) << log.lines[0];
}

// The known members and the children of the unknown type are still read. "spin" gets no line of
// its own, although an unknown member of a plain node is reported, so the count stays at 1.
TEST_F(LayoutLoading, AnUnknownTypeReadsAsAPlainNodeWithOneLine) {
    useFiles({{"gizmo.csb", R"({"root": {"children": [
        {"type": "Gizmo", "name": "g", "tag": 3, "spin": 1, "children": [{"name": "c"}]}]}})"}});
    Node* root = LayoutLoader::createNode("gizmo.csb");
    ASSERT_NE(root, nullptr);
    Node* gizmo = root->getChildByName("g");
    ASSERT_NE(gizmo, nullptr);
    EXPECT_EQ(gizmo->getTag(), 3);
    EXPECT_NE(gizmo->getChildByName("c"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(R"(g: unknown type "Gizmo")"), std::string::npos) << log.lines[0];
}

// The mistake costs just that member: the root beside it still loads.
TEST_F(LayoutLoading, AMisspeltTopLevelMemberIsReported) {
    useFiles({{"top.csb", R"({"root": {"name": "r"}, "timline": {}})"}});
    EXPECT_NE(LayoutLoader::createNode("top.csb"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(R"("timline" is not a top-level member)"), std::string::npos) << log.lines[0];
}

TEST_F(LayoutLoading, NamesInTheFileStayInsideTheResourceRoot) {
    // The root is a folder inside the temp folder, which holds a layout next to it.
    std::ofstream(temp.file("outside.csb")) << R"({"root": {"name": "outside"}})";
    // An ofstream does not create folders, so this must come before the file is written into it.
    std::filesystem::create_directory(temp.file("res"));
    std::ofstream(temp.file("res/escape.csb")) << R"({"root": {"children": [
        {"type": "File", "name": "nested", "file": "../outside.csb"},
        {"type": "Sprite", "name": "picture", "image": "/etc/hostname"}]}})";
    // With res as the root, ../outside.csb names a file that exists, so the refusal is due to
    // where it lies and not to its absence. Both bad references still leave a node in the tree.
    FileUtils::getInstance().setResourceRoot(temp.file("res"));
    Node* root = LayoutLoader::createNode("escape.csb");
    ASSERT_NE(root, nullptr);
    Node* nested = root->getChildByName("nested");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->getChildrenCount(), 0u);  // a plain node, not the outside file's root
    EXPECT_EQ(linesWith(R"(layout "../outside.csb": refused)"), 1u);
    auto* picture = dynamic_cast<Sprite*>(root->getChildByName("picture"));
    ASSERT_NE(picture, nullptr);
    // A sprite whose picture is refused is still built, with a placeholder texture.
    EXPECT_TRUE(picture->getTexture()->isPlaceholder());
}

// Gives an empty string when the file cannot be opened; the regex assertion or the parse checks of
// the caller then fail.
std::string readWhole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LayoutLoading, TheDocumentedExampleIsTheFixtureAndLoads) {
    std::string doc = readWhole(std::string(MQ_SOURCE_DIR) + "/docs/layout-format.md");
    std::smatch block;
    // Takes the first json block. The class [^`] cannot cross a backtick, so the match stops at
    // the closing fence.
    ASSERT_TRUE(std::regex_search(doc, block, std::regex("```json\\n([^`]*)```")));
    rapidjson::Document documented, fixture;
    documented.Parse(block[1].str().c_str());
    fixture.Parse(readWhole(uitest::fixturesDir() + "/example.csb").c_str());
    ASSERT_FALSE(documented.HasParseError());
    ASSERT_FALSE(fixture.HasParseError());
    // Compared as parsed values, so spacing and the order of members in an object do not matter.
    EXPECT_TRUE(documented == fixture);

    Node* root = LayoutLoader::createNode("example.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    Node* frame = root->getChildByName("frame");
    EXPECT_EQ(frame->getTag(), 7);
    EXPECT_EQ(frame->getPosition(), Vec2(300, 200));  // 50 % of the root
    auto* ok = ui::findByPath<ui::Button>(root, "frame/btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getContentSize(), Size(120, 60));
    // With a width of 120 this puts the left edge at 480 - 120 = 360.
    EXPECT_EQ(ok->getPosition(), Vec2(480, 20));  // its anchor is its bottom-right corner
    auto* cancel = ui::findByPath<ui::Button>(root, "frame/btnCancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->getBoundingBox().origin, Vec2(20, 20));
    EXPECT_EQ(ui::findByPath<ui::Text>(root, "frame/lblTitle")->getString(), "Reset the skills?");
    Node* badge = frame->getChildByName("badge");
    EXPECT_EQ(frame->getChildren().front(), badge);  // z −1

    ui::TimelineAction* timeline = LayoutLoader::createTimeline("example.csb");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    scene->addChild(root);
    // Checked before a frame is stepped: the timeline's starting value is already applied once it
    // runs on a root in the scene.
    EXPECT_EQ(frame->getScaleX(), 0.5f);
    stepFrames(15);
    EXPECT_EQ(frame->getScaleX(), 1);
    EXPECT_FALSE(badge->isVisible());
    // 15 + 5 = 20 frames in all; the badge turns visible after frame 15 and by frame 20.
    stepFrames(5);
    EXPECT_TRUE(badge->isVisible());
}

}  // namespace
