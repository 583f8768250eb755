/*
 * Builds small widget trees, calls clone on the root and checks the copy through getters, through
 * taps, or both. Getters show that properties, files, z-orders and descendants came across; taps,
 * with the journal as witness, show which callbacks a copy holds. Everything to be carried is set
 * before clone runs, since the copy is taken from the state at that moment. Lookups by name or tag
 * on the copy are guarded by a null assertion, because the later checks dereference the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

using WidgetClone = engine::ui::test::UiTest;

// The copy gets the click handler that existed when clone ran and none of those added later.
// Adding a second click handler to the original replaces the first, which is why its tap does not
// also log the template line.
TEST_F(WidgetClone, ACloneCarriesTheCallbacksBoundBeforeCloningOnly) {
    Button* original = place(Button::create(), scene, Vec2(0, 0), Size(50, 50), "row");
    original->addClickEventListener([&](Ref* sender) {
        // The sender is the widget that was clicked, so one handler shared by both can still tell
        // them apart.
        journal.push_back(std::string("template click from ") + (sender == original ? "original" : "copy"));
    });
    Widget* copy = original->clone();
    scene->addChild(copy);
    copy->setPosition(100, 0);
    // Code binds its handler to the original after cloning.
    original->addClickEventListener([&](Ref*) { journal.push_back("original click"); });
    original->addTouchEventListener([&](Ref*, Widget::TouchEventType) { journal.push_back("original touch"); });

    // The copy covers x 100 to 150 and the original x 0 to 50, so each tap hits the middle of just
    // one.
    tap(Vec2(125, 25));
    tap(Vec2(25, 25));
    // The touch handler runs twice per tap, for began and for ended, and the click follows the
    // ended event.
    EXPECT_THAT(journal, ElementsAre("template click from copy", "original touch", "original touch",
                                     "original click"));
}

// The tree mixes kinds: widgets inside widgets, and a plain Node that holds widgets of its own.
// The checks walk the copy from the top down and compare pointers for the button and the group, so
// a copy that still shared those with the original would fail.
TEST_F(WidgetClone, ACloneIsADeepCopyOfTheSubtree) {
    Layout* row = Layout::create();
    row->setName("row");
    row->setTag(4);
    row->setContentSize(Size(300, 104));
    row->setAnchorPoint(Vec2(0, 1));
    row->setPosition(12, 500);
    row->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    row->setBackGroundColor(Color3B(1, 2, 3));
    row->setClippingEnabled(true);

    Button* button = Button::create("btnUpgrade.png", "btnUpgradeDown.png", "btnDisabled.png");
    button->setName("btnUpgrade");
    button->setTitleText("Upgrade");
    button->setTitleColor(Color3B::RED);
    button->setEnabled(false);
    row->addChild(button, 3);

    ImageView* icon = ImageView::create("icon.png");
    icon->setName("sptIcon");
    // Scale-9 goes on first because without it the image would keep its texture's size and only
    // remember the 92 by 92 set below.
    icon->setScale9Enabled(true);
    icon->setCapInsets(Rect(1, 2, 3, 4));
    icon->setContentSize(Size(92, 92));
    icon->setOpacity(50);
    icon->setColor(Color3B(200, 200, 200));
    icon->setVisible(false);
    // The two scales differ so that a copy mixing up the axes is noticed.
    icon->setScale(1.5f, 2);
    icon->setRotation(30);
    button->addChild(icon);

    Node* group = Node::create();
    group->setName("group");
    group->setTag(9);
    // The z-order of -1 sorts this group ahead of the button at 3, although it is added later.
    row->addChild(group, -1);
    LoadingBar* bar = LoadingBar::create("bar.png", 40);
    bar->setName("lbProgress");
    group->addChild(bar);
    Slider* slider = Slider::create("track.png", "ball.png");
    slider->setName("slider");
    slider->setPercent(30);
    group->addChild(slider);
    CheckBox* box = CheckBox::create("off.png", "on.png");
    box->setName("box");
    box->setSelected(true);
    group->addChild(box);

    // clone returns a Widget pointer; the cast shows that the copy has the real type of the
    // source.
    auto* copy = dynamic_cast<Layout*>(row->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getTag(), 4);
    EXPECT_EQ(copy->getContentSize(), Size(300, 104));
    EXPECT_EQ(copy->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(copy->getPosition(), Vec2(12, 500));
    EXPECT_EQ(copy->getBackGroundColor(), Color3B(1, 2, 3));
    EXPECT_TRUE(copy->isClippingEnabled());
    ASSERT_EQ(copy->getChildrenCount(), 2u);
    EXPECT_EQ(copy->getChildren()[0]->getName(), "group");  // local z kept

    auto* copiedButton = copy->getChildByName<Button*>("btnUpgrade");
    ASSERT_NE(copiedButton, nullptr);
    EXPECT_NE(copiedButton, button);
    EXPECT_EQ(copiedButton->getLocalZOrder(), 3);
    EXPECT_EQ(copiedButton->getNormalFile(), "btnUpgrade.png");
    EXPECT_EQ(copiedButton->getPressedFile(), "btnUpgradeDown.png");
    EXPECT_EQ(copiedButton->getDisabledFile(), "btnDisabled.png");
    EXPECT_EQ(copiedButton->getTitleText(), "Upgrade");
    EXPECT_EQ(copiedButton->getTitleColor(), Color3B::RED);
    EXPECT_FALSE(copiedButton->isEnabled());
    // Enabled and touch-enabled are separate flags: setEnabled(false) on the source must not turn
    // touch off in the copy.
    EXPECT_TRUE(copiedButton->isTouchEnabled());

    auto* copiedIcon = copiedButton->getChildByName<ImageView*>("sptIcon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_EQ(copiedIcon->getTextureFile(), "icon.png");
    EXPECT_TRUE(copiedIcon->isScale9Enabled());
    EXPECT_EQ(copiedIcon->getCapInsets(), Rect(1, 2, 3, 4));
    EXPECT_EQ(copiedIcon->getContentSize(), Size(92, 92));
    EXPECT_EQ(copiedIcon->getOpacity(), 50);
    EXPECT_EQ(copiedIcon->getColor(), Color3B(200, 200, 200));
    EXPECT_FALSE(copiedIcon->isVisible());
    EXPECT_EQ(copiedIcon->getScaleX(), 1.5f);
    EXPECT_EQ(copiedIcon->getScaleY(), 2);
    EXPECT_EQ(copiedIcon->getRotation(), 30);

    // A plain Node inside a widget tree is copied with its tag, which makes this lookup possible.
    Node* copiedGroup = copy->getChildByTag(9);
    ASSERT_NE(copiedGroup, nullptr);
    EXPECT_NE(copiedGroup, group);
    auto* copiedBar = copiedGroup->getChildByName<LoadingBar*>("lbProgress");
    ASSERT_NE(copiedBar, nullptr);
    EXPECT_EQ(copiedBar->getPercent(), 40);
    EXPECT_EQ(copiedBar->getTextureFile(), "bar.png");
    auto* copiedSlider = copiedGroup->getChildByName<Slider*>("slider");
    ASSERT_NE(copiedSlider, nullptr);
    EXPECT_EQ(copiedSlider->getPercent(), 30);
    EXPECT_EQ(copiedSlider->getBallNormalFile(), "ball.png");
    auto* copiedBox = copiedGroup->getChildByName<CheckBox*>("box");
    ASSERT_NE(copiedBox, nullptr);
    EXPECT_TRUE(copiedBox->isSelected());
    EXPECT_EQ(copiedBox->getFrontCrossFile(), "on.png");
}

TEST_F(WidgetClone, AScrollViewCloneCopiesItsInnerContainerAndItsChildren) {
    ScrollView* view = place(ScrollView::create(), scene, Vec2(0, 0), Size(200, 300), "svAchievement");
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(false);
    view->setIgnoreEarlyMoves(true);
    view->setInnerContainerSize(Size(800, 300));
    view->setInnerContainerPosition(Vec2(-50, 0));
    Button* cell = place(Button::create(), view, Vec2(60, 0), Size(100, 100), "btnTemp");
    record(cell);

    auto* copy = dynamic_cast<ScrollView*>(view->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_FALSE(copy->isBounceEnabled());
    EXPECT_FALSE(copy->isScrollBarEnabled());
    EXPECT_TRUE(copy->isIgnoreEarlyMoves());
    EXPECT_TRUE(copy->isClippingEnabled());
    EXPECT_EQ(copy->getInnerContainerSize(), Size(800, 300));
    EXPECT_EQ(copy->getInnerContainerPosition(), Vec2(-50, 0));
    EXPECT_EQ(copy->getChildren().size(), 1u);  // just its inner container
    // The scroll view's own child list holds the container alone, yet a lookup by name reaches the
    // cells inside it.
    ASSERT_NE(copy->getChildByName("btnTemp"), nullptr);
    EXPECT_EQ(copy->getChildByName("btnTemp")->getParent(), copy->getInnerContainer());

    // The copy works on its own: its cell clicks, with the callbacks bound to the template.
    copy->setPosition(300, 0);
    scene->addChild(copy);
    // The copy stands at x 300, its container is shifted by -50 and the cell sits at 60, so the
    // cell starts at 310 and the tap at 320 is 10 inside it. The original cell covers 10 to 110
    // and is not touched.
    tap(Vec2(300 - 50 + 60 + 10, 50));
    EXPECT_THAT(journal, ElementsAre("btnTemp began", "btnTemp ended", "btnTemp click"));
}

TEST_F(WidgetClone, SpritesLabelsAndOtherNodesInsideAreCopiedToo) {
    writeImage("leaf.png", 12, 8);
    Widget* cell = Widget::create();
    Sprite* leaf = Sprite::create("leaf.png");
    leaf->setName("leaf");
    leaf->setFlippedX(true);
    leaf->setOpacity(70);
    cell->addChild(leaf);
    Label* count = Label::createWithTTF("x3", "GodoB.ttf", 25);
    count->setName("lblCount");
    count->setTextColor(Color4B::RED);
    count->enableOutline(Color4B::BLACK, 2);
    cell->addChild(count, 2);
    DrawNode* draw = DrawNode::create();
    draw->setName("draw");
    draw->addChild(Sprite::create("leaf.png"));
    cell->addChild(draw);

    Widget* copy = cell->clone();
    auto* copiedLeaf = copy->getChildByName<Sprite*>("leaf");
    ASSERT_NE(copiedLeaf, nullptr);
    // Same texture pointer: the picture is shared, not loaded again.
    EXPECT_EQ(copiedLeaf->getTexture(), leaf->getTexture());
    EXPECT_EQ(copiedLeaf->getContentSize(), Size(12, 8));
    EXPECT_TRUE(copiedLeaf->isFlippedX());
    EXPECT_EQ(copiedLeaf->getOpacity(), 70);
    auto* copiedCount = copy->getChildByName<Label*>("lblCount");
    ASSERT_NE(copiedCount, nullptr);
    EXPECT_EQ(copiedCount->getString(), "x3");
    EXPECT_EQ(copiedCount->getTTFConfig().fontFilePath, "GodoB.ttf");
    EXPECT_EQ(copiedCount->getTextColor(), Color4B::RED);
    EXPECT_EQ(copiedCount->getOutlineSize(), 2);
    // Compared with the source because the size depends on the font's metrics.
    EXPECT_EQ(copiedCount->getContentSize(), count->getContentSize());
    EXPECT_EQ(copiedCount->getLocalZOrder(), 2);
    // A kind that cannot be copied keeps its place, name and children as a plain node, and says so.
    Node* copiedDraw = copy->getChildByName("draw");
    ASSERT_NE(copiedDraw, nullptr);
    EXPECT_EQ(copiedDraw->getChildrenCount(), 1u);
    EXPECT_EQ(linesMentioning("'draw' is a kind that cannot be copied"), 1u);
}
