// The plant page's rows in the running scene: what they show, their buy button following the life, and the buy
// and bonus clicks.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/economy/PlantsTestSupport.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// Reads the page through widget names and paths below a plant's row. Each test calls buildScene()
// before it looks at a row.
class PlantRowsTest : public planttest::PlantSceneTest {
protected:
    engine::Node* row(int plant) const {
        return world->plantListView->getChildByName("sanhoItem" + std::to_string(plant));
    }
    template <class T = engine::Node>
    T* in(int plant, const std::string& path) const {
        return engine::ui::findByPath<T>(row(plant), path);
    }
    Button* buy(int plant) const { return in<Button>(plant, "btnUpgrade"); }
    // A missing label reads as "(none)", so a wrong path fails the comparison with a visible text
    // instead of dereferencing null.
    std::string text(int plant, const std::string& path) const {
        Text* label = in<Text>(plant, path);
        return label ? label->getString() : "(none)";
    }
    // The lock counts as present while it is a child of the row, so unlocking has to remove it,
    // not merely hide it.
    bool hasLock(int plant) const { return row(plant)->getChildByName("sptLock") != nullptr; }
    static std::string name(int plant) { return HelloWorldScene::getSanhoName(plant); }
    static std::string t(const char* key) { return GameManager::getText(key); }
    int questTwo() const { return world->getQuestProgress(2); }
};

TEST_F(PlantRowsTest, AFreshGameShowsEveryRowInTheNormalLook) {
    buildScene();
    EXPECT_EQ(text(0, "lblDescription"), t("level") + "1 " + name(0));
    EXPECT_EQ(text(0, "lblDescription_0"), "100 " + t("life") + "/" + t("sec"));
    EXPECT_EQ(text(0, "btnUpgrade/lblDescription"), t("unlock"));
    // The label is compared with the abbreviated expression; the next line pins the exact digits,
    // 1,600 x 1.07 = 1,712.
    EXPECT_EQ(text(0, "btnUpgrade/lblPrice"), world->getUpgradeSanhoPrice(0, 1).getExpression());
    EXPECT_EQ(withCommas(world->getUpgradeSanhoPrice(0, 1)), "1,712");
    EXPECT_FALSE(hasLock(0));
    EXPECT_EQ(in<Text>(0, "btnUpgrade/lblDescription")->getTextColor(), engine::Color4B(255, 241, 127, 255));
    for (int plant = 0; plant < 14; ++plant) {
        SCOPED_TRACE(plant);
        for (const char* gone : {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1"}) {
            EXPECT_EQ(row(plant)->getChildByName(gone), nullptr) << gone;
        }
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(row(plant))->getTextureFile(), "ui_list_bg.png");
        EXPECT_EQ(in<Text>(plant, "lblDescription")->getTextColor(), engine::Color4B(94, 93, 73, 255));
        EXPECT_TRUE(in(plant, "timeIcon")->isVisible());
        EXPECT_FALSE(in(plant, "btnBonus")->isVisible());
        EXPECT_FALSE(buy(plant)->isEnabled());  // no life yet
        EXPECT_EQ(in(plant, "btnUpgrade/sptIcon")->getOpacity(), 100);
        if (plant == 0) continue;
        EXPECT_TRUE(hasLock(plant));
        EXPECT_EQ(in<Text>(plant, "btnUpgrade/lblDescription")->getTextColor(), engine::Color4B(255, 122, 57, 255));
    }
}

TEST_F(PlantRowsTest, TheBuyButtonFollowsTheLife) {
    buildScene();
    // Life equal to the price is enough: 1,711 leaves the button disabled, 1,712 enables it. The
    // final 0 shows that the button also turns back off in the same scene.
    const struct {
        int life;
        bool enabled;
        const char* image;
    } cases[] = {{1711, false, "btnDisabled.png"}, {1712, true, "btnCreate.png"}, {0, false, "btnDisabled.png"}};
    for (const auto& c : cases) {
        setLife(c.life);
        world->handleTheLifeChanged();
        EXPECT_EQ(buy(0)->isEnabled(), c.enabled) << c.life;
        EXPECT_EQ(buy(0)->getNormalFile(), c.image) << c.life;
    }
}

