/*
 * Looks up nodes of a loaded tree by slash-separated paths and checks both the result and the log.
 * A lookup that succeeds writes nothing; one that fails returns null and writes one line.
 */
#include <gtest/gtest.h>

#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "tests/platform/ui/LayoutTestSupport.h"

using namespace engine;

namespace {

using FindByPath = uitest::LayoutTest;

TEST_F(FindByPath, WalksOneLevelOfChildrenPerName) {
    Node* root = ui::LayoutLoader::createNode("tree.csb");
    ASSERT_NE(root, nullptr);
    Node* price = ui::findByPath(root, "frame/row/lblPrice");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getTag(), 3);
    // An empty path has no steps, so the start node itself comes back.
    EXPECT_EQ(ui::findByPath(root, ""), root);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FindByPath, AMissingStepLogsTheWholePathOnce) {
    Node* root = ui::LayoutLoader::createNode("tree.csb");
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* path;
        const char* line;
    } cases[] = {
        {"frame/row/lblTitle", R"(lookup "frame/row/lblTitle" under "root": no "lblTitle" in "frame/row")"},
        {"lblPrice", R"(lookup "lblPrice" under "root": no "lblPrice" in "root")"},  // not a direct child
        {"frame//btnOk", R"(no "" in "frame")"},
        {"nothing/frame", R"(no "nothing" in "root")"},
    };
    // The expected text is searched for within the line, so a case may give just its end. In
    // "frame//btnOk" the gap counts as a step with an empty name, which fails rather than being
    // skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.lines.clear();
        EXPECT_EQ(ui::findByPath(root, c.path), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
    }
    log.lines.clear();
    // A null start node is accepted, but logged.
    EXPECT_EQ(ui::findByPath(nullptr, "frame"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(FindByPath, TheTypedFormChecksTheKind) {
    Node* root = ui::LayoutLoader::createNode("tree.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(ui::findByPath<LayerColor>(root, "tint"), nullptr);
    EXPECT_NE(ui::findByPath<Node>(root, "frame"), nullptr);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ui::findByPath<LayerColor>(root, "frame"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(R"(lookup "frame" under "root": not of the kind asked for)"), std::string::npos);
    EXPECT_EQ(ui::findByPath<LayerColor>(root, "nope"), nullptr);
    // A missing node adds one line, with no second one about the kind.
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
