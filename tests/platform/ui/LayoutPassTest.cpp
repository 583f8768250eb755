#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/LayoutParameter.h"
#include "platform/ui/LayoutPass.h"
#include "tests/platform/ui/LayoutTestSupport.h"

using namespace engine;
using engine::ui::LayoutLoader;

namespace {

using LayoutPass = uitest::LayoutTest;

void expectAt(const Node* root, const char* name, Vec2 position) {
    SCOPED_TRACE(name);
    const Node* node = root->getChildByName(name);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getPosition().x, position.x);
    EXPECT_FLOAT_EQ(node->getPosition().y, position.y);
}

TEST_F(LayoutPass, PlacesByMarginsAndPercentsWhenLoaded) {
    Node* root = LayoutLoader::createNode("placement.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    expectAt(root, "topLeft", {12, 1314});        // anchor at its top-left corner
    expectAt(root, "bottomRight", {690, 50});     // anchor at its centre
    expectAt(root, "centred", {355, 632});
    expectAt(root, "percent", {187.5f, 1000.5f});
    expectAt(root, "scaled", {550, 1334});        // its box (200 × −40) hangs below y
    expectAt(root, "fixed", {7, 8});               // no layout: where the file put it

    Node* stretched = root->getChildByName("stretched");
    EXPECT_FLOAT_EQ(stretched->getContentSize().width, 710);  // between left 10 and right 30
    EXPECT_FLOAT_EQ(stretched->getContentSize().height, 133.4f);
    expectAt(root, "stretched", {10, 0});

    Node* panel = root->getChildByName("panel");
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 375);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 266.8f);
    expectAt(root, "panel", {0, 1334 - 266.8f});
    expectAt(panel, "inner", {375, 266.8f});
}

TEST_F(LayoutPass, FollowsTheRootsNewSize) {
    Node* root = LayoutLoader::createNode("placement.csb");
    ASSERT_NE(root, nullptr);
    root->getChildByName("fixed")->setPosition(70, 80);
    root->setContentSize(Size(1334, 750));
    ui::doLayout(root);

    expectAt(root, "topLeft", {12, 730});
    expectAt(root, "bottomRight", {1274, 50});
    expectAt(root, "centred", {647, 340});
    expectAt(root, "percent", {333.5f, 562.5f});
    expectAt(root, "scaled", {1134, 750});
    expectAt(root, "fixed", {70, 80});
    EXPECT_FLOAT_EQ(root->getChildByName("stretched")->getContentSize().width, 1294);
    // The panel's child follows the panel's new size in the same pass.
    Node* panel = root->getChildByName("panel");
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 667);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 150);
    expectAt(panel, "inner", {667, 150});
}

TEST_F(LayoutPass, AStretchNarrowerThanItsMarginsIsEmpty) {
    RefPtr<Node> root(Node::create());
    root->setContentSize(Size(100, 100));
    Node* child = Node::create();
    root->addChild(child);
    ui::LayoutParameter* parameter = ui::LayoutParameter::create();
    parameter->left = 60;
    parameter->right = 60;
    ui::setLayoutParameter(child, parameter);
    child->setContentSize(Size(30, 30));
    ui::doLayout(root.get());
    EXPECT_EQ(child->getContentSize(), Size(0, 30));
    EXPECT_EQ(child->getPosition().x, 60);
}

}  // namespace