TEST_F(PlantRowsTest, AnUnmetConditionShowsButDoesNotStopAPurchase) {
    buildScene();
    setLife(200'000'000'000'000'000);  // plant 5's unlock price is about 105 quadrillion
    world->handleTheLifeChanged();
    ASSERT_TRUE(buy(5)->isEnabled());
    EXPECT_TRUE(hasLock(5));
    world->onUpgradeSanhoClick(buy(5));
    EXPECT_TRUE(world->isSanhoUnlocked(5));
    EXPECT_FALSE(hasLock(5));  // bought: the lock goes
    // About 95 quadrillion is left, less than the 105 quadrillion the first level costs, so full
    // opacity does not mean that the next purchase is affordable.
    EXPECT_EQ(in(5, "btnUpgrade/sptIcon")->getOpacity(), 255);
}

TEST_F(PlantRowsTest, TheLockGoesWhenBothConditionsHoldAndNeverComesBack) {
    buildScene();
    // Plant 2 needs level 99 of plant 1, bought or not, and level 74 of the tree. The first two
    // cases each miss one condition by a single level. The order matters: the last case drops both
    // levels to 0 after the lock was removed, and must not bring it back.
    const struct {
        int previousLevel, treeLevel;
        bool locked;
    } cases[] = {{98, 74, true}, {99, 73, true}, {99, 74, false}, {0, 0, false}};
    for (const auto& c : cases) {
        setPlant(1, false, c.previousLevel);
        store().setIntegerForKey(scenekeys::kTreeLevel, c.treeLevel);
        world->updateSanhoItem(2);
        EXPECT_EQ(hasLock(2), c.locked) << c.previousLevel << " " << c.treeLevel;
    }
}

TEST_F(PlantRowsTest, BuyingUnlocksThenRaisesAndCountsForTheDailyQuest) {
    buildScene();
    setLife(2000);
    world->handleTheLifeChanged();
    tapAt(worldCentre(buy(0)));  // a real press on the page
    EXPECT_EQ(life(), "288");
    EXPECT_TRUE(world->isSanhoUnlocked(0));
    EXPECT_EQ(world->getMaxAnimalPossessCount(), 14);
    EXPECT_TRUE(toastShows(t("max animal possess count increased") + " +7"));
    EXPECT_EQ(questTwo(), 1);
    EXPECT_EQ(lifePerSecond(), "100");
    // Once the plant is bought, the button offers the gain of one level, a tenth of the first
    // effect: 100 / 10 = 10.
    EXPECT_EQ(text(0, "btnUpgrade/lblDescription"), "+10");
    EXPECT_NE(buy(0)->getChildByName("plusIcon"), nullptr);
    EXPECT_FALSE(buy(0)->isEnabled());  // 288 left

    // Not enough: refused with its sound, nothing else changes.
    world->onUpgradeSanhoClick(buy(0));
    EXPECT_TRUE(logged("not enough money"));
    EXPECT_TRUE(soundAskedFor(SOUND_POPUP_NEGA));
    EXPECT_EQ(life(), "288");
    EXPECT_EQ(world->getSanhoLevel(0), 0);
    EXPECT_EQ(questTwo(), 1);

    // Levels: the first costs the unlock's price again; the quest stops at its goal of 10.
    setLife(1'000'000);
    // Twelve levels cost about 31,000 in total, so the life does not run short here. With the
    // unlock that makes 13 purchases, of which the quest counts 10. The row shows stored level 12
    // as 13, and the income is 100 + 12 x 10 = 220.
    for (int i = 0; i < 12; ++i) world->onUpgradeSanhoClick(buy(0));
    EXPECT_EQ(world->getSanhoLevel(0), 12);
    EXPECT_TRUE(soundAskedFor(SOUND_BTN_UPGRADE));
    EXPECT_EQ(questTwo(), 10);
    EXPECT_EQ(text(0, "lblDescription"), t("level") + "13 " + name(0));
    EXPECT_EQ(lifePerSecond(), "220");
}

TEST_F(PlantRowsTest, ABonusIsOfferedPerTwentyFiveLevelsAndDoublesTheEffect) {
    setPlant(0, true, 24);
    buildScene();
    EXPECT_FALSE(in(0, "btnBonus")->isVisible());

    // A bonus is due while level / 25, rounded down, exceeds the bonus level: 24 gives none, 25
    // the first, and 50 with one bonus taken the second. The row was built at level 24, so the new
    // level needs updateSanhoItem to show.
    setPlant(0, true, 25);
    world->updateSanhoItem(0);
    ASSERT_TRUE(in(0, "btnBonus")->isVisible());
    const std::string offer = "(" + name(0) + ") " + t("life per sec") + " +200%";
    EXPECT_EQ(text(0, "lblDescription_0"), offer);

    world->onBonusSanhoClick(in<Button>(0, "btnBonus"));
    EXPECT_EQ(world->getSanhoBonusLevel(0), 1);
    EXPECT_FALSE(in(0, "btnBonus")->isVisible());
    // (100 + 25 x 10) x 2 = 700. The click also refreshes the total, which addSanhoBonusLevel
    // alone does not do.
    EXPECT_EQ(lifePerSecond(), "700");
    EXPECT_EQ(text(0, "lblDescription_0"), "700 " + t("life") + "/" + t("sec"));
    EXPECT_TRUE(toastShows(offer));
    EXPECT_TRUE(logged("bonus: 0"));

    setPlant(0, true, 50, 1);
    world->updateSanhoItem(0);
    EXPECT_TRUE(in(0, "btnBonus")->isVisible());
}

TEST_F(PlantRowsTest, AButtonWithoutAPlantBuysNothing) {
    buildScene();
    setLife(1'000'000);
    engine::ui::Button* stray = Button::create();
    // Plant indices run from 0 to 13, so 14 is the first past the end. The million of life rules
    // out a shortage as the reason that nothing is bought.
    stray->setTag(14);
    world->onUpgradeSanhoClick(stray);
    world->onBonusSanhoClick(stray);
    EXPECT_EQ(life(), "1,000,000");
    EXPECT_FALSE(store().hasKey(scenekeys::plantUnlocked(14)));
    EXPECT_FALSE(store().hasKey(scenekeys::plantBonusLevel(14)));
}

}  // namespace
