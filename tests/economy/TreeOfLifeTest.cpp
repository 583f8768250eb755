/*
 * Drives the tree row of a built scene through its click handlers and compares the stored level,
 * the remaining life, the life per tap and the texts on the row. A test either sets life and
 * clicks, letting the handler update everything, or writes levels straight into the store and then
 * calls refresh so that the scene catches up. The tree level and the count of bonuses taken are
 * separate stored numbers, and a bonus is on offer while level / 25 is greater than that count.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/economy/EconomySceneSupport.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

class TreeOfLifeTest : public economytest::EconomySceneTest {
protected:
    // The base fixture is set up before the scene is built; the helpers below read the row through
    // world, so they work only after this.
    void SetUp() override {
        EconomySceneTest::SetUp();
        buildWatchedScene();
    }
    engine::Node* rowPart(const char* path) const { return engine::ui::findByPath(world->treeItem, path); }
    Button* buyButton() const { return dynamic_cast<Button*>(rowPart("btnUpgrade")); }
    // A path that is absent or is not a Text gives "(missing)", so the comparison fails with a
    // readable message instead of a null access.
    std::string text(const char* path) const {
        auto* label = dynamic_cast<Text*>(rowPart(path));
        return label ? label->getString() : "(missing)";
    }
    bool bonusShown() const { return rowPart("btnBonus")->isVisible(); }
    int treeLevel() const { return storedInt(scenekeys::kTreeLevel); }
    // Life per tap and row refresh as any change of the tree's inputs leaves them.
    void refresh() {
        // The life per tap is recomputed first because the row prints it; the other way round the
        // row would show the previous amount.
        world->updateTapReward();
        world->updateMainTreeItem();
    }
    static std::string bonusText() { return GameManager::getText("life per tap") + " +200%"; }
};

TEST_F(TreeOfLifeTest, TheRowShowsThePriceOfTheStoredLevelAsThePriceSequenceGivesIt) {
    const struct {
        int level;
        const char* price;
        const char* shown;
    } cases[] = {{0, "200", "200"},        {1, "214", "214"},         {2, "229", "229"},
                 {3, "245", "245"},        {10, "393", "393"},        {24, "1,014", "1.014k"},
                 {50, "5,894", "5.894k"},  {100, "173,815", "173.8k"}, {200, "150,996,722", "150.9m"}};
    // The short text is cut, not rounded: 150,996,722 shows as 150.9m, where rounding would give
    // 151.0m.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        store().setIntegerForKey(scenekeys::kTreeLevel, c.level);
        refresh();
        EXPECT_EQ(withCommas(*world->treeUpgradePrice), c.price);
        EXPECT_EQ(text("btnUpgrade/lblPrice"), c.shown);
        // The static price function has to agree with the price the scene holds for the row.
        EXPECT_EQ(withCommas(HelloWorldScene::getUpgradeTapRewardPrice(c.level)), c.price);
    }
}

TEST_F(TreeOfLifeTest, AFreshTreeRowShowsLevelOneAndTenPerTap) {
    // The stored level starts at 0 and is shown one higher.
    EXPECT_EQ(text("lblDescription"), GameManager::getText("level") + "1 " + GameManager::getText("foot tree"));
    EXPECT_EQ(text("lblDescription_0"), "10/" + GameManager::getText("tap"));
    EXPECT_EQ(text("btnUpgrade/lblDescription"), "+1");  // a tenth of the life per tap
    EXPECT_EQ(text("btnUpgrade/lblPrice"), "200");
    EXPECT_NE(rowPart("btnUpgrade/plusIcon"), nullptr);
    EXPECT_FALSE(bonusShown());
    EXPECT_FALSE(buyButton()->isEnabled());  // no life yet

    // Life equal to the price is enough to enable the button.
    setLife(200);
    world->updateMainTreeItem();
    EXPECT_TRUE(buyButton()->isEnabled());
    world->updateMainTreeItem();  // a second refresh makes no second icon
    int icons = 0;
    for (engine::Node* child : buyButton()->getChildren()) icons += child->getName() == "plusIcon" ? 1 : 0;
    EXPECT_EQ(icons, 1);
}

TEST_F(TreeOfLifeTest, TenSingleUpgradesFromLevelZeroCostTheSumAndTooLittleLifeBuysNothing) {
    // 2,761 is the sum of the prices of levels 0 to 9, so the tenth click succeeds only if each
    // earlier one took its exact rounded price.
    setLife(2761);
    for (int i = 0; i < 10; ++i) world->onUpgradeMainTreeClick(buyButton());
    EXPECT_EQ(treeLevel(), 10);
    EXPECT_EQ(life(), "0");  // the last level cost exactly what was left
    // Level 10 plus the base of ten.
    EXPECT_EQ(withCommas(*world->tapReward), "20");
    EXPECT_EQ(text("lblDescription_0"), "20/" + GameManager::getText("tap"));
    EXPECT_FALSE(buyButton()->isEnabled());

    setLife(392);  // level 10 costs 393
    world->onUpgradeMainTreeClick(buyButton());
    EXPECT_EQ(treeLevel(), 10);
    EXPECT_EQ(life(), "392");
    // The refused click must not count towards the achievement either, so it stays at the ten
    // levels bought.
    EXPECT_EQ(storedInt(scenekeys::achievementCurrent(130)), 10);
}

TEST_F(TreeOfLifeTest, EveryTwentyFiveLevelsABonusDoublesTheLifePerTap) {
    store().setIntegerForKey(scenekeys::kTreeLevel, 24);
    refresh();
    EXPECT_FALSE(bonusShown());
    // Exactly the price of level 24, so this one click reaches 25, where 25 / 25 = 1 exceeds the 0
    // bonuses taken.
    setLife(1014);
    world->onUpgradeMainTreeClick(buyButton());
    EXPECT_EQ(treeLevel(), 25);
    EXPECT_TRUE(bonusShown());
    EXPECT_EQ(text("lblDescription_0"), bonusText());
    EXPECT_EQ(withCommas(*world->tapReward), "35");

    // The handler has to work without a sender. Taking the bonus doubles 35 to 70 and hides the
    // offer, as 1 > 1 is false.
    world->onBonusMainTreeClick(nullptr);
    EXPECT_EQ(storedInt(scenekeys::kTreeBonusLevel), 1);
    EXPECT_EQ(withCommas(*world->tapReward), "70");
    EXPECT_FALSE(bonusShown());
    EXPECT_TRUE(logged("bonus main tree"));
    int toasts = 0;
    // The toast is a direct child of the scene, so the row's own text with the same wording is not
    // counted.
    for (engine::Node* child : world->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        toasts += label && label->getString() == bonusText() ? 1 : 0;
    }
    EXPECT_EQ(toasts, 1);

    // Bonuses not taken stay offered, one per click.
    store().setIntegerForKey(scenekeys::kTreeLevel, 60);
    store().setIntegerForKey(scenekeys::kTreeBonusLevel, 0);
    refresh();
    world->onBonusMainTreeClick(nullptr);
    EXPECT_TRUE(bonusShown());  // 60 / 25 = 2 > 1
    world->onBonusMainTreeClick(nullptr);
    EXPECT_FALSE(bonusShown());
    // The base is 60 + 10 = 70, then one doubling for each of the two bonuses taken.
    EXPECT_EQ(withCommas(*world->tapReward), "280");  // 70 x 2 x 2
}

// The counters are seeded just below their goals. Buying 1 and then 100 levels takes counter 130
// from 498 to 499 and then 599, so a bulk purchase has to add its full size and not one. Counter
// 132 is not seeded and stays locked.
TEST_F(TreeOfLifeTest, TreeAchievementsCountEveryLevelBoughtTheBulkOnesIncluded) {
    store().setIntegerForKey(scenekeys::achievementCurrent(130), 498);
    store().setIntegerForKey(scenekeys::achievementCurrent(131), 676);
    world->upgradeTapReward(1);
    EXPECT_FALSE(unlocked(130));  // 499 is not past 499
    world->upgradeTapReward(100);
    EXPECT_TRUE(unlocked(130));
    EXPECT_TRUE(unlocked(131));  // 777
    EXPECT_FALSE(unlocked(132));
    EXPECT_EQ(treeLevel(), 101);
}

}  // namespace
