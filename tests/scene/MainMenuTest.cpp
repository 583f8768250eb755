/*
 * Checks the seven-tab menu of the main screen: which page, header row, sounds, red dots, time
 * stamp and ad a press leads to, and how the menu folds. Tests that compare refreshes build the
 * scene with buildWatchedScene(), which records the page refreshes instead of running them; the
 * others use buildScene(). Sounds, ads and refreshes pile up over a test, so each check takes a
 * mark, a count or a clear() just before the press and compares what came after it. Layout moves
 * take time, so settle() runs before positions are read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/BigNum.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/scene/MainMenuFixture.h"

namespace {

using engine::Vec2;

class MainMenuTabsTest : public menutest::MainMenuTest {
protected:
    std::string tabPath(int i) const { return "world/mainLayout/mainMenu" + std::to_string(i); }
    // The default of -1 tells a stamp that was never written from a real time.
    int stamp() const { return store().getIntegerForKey(scenekeys::kLastPausedTime, -1); }
    int now() const { return static_cast<int>(engine::Clock::seconds()); }
    // Counts since the start of the test, so callers compare it with an earlier value or with 0.
    size_t adsShown() const {
        return sdk->ads().calls().count("show");
    }
};

struct TabCase {
    int tab;
    std::vector<std::string> refreshes;  // the page's own, then the red dots of the menu
    // Null for the tabs that show no header, which are 2, 4, 5 and 6.
    const char* header;                  // the header row shown above the page, if any
};

// The refreshes stand in the order they must be called, since the test compares whole vectors: an
// extra, missing or swapped call fails the case.
const TabCase kTabs[] = {
    {0, {"tree row", "red dots"}, "itemTree"},
    {1, {"animal page", "red dots"}, "itemAnimal"},
    {2, {"collection", "red dots"}, nullptr},
    {3, {"relic page", "red dots"}, "itemRelic"},
    {4, {"map", "red dots"}, nullptr},
    {5, {"shop page", "red dots"}, nullptr},
    {6, {"achievements", "red dots"}, nullptr},
};

// One scene runs through all the cases, so each case also proves that the page, header and
// highlight of the tab before it are gone.
TEST_F(MainMenuTabsTest, EachTabShowsItsPageAloneWithItsHeaderAndRefreshesIt) {
    buildWatchedScene();
    for (const TabCase& c : kTabs) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        // Drops the calls of the scene's building and of the case before, leaving those of this
        // press.
        watched->calls.clear();
        const size_t sounds = soundMark();
        ASSERT_TRUE(tap(tabPath(c.tab)));
        EXPECT_EQ(watched->calls, c.refreshes);
        EXPECT_EQ(soundsSince(sounds), std::vector<int>{SOUND_BTN_POSI});
        EXPECT_EQ(world->selectedTab, c.tab);
        EXPECT_EQ(world->visibleTab, c.tab);
        const std::vector<engine::Node*> shown = pages();
        // pages() is in tab order, so the index of a page is also the number of its tab.
        for (int page = 0; page < 7; ++page) EXPECT_EQ(shown[page]->isVisible(), page == c.tab) << "page " << page;
        for (const char* header : {"itemTree", "itemAnimal", "itemRelic"}) {
            // The null test has to come first, because a std::string must not be made from a null
            // pointer. For tab 2 the expected value is therefore false for all three headers.
            EXPECT_EQ(layoutChild(header)->isVisible(), c.header && std::string(c.header) == header) << header;
        }
        for (int i = 0; i < 7; ++i) {
            const bool selected = i == c.tab;
            EXPECT_EQ(tab(i)->getNormalFile(), selected ? "MainBtn_On_pixel.png" : "MainBtn_Off_pixel.png");
            EXPECT_EQ(findWidget<engine::Node>(tab(i), "icon")->getColor(),
                      selected ? engine::Color3B(255, 255, 255) : engine::Color3B(148, 126, 65));
            EXPECT_EQ(findWidget<engine::ui::Text>(tab(i), "lbl")->getTextColor(),
                      selected ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(118, 97, 40, 255));
        }
    }
    EXPECT_EQ(findWidget<engine::ui::Text>(tab(3), "lbl")->getString(), GameManager::getText("relic"));
    EXPECT_EQ(findWidget<engine::ui::Text>(tab(6), "lbl")->getString(), GameManager::getText("achievement"));
}

// selectedTab and visibleTab are two states: onTabChange() sets both, while onRelicClick() moves
// visibleTab alone. After shop and then relic, the relic page shows with the shop tab still
// selected.
TEST_F(MainMenuTabsTest, APageOpenedOnItsOwnLeavesTheSelectedTab) {
    buildScene();
    world->onTabChange(HelloWorldScene::TAB_SHOP);
    world->onRelicClick();
    EXPECT_EQ(world->visibleTab, HelloWorldScene::TAB_RELIC);
    EXPECT_EQ(world->selectedTab, HelloWorldScene::TAB_SHOP);
    EXPECT_TRUE(world->relicListView->isVisible());
    EXPECT_FALSE(world->shopView->isVisible());
    // A tab outside the seven hides every page and opens none.
    world->showScrollView(7);
    for (engine::Node* page : pages()) EXPECT_FALSE(page->isVisible());
}

TEST_F(MainMenuTabsTest, APressWhileAnAnimalIsDrawnChangesNothing) {
    buildWatchedScene();
    world->creatingAnimal = true;
    watched->calls.clear();
    const size_t sounds = soundMark();
    const int stampBefore = stamp();
    engine::Clock::advance(250);
    // The handler is called directly, a hundred times because an ad follows only about one press
    // in five. If the ad were still drawn, the chance of seeing none would be 0.8 to the power of
    // 100, practically zero.
    for (int i = 0; i < 100; ++i) world->onMainMenuClick(tab(HelloWorldScene::TAB_SHOP));
    EXPECT_EQ(adsShown(), 0u);
    EXPECT_EQ(stamp(), stampBefore);
    // Tab 0 is the one the scene starts on, so both values are unchanged.
    EXPECT_EQ(world->visibleTab, 0);
    EXPECT_EQ(world->selectedTab, 0);
    EXPECT_TRUE(watched->calls.empty());
    EXPECT_TRUE(soundsSince(sounds).empty());
}

TEST_F(MainMenuTabsTest, EveryPressStampsTheAbsenceTimeTheSameTabAgainToo) {
    buildScene();
    // The first press changes from tab 0 to the animal tab; the second and third press the tab
    // that is already selected and must stamp and sound just the same.
    for (int press = 0; press < 3; ++press) {
        engine::Clock::advance(250);
        const size_t sounds = soundMark();
        ASSERT_TRUE(tap(tabPath(HelloWorldScene::TAB_ANIMAL)));
        EXPECT_EQ(stamp(), now()) << "press " << press;
        EXPECT_EQ(soundsSince(sounds), std::vector<int>{SOUND_BTN_POSI});
    }
}

TEST_F(MainMenuTabsTest, AFifthOfThePressesAskForAnInterstitial) {
    buildScene();
    int asked = 0, skipped = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Seeding twice with the same number replays the sequence: the first draw predicts the
        // result, and after the second seeding the press gets that same draw. This holds only
        // while the ad's draw is the first rand() call of the press.
        std::srand(seed);
        // The values 0 to 19 are 20 of 100, hence a fifth: a draw of 19 asks for an ad, a draw of
        // 20 does not.
        const bool expected = std::rand() % 100 <= 19;
        std::srand(seed);
        const size_t before = adsShown();
        world->onMainMenuClick(tab(HelloWorldScene::TAB_MAP));
        EXPECT_EQ(adsShown() - before, expected ? 1u : 0u) << "seed " << seed;
        (expected ? asked : skipped)++;
        // The tab changes whatever the ad does.
        EXPECT_EQ(world->selectedTab, HelloWorldScene::TAB_MAP);
    }
    // The seeds must have produced both outcomes, or one side of the rule would have gone
    // untested.
    EXPECT_GT(asked, 0);
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(sdk->ads().calls().all().back(), (engine::RecordedCall{"show", "", {"interstitial"}}));
}

TEST_F(MainMenuTabsTest, APressOnTheFoldedMenuOpensThePageAndUnfolds) {
    buildScene();
    world->OnHideClick(nullptr);
    // The fold is a timed move; without running it to its end the position would be read somewhere
    // between 0 and -420.
    settle();
    ASSERT_TRUE(folded());
    EXPECT_EQ(world->mainLayout->getPositionY(), -420);

    const size_t sounds = soundMark();
    ASSERT_TRUE(tap(tabPath(HelloWorldScene::TAB_COLLECTION)));
    // The first sound is the tab's own; the other two are the pair that a tap on btnAppear gives
    // as well.
    EXPECT_EQ(soundsSince(sounds), (std::vector<int>{SOUND_BTN_POSI, SOUND_BTN_MENU_UP, SOUND_BTN_POSI}));
    settle();
    EXPECT_FALSE(folded());
    EXPECT_TRUE(layoutChild("btnHidden")->isVisible());
    EXPECT_EQ(world->mainLayout->getPositionY(), 0);
    EXPECT_TRUE(world->collectionView->isVisible());
}

TEST_F(MainMenuTabsTest, TheFoldButtonsFoldAndUnfoldWithTheirSounds) {
    buildScene();
    settle();
    size_t sounds = soundMark();
    ASSERT_TRUE(tap("world/mainLayout/btnHidden"));
    EXPECT_EQ(soundsSince(sounds), (std::vector<int>{SOUND_BTN_MENU_DOWN, SOUND_BTN_POSI}));
    settle();
    EXPECT_TRUE(folded());
    EXPECT_FALSE(layoutChild("btnHidden")->isVisible());
    // The hidden one takes no touch: the press at its place goes to the appear button alone.
    EXPECT_FALSE(tap("world/mainLayout/btnHidden"));

    // A new mark, so that the sounds of folding are not counted again with those of unfolding.
    sounds = soundMark();
    ASSERT_TRUE(tap("world/mainLayout/btnAppear"));
    EXPECT_EQ(soundsSince(sounds), (std::vector<int>{SOUND_BTN_MENU_UP, SOUND_BTN_POSI}));
    settle();
    EXPECT_FALSE(folded());
    EXPECT_EQ(world->mainLayout->getPositionY(), 0);
}

TEST_F(MainMenuTabsTest, ATabChangeTakesTheBulkUpgradeOfferAwayHiddenAndUntouchable) {
    buildScene();
    settle();
    // The offer as the bulk upgrade shows it beside the tree row.
    for (engine::ui::Button* offer : {world->upgrade10Button, world->upgrade100Button}) {
        ASSERT_NE(offer, nullptr);
        ASSERT_EQ(offer->getParent(), world->mainLayout);
        // The start-up parks these buttons off screen at x = -1000, so they are moved to where a
        // touch can reach them.
        offer->setPosition(Vec2(900, 300));
        offer->setVisible(true);
        offer->setOpacity(255);
    }
    // The point is taken before the tab change, so that the same spot is tried before and after.
    // The check that follows proves the offer could be touched at first, which gives the refusal
    // at the end its meaning.
    const Vec2 offerCentre = worldCentre(world->upgrade10Button);
    ASSERT_TRUE(world->upgrade10Button->acceptsTouchAt(offerCentre));

    ASSERT_TRUE(tap(tabPath(HelloWorldScene::TAB_SHOP)));
    for (engine::ui::Button* offer : {world->upgrade10Button, world->upgrade100Button}) {
        // Both are checked because a button with opacity 0 that is still visible could go on
        // taking touches.
        EXPECT_EQ(offer->getOpacity(), 0);
        EXPECT_FALSE(offer->isVisible());
    }
    EXPECT_FALSE(world->upgrade10Button->acceptsTouchAt(offerCentre));
}

TEST_F(MainMenuTabsTest, TheStatusPanelShowsTheFourAmounts) {
    buildScene();
    world->tapReward->setNumFromFullNumberByDotSplitString("1234567");
    world->lifePerSecond->setNumFromFullNumberByDotSplitString("89");
    world->addRelicPoint(42);
    manager()->setGem(1234);
    // The amounts are set directly, so the labels are brought up to date by hand before they are
    // read.
    world->updateCurrencyLabels();
    auto text = [this](const char* name) {
        return findWidget<engine::ui::Text>(world->mainLayout, std::string("pnlStatus/") + name)->getString();
    };
    EXPECT_EQ(text("lblTap"), world->tapReward->getExpression());
    EXPECT_EQ(text("lblTime"), world->lifePerSecond->getExpression());
    // Compared with the getter and not with 42, because addRelicPoint() adds to whatever the
    // player already has; the gems are set outright and can be compared with a fixed text.
    EXPECT_EQ(text("lblRelic"), std::to_string(world->getRelicPoint()));
    EXPECT_EQ(text("lblGem"), "1234");
}

}  // namespace
