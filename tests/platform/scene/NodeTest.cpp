/*
 * Checks the node tree: child order, lookups, ownership, enter and exit calls, transforms and the
 * passing down of colour and opacity. Most tests build a small tree by hand and read the result
 * straight from the nodes. Where running state or world coordinates matter, the tree is put under
 * the fixture's scene. Nodes from create are held by the autorelease pool until it drains, which
 * matters to the test that destroys a parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "tests/platform/EngineFixture.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

// Reads the list as the parent stores it, so the tests see the sorted order directly.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

// Records enter/exit calls.
struct Probe : Node {
    static Probe* create() { return createAndInit<Probe>(); }
    // Not owned, and null until a test sets it. The vector must outlive every enter and exit of
    // this node.
    std::vector<std::string>* journal = nullptr;
    // The base call comes first and reaches the children before it returns, so a child's entry
    // lands in the journal ahead of its parent's. onExit works the same way.
    void onEnter() override { Node::onEnter(); if (journal) journal->push_back("enter " + getName()); }
    void onExit() override { Node::onExit(); if (journal) journal->push_back("exit " + getName()); }
};

}  // namespace

using NodeTree = EngineTest;

TEST_F(NodeTree, ChildrenAreOrderedByLocalZThenInsertion) {
    Node* root = Node::create();
    root->addChild(named("a"), 1);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 1);
    root->addChild(named("d"), 0);
    // Sorted by z: b at -1, d at 0, then a and c, which share 1 and keep the order in which they
    // were added.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "d", "a", "c"}));

    // Reordering counts as inserted last among its new z-peers.
    root->getChildByName("a")->setLocalZOrder(1);
    // Setting the z that a already has still moves it behind c.
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"b", "d", "c", "a"}));
    root->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"d", "c", "a", "b"}));

    std::vector<std::string> drawn;
    // The root was given no name, so an empty name stands for it in the list.
    root->visitInDrawOrder([&](Node* n) { drawn.push_back(n->getName().empty() ? "root" : n->getName()); });
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "d", "c", "a", "b"}));
}

TEST_F(NodeTree, LookupsSeeDirectChildrenOnlyAndRemovalsOfAbsentChildrenAreNoOps) {
    Node* root = Node::create();
    Node* child = named("child");
    Node* grandchild = named("grandchild");
    grandchild->setTag(7);
    child->addChild(grandchild);
    // The third argument is the tag, which replaces the need for a setTag call on the child.
    root->addChild(child, 0, 3);

    EXPECT_EQ(root->getChildByName("child"), child);
    EXPECT_EQ(root->getChildByTag(3), child);
    EXPECT_EQ(root->getChildByName("grandchild"), nullptr);
    EXPECT_EQ(root->getChildByTag(7), nullptr);

    root->removeChildByName("missing");
    root->removeChildByTag(99);
    root->removeChild(grandchild);  // not a direct child
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(grandchild->getParent(), child);

    root->removeChildByTag(3);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTree, AChildWithAParentIsNotAddedTwice) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // This call changes nothing: the child stays with its first parent and must be removed there
    // before it can move.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTree, DestroyedParentClearsItsChildrensParentPointers) {
    RefPtr<Node> kept(Node::create());
    {
        RefPtr<Node> parent(Node::create());
        parent->addChild(kept.get());
    }
    // Leaving the block gives up one reference to the parent, but the pool still holds another.
    // Only this drain destroys it.
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(kept->getParent(), nullptr);
    // The parent's and the pool's references have both been given back, which leaves the one in
    // kept.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> journal;
    Probe* parent = Probe::create();
    parent->setName("parent");
    parent->journal = &journal;
    Probe* child = Probe::create();
    child->setName("child");
    child->journal = &journal;
    parent->addChild(child);
    // The parent is not in a running scene yet, so adding a child to it enters nobody.
    EXPECT_TRUE(journal.empty());

    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter child", "enter parent", "exit child", "exit parent"}));
}

TEST_F(NodeTree, TransformsPlaceNodesInWorldAndBack) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10, 10);
    parent->addChild(child);
    scene->addChild(parent);

    // The anchor is the middle of a 10×20 box at (10, 10), so the corner is at (5, 0) in the
    // parent. Scaled by 2 and moved by (100, 50), it comes to (110, 50).
    Vec2 world = child->convertToWorldSpace(Vec2(0, 0));  // the child's bottom-left corner
    EXPECT_FLOAT_EQ(world.x, 100 + 2 * (10 - 5));
    EXPECT_FLOAT_EQ(world.y, 50 + 2 * (10 - 10));
    Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // The bounding box is in the parent's coordinates, so the parent's scale and position do not
    // appear in it.
    EXPECT_EQ(child->getBoundingBox(), Rect(5, 0, 10, 20));

    child->setRotation(90);  // clockwise: the box turns on its side around the anchor
    Rect box = child->getBoundingBox();
    // The box is now 20 wide and 10 high around the same anchor (10, 10), which puts its origin at
    // (0, 5).
    EXPECT_NEAR(box.origin.x, 0, 1e-4);
    EXPECT_NEAR(box.origin.y, 5, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 10, 1e-4);
    // The corner is (-5, 10) from the anchor and turns to (10, 5), so it lies at (20, 15) in the
    // parent and (140, 80) in the world.
    Vec2 corner = child->convertToWorldSpace(Vec2(0, 20));  // top-left goes to the right after a clockwise turn
    EXPECT_NEAR(corner.x, 100 + 2 * 20, 1e-3);
    EXPECT_NEAR(corner.y, 50 + 2 * 15, 1e-3);
}

TEST_F(NodeTree, LayersSitWithTheirOriginAtThePositionButScaleAroundTheirCentre) {
    Layer* layer = Layer::create();
    layer->setContentSize(Size(100, 100));
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 100, 100));
    layer->setScale(2);
    // The centre stays at (60, 70) while the sides grow to 200, so the origin moves to 60 - 100
    // and 70 - 100.
    EXPECT_EQ(layer->getBoundingBox(), Rect(-40, -30, 200, 200));
}

TEST_F(NodeTree, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    // Switching the cascade on applies the values set earlier to the existing child at once.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    child->setOpacity(128);
    // 128 × 128 / 255 is just over 64. Only the displayed value is multiplied; the child's own
    // opacity stays 128.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);

    Node* late = Node::create();
    parent->addChild(late);
    // A child added later takes on the parent's opacity when it is added, and loses it again when
    // it is removed.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
}
