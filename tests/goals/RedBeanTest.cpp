/*
 * Checks when the notice dots on the menu tabs and draw buttons light up, which picture they use
 * and where they sit. DotScene replaces two virtual answers of the main scene, so a test can set
 * the rare price and the achievement flag directly. The rules test fills in life, prices and
 * points case by case, calls updateMainMenuRedBean and compares each dot with the table. The other
 * tests cover a missing price, the picture change on choosing a tab, and the placing of a new dot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "animals/RelicKeys.h"
#include "foundation/BigNum.h"
#include "platform/ui/ImageView.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::ui::ImageView;

// The main scene with the two prices and the achievement flag that other screens decide set by the test.
class DotScene : public HelloWorldScene {
public:
    int gerRareAnimalPointPrice() const override { return rarePrice; }
    bool isAchievementRedBeanEnabled() const override { return achievementClaimable; }
    int rarePrice = 10;
    bool achievementClaimable = false;
};

class RedBeanTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        // Keeps the scene under its own type, since the two settable fields cannot be reached
        // through the base class.
        scene = buildSceneOf<DotScene>();
        ASSERT_NE(scene, nullptr);
    }
    ImageView* dot(engine::Node* node) const { return node->getChildByName<ImageView*>("redBean"); }
    ImageView* tabDot(int tab) const { return dot(world->mainMenuButtons.at(tab)); }
    // False both for a node without a dot and for a hidden dot. Where the difference matters, the
    // tests look at the dot pointer itself.
    bool lit(engine::Node* node) const { return dot(node) && dot(node)->isVisible(); }
    bool lit(const std::string& path) const { return lit(node(path)); }
    bool tabLit(int tab) const { return lit(world->mainMenuButtons.at(tab)); }

    DotScene* scene = nullptr;
};

TEST_F(RedBeanTest, TheDotsFollowTheirRulesWithStrictAndNonStrictComparisons) {
    struct Case {
        const char* name;
        std::int64_t life, animalPrice;
        int relicPoints, rarePrice;
        std::vector<std::string> relicPrices;
        bool achievement;
        // The dots expected: normal draw, rare draw, tab 1, tab 3 (and the relic draw button), tab 6.
        bool normal, rare, animals, relics, achievements;
    };
    // Life must exceed the animal price, so 5000 against 5000 stays dark and 5001 lights. Points
    // need only reach their price, so 10 against 10 lights. The animal tab lights when either of
    // its two draws does. With no relic price list, even 2000000000 points light nothing, and the
    // rare price is set higher still to keep the rare dot out of that case.
    const Case cases[] = {
        {"nothing affordable", 0, 5000, 0, 10, {"5"}, false, false, false, false, false, false},
        {"life equal to the price", 5000, 5000, 0, 10, {"5"}, false, false, false, false, false, false},
        {"life above the price", 5001, 5000, 0, 10, {"5"}, false, true, false, true, false, false},
        {"points equal to the rare price", 0, 5000, 10, 10, {"50"}, false, false, true, true, false, false},
        {"points one below the rare price", 0, 5000, 9, 10, {"50"}, false, false, false, false, false, false},
        {"points equal to the relic price", 0, 5000, 5, 10, {"5"}, false, false, false, false, true, false},
        {"points one below the relic price", 0, 5000, 4, 10, {"5"}, false, false, false, false, false, false},
        {"no relic price list", 0, 5000, 2000000000, 2100000000, {}, false, false, false, false, false, false},
        {"an achievement to claim", 0, 5000, 0, 10, {"5"}, true, false, false, false, false, true},
        {"everything", 9000, 5000, 50, 10, {"5"}, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set to zero first because addNum adds to what is there, and the case before would
        // otherwise leak in.
        world->theLife->setNum(BigNum());
        // The amount goes in as groups of three digits, units at index 0 and thousands at index 1:
        // 5001 becomes 1 and 5.
        world->theLife->addNum(static_cast<int>(c.life % 1000), 0);
        world->theLife->addNum(static_cast<int>(c.life / 1000), 1);
        world->nextAnimalPrice->setNum(BigNum());
        world->nextAnimalPrice->addNum(static_cast<int>(c.animalPrice % 1000), 0);
        world->nextAnimalPrice->addNum(static_cast<int>(c.animalPrice / 1000), 1);
        store().setIntegerForKey(relickeys::kRelicPoint, c.relicPoints);
        scene->rarePrice = c.rarePrice;
        world->csvRelicPointPrice = c.relicPrices;
        scene->achievementClaimable = c.achievement;

        // Called after all the inputs are set, as the dots show the state at the last refresh.
        world->updateMainMenuRedBean();
        EXPECT_EQ(lit("world/mainLayout/itemAnimal/itemAnimal_0/btnUpgrade"), c.normal);
        EXPECT_EQ(lit("world/mainLayout/itemAnimal/itemAnimal_1/btnUpgrade"), c.rare);
        EXPECT_EQ(tabLit(HelloWorldScene::TAB_ANIMAL), c.animals);
        EXPECT_EQ(tabLit(HelloWorldScene::TAB_RELIC), c.relics);
        EXPECT_EQ(lit("world/mainLayout/itemRelic/btnUpgrade"), c.relics);
        EXPECT_TRUE(tabLit(HelloWorldScene::TAB_SHOP));  // lit at all times
        EXPECT_EQ(tabLit(HelloWorldScene::TAB_ACHIEVEMENT), c.achievements);
        // These tabs have no dot at all, which is a stronger demand than one that is not lit.
        for (int tab : {0, 2, 4}) EXPECT_EQ(tabDot(tab), nullptr) << tab;
    }
}

TEST_F(RedBeanTest, ALifePriceNotMadeYetShowsNoDot) {
    // Life far above the animal prices used here, so that only the missing price can keep the dot
    // dark.
    world->theLife->addNum(999, 3);
    BigNum* price = world->nextAnimalPrice;
    world->nextAnimalPrice = nullptr;
    world->updateMainMenuRedBean();
    // The pointer is put back before anything is checked, so the scene owns its price again when
    // it is torn down.
    world->nextAnimalPrice = price;
    EXPECT_FALSE(lit("world/mainLayout/itemAnimal/itemAnimal_0/btnUpgrade"));
}

TEST_F(RedBeanTest, TheChosenTabsDotTakesTheOtherPictureAsSoonAsTheTabChanges) {
    stepSeconds(1.6f);  // the main loop's first refresh of the dots, with the field's tab chosen
    for (int tab : {1, 3, 5, 6}) EXPECT_EQ(tabDot(tab)->getTextureFile(), "notice_point_1.png") << tab;
    ASSERT_TRUE(tap("world/mainLayout/mainMenu3"));
    // No time is stepped between the tap and these checks, so the pictures must change with the
    // tap and not at the main loop's next refresh.
    for (int tab : {1, 3, 5, 6}) {
        EXPECT_EQ(tabDot(tab)->getTextureFile(), tab == 3 ? "notice_point_2.png" : "notice_point_1.png") << tab;
    }
    ASSERT_TRUE(tap("world/mainLayout/mainMenu5"));
    EXPECT_EQ(tabDot(5)->getTextureFile(), "notice_point_2.png");
    // The tab left behind gets its ordinary picture back.
    EXPECT_EQ(tabDot(3)->getTextureFile(), "notice_point_1.png");
}

TEST_F(RedBeanTest, ADotSitsHalfItsWidthLeftOfTheNodeUnlessPlacedAndShowingANodeWithoutOneChangesNothing) {
    engine::Node* plain = engine::Node::create();
    plain->setContentSize(engine::Size(100, 60));
    // Showing a dot never creates one: the node still has no children afterwards.
    HelloWorldScene::showRedBean(plain, true);
    EXPECT_EQ(plain->getChildrenCount(), 0u);

    world->addRedBean(plain, engine::Vec2(0, 0));
    ImageView* made = dot(plain);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isVisible());
    // A position of (0, 0) stands for "not placed". The dot then goes half its own width to the
    // left of the node's edge, at y = 30, half the node's height of 60.
    EXPECT_EQ(made->getPosition(), engine::Vec2(-made->getContentSize().width / 2, 30));
    HelloWorldScene::showRedBean(plain, true);
    EXPECT_TRUE(made->isVisible());

    engine::Node* placed = engine::Node::create();
    // Any position other than (0, 0), as here, is taken as given.
    world->addRedBean(placed, engine::Vec2(15, 30));
    EXPECT_EQ(dot(placed)->getPosition(), engine::Vec2(15, 30));
}

}  // namespace
