/*
 * Tests the x10 and x100 upgrade buttons in the main scene: when they appear, what they cost, how
 * long they stay and where they rest. One pair of buttons serves the tree and the plants; the tag
 * says which row it is for, and the parent changes with it. A purchase or a direct call of
 * showBigUpgradeButtons() starts the offer, and stepSeconds() carries it through fading in,
 * waiting and fading out. The expected prices come from the economy rules, so the tests set the
 * life to exact limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/PlantRules.h"
#include "economy/TreeRules.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/economy/EconomySceneSupport.h"

namespace {

using engine::Vec2;
using engine::ui::Button;

class BulkUpgradesTest : public economytest::EconomySceneTest {
protected:
    void SetUp() override {
        EconomySceneTest::SetUp();
        buildWatchedScene();
    }
    Button* x10() const { return world->upgrade10Button; }
    Button* x100() const { return world->upgrade100Button; }
    // A missing text gives "(missing)", so the comparison fails with a readable value instead of
    // dereferencing null.
    static std::string label(Button* button, const char* name) {
        auto* text = dynamic_cast<engine::ui::Text*>(button->getChildByName(name));
        return text ? text->getString() : "(missing)";
    }
    // Where a button comes to rest beside the row: the row's place + (x - 45, -h / 2).
    static Vec2 restingPlace(const engine::Node* row, const Button* button, float x) {
        return row->getPosition() + Vec2(x - 45, -button->getContentSize().height / 2);
    }
    // Hides the base class's setLife(std::int64_t): calls in this fixture take a BigNum, made with
    // amount() for plain numbers.
    void setLife(const BigNum& value) { world->theLife->setNum(value); }
    int treeLevel() const { return storedInt(scenekeys::kTreeLevel); }
    // Counts levels bought, for the tree as well as for plants, and stops at its goal of 10.
    int plantQuest() const { return storedInt("quest progress 2"); }
    // Takes the first number by value, so the sum leaves both arguments as they were.
    static BigNum plus(BigNum a, const BigNum& b) {
        a.addNum(b);
        return a;
    }
};

TEST_F(BulkUpgradesTest, ATreePurchaseWithLifeToSpareShowsTheOffersForThreeSeconds) {
    for (Button* button : {x10(), x100()}) button->setOpacity(0);  // as a tab change leaves them
    // After the level bought from 0, the offer needs more than price(0) + price(2..5) left.
    const BigNum threshold = plus(economy::treeUpgradePrice(0), economy::treeUpgradePriceSum(2, 4));
    // The threshold is 200 + 229 + 245 + 262 + 280 = 1,216. The life is set to 1,416, so paying
    // 200 for the first level leaves exactly the threshold.
    setLife(plus(threshold, economy::treeUpgradePrice(0)));
    world->onUpgradeMainTreeClick(nullptr);
    EXPECT_EQ(treeLevel(), 1);
    EXPECT_EQ(x10()->getPosition(), Vec2(-1000, 0));  // exactly the threshold: no offer

    // Back to level 0, so the same price applies, now with one life more: 1,417 - 200 leaves
    // 1,217, just enough for the offer.
    store().setIntegerForKey(scenekeys::kTreeLevel, 0);
    setLife(plus(plus(threshold, economy::treeUpgradePrice(0)), amount(1)));
    world->onUpgradeMainTreeClick(nullptr);
    stepSeconds(0.2f);
    EXPECT_EQ(x10()->getTag(), HelloWorldScene::TREE_ROW_TAG);
    EXPECT_EQ(x100()->getTag(), HelloWorldScene::TREE_ROW_TAG);
    EXPECT_EQ(x10()->getParent(), world->mainLayout);
    EXPECT_EQ(x10()->getPosition(), restingPlace(world->treeItem, x10(), 568));
    EXPECT_EQ(x100()->getPosition(), restingPlace(world->treeItem, x100(), 455));
    EXPECT_EQ(x10()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(x10()->getScale(), 0.8f);

    // Together with the 0.2 s for appearing, this goes past the waiting time and the fade-out.
    stepSeconds(3.0f);
    for (Button* button : {x10(), x100()}) {
        EXPECT_EQ(button->getOpacity(), 0);
        EXPECT_FALSE(button->isVisible());  // a faded button takes no touch
    }
    EXPECT_EQ(x10()->getPosition(), restingPlace(world->treeItem, x10(), 568));  // left in place

    // Neither a faded button nor one a tab change made transparent buys anything.
    setLife(economy::treeUpgradePrice(200));
    // The life would pay for either jump, so only the state of the buttons can hold these
    // purchases back.
    world->onUpgrade10Click(x10());
    world->showBigUpgradeButtons(HelloWorldScene::TREE_ROW_TAG);
    stepSeconds(0.2f);
    // Sets only the opacity, as a tab change does. The buttons have not been hidden by a finished
    // fade, so the click itself has to check for transparency.
    for (Button* button : {x10(), x100()}) button->setOpacity(0);
    world->onUpgrade10Click(x10());
    world->onUpgrade100Click(x100());
    EXPECT_EQ(treeLevel(), 1);
}

TEST_F(BulkUpgradesTest, EachJumpCostsTheSinglePriceOfTheLevelItReaches) {
    // Exactly the price of the x10 jump: having the price is enough, and nothing needs to be left
    // over.
    setLife(economy::treeUpgradePrice(10));
    world->showBigUpgradeButtons(HelloWorldScene::TREE_ROW_TAG);
    EXPECT_EQ(label(x10(), "lblPrice"), "393");  // where ten single upgrades cost 2,761
    EXPECT_EQ(label(x10(), "lblDescription"), "+10");
    EXPECT_TRUE(x10()->isEnabled());
    EXPECT_EQ(label(x100(), "lblPrice"), "173.8k");
    EXPECT_EQ(label(x100(), "lblDescription"), "+100");
    EXPECT_FALSE(x100()->isEnabled());

    world->showBigUpgradeButtons(0);  // plant 0 at level 0
    engine::Node* inner = world->plantListView->getInnerContainer();
    // A plant offer moves into the list's inner container, so it shares the coordinates of the
    // plant rows and scrolls with them.
    EXPECT_EQ(x10()->getParent(), inner);
    EXPECT_EQ(x10()->getTag(), 0);
    EXPECT_EQ(label(x10(), "lblPrice"), "3.147k");  // where ten single upgrades cost 23,652
    EXPECT_EQ(label(x10(), "lblDescription"), "+200");
    stepSeconds(0.2f);
    EXPECT_EQ(x10()->getPosition(), restingPlace(inner->getChildByName("sanhoItem0"), x10(), 568));
}

TEST_F(BulkUpgradesTest, BuyingAgainWithinThreeSecondsProlongsTheOfferThenParksIt) {
    // Pays for the jump to level 10 and the one to level 20, with 5 left over to show that both
    // prices were taken in full.
    setLife(plus(plus(economy::treeUpgradePrice(10), economy::treeUpgradePrice(20)), amount(5)));
    world->showBigUpgradeButtons(HelloWorldScene::TREE_ROW_TAG);
    stepSeconds(0.2f);
    world->onUpgrade10Click(x10());
    EXPECT_EQ(treeLevel(), 10);
    EXPECT_EQ(plantQuest(), 10);
    stepSeconds(2.0f);
    world->onUpgrade10Click(x10());
    EXPECT_EQ(treeLevel(), 20);
    EXPECT_EQ(plantQuest(), 10);  // the quest stops at its goal
    EXPECT_EQ(life(), "5");

    stepSeconds(2.0f);  // 4.2 s after the first show, 2 s after the last
    EXPECT_EQ(x10()->getOpacity(), 255);
    world->onUpgrade100Click(x100());  // 5 life buys nothing
    EXPECT_EQ(treeLevel(), 20);
    EXPECT_EQ(life(), "5");

    // Now 3.2 s after the second purchase. An offer that was bought from ends parked at (-5000,
    // 0), while the unused one in the first test stays beside its row.
    stepSeconds(1.2f);
    for (Button* button : {x10(), x100()}) {
        EXPECT_EQ(button->getPosition(), Vec2(-5000, 0));
        EXPECT_FALSE(button->isVisible());
    }
}

TEST_F(BulkUpgradesTest, AHundredPlantLevelsAtOnce) {
    const BigNum price = economy::plantPrice(0, 0, 100);
    // The life is exactly the price of the x100 jump, so the button must be enabled and the
    // purchase must leave 0.
    setLife(price);
    world->showBigUpgradeButtons(0);
    stepSeconds(0.2f);
    EXPECT_TRUE(x100()->isEnabled());
    world->onUpgrade100Click(x100());
    EXPECT_EQ(storedInt(scenekeys::plantLevel(0)), 100);
    EXPECT_EQ(life(), "0");
    // A hundred levels at once still raise the quest only to its goal.
    EXPECT_EQ(plantQuest(), 10);
    EXPECT_EQ(x10()->getTag(), 0);
}

// The tree's offer comes to rest inside the tree row, left of its buy button, clear of the plant row below, in
// both orientations: a tap meant for the first plant's Unlock never buys tree levels.
TEST_F(BulkUpgradesTest, TheTreeOfferSitsInTheTreeRowClearOfTheButtonsAroundIt) {
    // Converts two opposite corners and takes the minimum and the absolute difference, so the
    // rectangle keeps a positive size even if a parent node turns or mirrors the node.
    auto screenRect = [](const engine::Node* node) {
        const Vec2 a = node->convertToWorldSpace(Vec2(0, 0));
        const Vec2 b = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        // The flag, the frame and the design are set by hand here, and all three must be in place
        // before updateOrientation() lays the scene out.
        GameManager::getInstance()->isPortrait = portrait;
        const float width = portrait ? 750 : 1334, height = portrait ? 1334 : 750;
        director->getView()->setFrameSize(width, height);
        director->getView()->setDesignResolutionSize(width, height, engine::ResolutionPolicy::FIXED_HEIGHT);
        world->updateOrientation();
        // The first pass has bought a level, so the tree goes back to 0 and both orientations
        // start from the same purchase.
        store().setIntegerForKey(scenekeys::kTreeLevel, 0);
        setLife(economy::treeUpgradePrice(300));
        world->onUpgradeMainTreeClick(nullptr);
        stepSeconds(0.3f);
        ASSERT_TRUE(x10()->isVisible());
        const engine::Rect row = screenRect(world->treeItem);
        const engine::Rect treeBuy = screenRect(world->treeItem->getChildByName("btnUpgrade"));
        auto* inner = world->plantListView->getInnerContainer();
        const engine::Rect plantBuy = screenRect(inner->getChildByName("sanhoItem0")->getChildByName("btnUpgrade"));
        const engine::Rect small = screenRect(x10()), large = screenRect(x100());
        // The rectangles are parallel to the axes, so two opposite corners inside the row mean
        // that the whole button is inside.
        for (const engine::Rect& offer : {small, large}) {
            EXPECT_TRUE(row.containsPoint(offer.origin) && row.containsPoint(Vec2(offer.getMaxX(), offer.getMaxY())))
                << offer.getMinX() << ", " << offer.getMinY();
            EXPECT_FALSE(offer.intersectsRect(treeBuy)) << offer.getMaxX() << " against " << treeBuy.getMinX();
            EXPECT_FALSE(offer.intersectsRect(plantBuy)) << offer.getMinY() << " against " << plantBuy.getMaxY();
        }
        // x100 rests to the left of x10; the edges may touch but not overlap.
        EXPECT_LE(large.getMaxX(), small.getMinX());
        // Lets the offer run out, so the next orientation shows it afresh and does not merely
        // prolong it.
        stepSeconds(3.5f);
    }
    // The flag belongs to the shared GameManager, so it is put back to landscape for whatever runs
    // next.
    GameManager::getInstance()->isPortrait = false;
}

}  // namespace
