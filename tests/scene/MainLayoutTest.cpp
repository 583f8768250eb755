/*
 * Builds the main screen's widgets, singly or all together, and checks where they stand and that a
 * click reaches the right handler and no other. The builders run on a recorder scene whose
 * handlers leave a name in its calls list; clicksOf taps one widget and answers the names that
 * arrived. Tests that build item by item call buildMainLayout first, because the item builders and
 * the path lookups work inside recorder->mainLayout. The others use buildMainScreen, once against
 * an empty resource folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "tests/scene/MainScreenFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::findByPath;
using Calls = std::vector<std::string>;

class MainLayoutTest : public scenetest::MainScreenTest {
protected:
    // Paths start at recorder->mainLayout, so both lookups are of use only after the layout has
    // been built.
    engine::Node* at(const std::string& path) const { return findByPath(recorder->mainLayout, path); }
    Button* buttonAt(const std::string& path) const { return findByPath<Button>(recorder->mainLayout, path); }
    // Clicks one widget alone and answers what it reached.
    Calls clicksOf(engine::ui::Widget* widget) {
        // Cleared on both sides of the tap: names left over from building do not count as clicks,
        // and this click does not leak into the next check.
        recorder->calls.clear();
        tap(widget);
        Calls reached = recorder->calls;
        recorder->calls.clear();
        return reached;
    }
};

TEST_F(MainLayoutTest, CornerButtonsStartAtTheCornerOrHiddenAndReachTheirHandlers) {
    recorder->buildCornerButtons();
    struct Case {
        // A pointer to member, so one table serves every button; recorder->*c.field reads the
        // button itself.
        Button* HelloWorldScene::*field;
        bool shown;
        int z;
        const char* handler;
    };
    const Case cases[] = {
        {&HelloWorldScene::captureButton, true, 10, "capture"},
        {&HelloWorldScene::captureAllButton, false, 10, "capture all"},
        {&HelloWorldScene::dailyQuestButton, true, 10, "daily quest"},
        {&HelloWorldScene::settingsButton, true, 10, "settings"},
        {&HelloWorldScene::achievementButton, true, 10, "play achievements"},
        {&HelloWorldScene::recordButton, false, 99999, "record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        Button* button = recorder->*c.field;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getParent(), recorder);
        EXPECT_EQ(button->getLocalZOrder(), c.z);
        EXPECT_EQ(button->isVisible(), c.shown);
        // Only the buttons shown at the start have their place checked; the two hidden ones are
        // free to stand elsewhere.
        if (c.shown) {
            EXPECT_EQ(button->getPosition(), Vec2(0, -50));
        }
    }
    auto* dot = recorder->dailyQuestButton->getChildByName("redBean");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(dot->getPosition(), Vec2(15, 30));

    // Each one, brought on screen alone, reaches its own handler.
    for (const Case& c : cases) {
        // All buttons take their turn on the same spot. Each is put back and hidden again
        // afterwards, or one with a high z order, such as the record button at 99999, would cover
        // the next and take its tap.
        Button* button = recorder->*c.field;
        const Vec2 place = button->getPosition();
        const bool shown = button->isVisible();
        button->setPosition(Vec2(300, 400));
        button->setVisible(true);
        EXPECT_EQ(clicksOf(button), Calls{c.handler});
        button->setPosition(place);
        button->setVisible(shown);
    }
}

TEST_F(MainLayoutTest, TheLayoutFillsTheScreenLoopsItsTimelineAndShiftsTheFoldButtons) {
    // The x of btnHidden is read from a fresh load of the layout file, before the builder has
    // moved anything. The RefPtr holds that second tree only until the lambda returns; the number
    // is all that leaves it.
    const float foldX = [] {
        engine::RefPtr<engine::Node> file(engine::ui::LayoutLoader::createNode("HorizontalLayer.csb"));
        return findByPath(file.get(), "btnHidden")->getPositionX();
    }();
    recorder->buildMainLayout();
    engine::Node* layout = recorder->mainLayout;
    EXPECT_EQ(layout->getParent(), recorder);
    EXPECT_EQ(layout->getLocalZOrder(), 1);
    EXPECT_EQ(layout->getContentSize(), recorder->visibleSize);
    EXPECT_EQ(layout->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(layout->getNumberOfRunningActions(), 1u);
    stepFrames(300);  // a looped timeline never finishes
    EXPECT_EQ(layout->getNumberOfRunningActions(), 1u);

    // Both fold buttons end at the same x, measured from btnHidden: if the file says 100, both
    // stand at 850.
    EXPECT_FLOAT_EQ(at("btnHidden")->getPositionX(), foldX + 750);
    EXPECT_FLOAT_EQ(at("btnAppear")->getPositionX(), foldX + 750);
    EXPECT_EQ(clicksOf(buttonAt("btnHidden")), Calls{"hide"});
    // The two fold buttons share their x, so the first is hidden before the second is shown and
    // tapped.
    buttonAt("btnHidden")->setVisible(false);
    buttonAt("btnAppear")->setVisible(true);
    EXPECT_EQ(clicksOf(buttonAt("btnAppear")), Calls{"appear"});
    EXPECT_EQ(recorder->lifeLabel, at("pnlStatus/lblLifeCount"));
}

TEST_F(MainLayoutTest, UpgradeCopiesWaitOffScreenAndAnswerOnlyToTheirOwnHandlers) {
    // The layout comes first, then the tree item, the plant page and the row buttons; the copies
    // checked below exist once all four have run.
    recorder->buildMainLayout();
    recorder->buildTreeItem();
    recorder->buildPlantPage();
    recorder->buildTreeRowButtons();
    Button* treeBuy = buttonAt("itemTree/btnUpgrade");
    for (Button* copy : {recorder->upgrade10Button, recorder->upgrade100Button}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, treeBuy);
        EXPECT_EQ(copy->getParent(), recorder->mainLayout);
        // Far to the left of the window, where no tap lands until a copy is moved in.
        EXPECT_EQ(copy->getPosition(), Vec2(-1000, 0));
        EXPECT_FLOAT_EQ(copy->getScaleX(), 0.8f);
        EXPECT_FLOAT_EQ(copy->getScaleY(), 0.8f);
        EXPECT_TRUE(copy->getChildByName("lblPrice"));  // copied with its children
    }
    EXPECT_EQ(recorder->treeItem, at("itemTree"));
    EXPECT_EQ(recorder->tabPages.at(0), recorder->treeItem);

    recorder->upgrade10Button->setPosition(Vec2(300, 400));
    // A single name in the list also shows that the copy did not bring the tree button's own click
    // handler with it.
    EXPECT_EQ(clicksOf(recorder->upgrade10Button), Calls{"upgrade 10"});
    recorder->upgrade100Button->setPosition(Vec2(300, 400));  // in front of the x10 button
    EXPECT_EQ(clicksOf(recorder->upgrade100Button), Calls{"upgrade 100"});
    // The original still answers for itself after being copied twice.
    EXPECT_EQ(clicksOf(treeBuy), Calls{"tree"});

    // The bonus button starts hidden in the tree item, so it has to be shown before a tap can
    // reach it.
    auto* bonus = dynamic_cast<Button*>(recorder->treeItem->getChildByName("btnBonus"));
    ASSERT_NE(bonus, nullptr);
    EXPECT_FALSE(bonus->isVisible());
    EXPECT_EQ(bonus->getPosition(), Vec2(51, 50));
    EXPECT_EQ(bonus->getNormalFile(), "res/fild_bounus.png");
    bonus->setVisible(true);
    EXPECT_EQ(clicksOf(bonus), Calls{"tree bonus"});
}

TEST_F(MainLayoutTest, EveryRelicSlotShowsItsPriceAndReportsItsSlot) {
    recorder->buildMainLayout();
    recorder->buildRelicItem();
    // The item is shown first, since a tap does not reach buttons under a hidden parent.
    recorder->relicItem->setVisible(true);
    for (int slot = 0; slot < HelloWorldScene::RELIC_SLOT_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        // The slot number ties three names together: slot 0 has its price in "slot0/lblPrice", its
        // button in "btn0" and reports "relic slot 0".
        const std::string n = std::to_string(slot);
        EXPECT_EQ(findByPath<engine::ui::Text>(recorder->relicItem, "slot" + n + "/lblPrice")->getString(), "999");
        EXPECT_EQ(clicksOf(findByPath<Button>(recorder->relicItem, "btn" + n)), Calls{"relic slot " + n});
    }
    Button* draw = findByPath<Button>(recorder->relicItem, "btnUpgrade");
    engine::Node* dot = draw->getChildByName("redBean");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->isVisible());
    // The place follows the two sizes: a dot 20 wide on a button 60 high stands at (-10, 30).
    EXPECT_EQ(dot->getPosition(), Vec2(-dot->getContentSize().width / 2, draw->getContentSize().height / 2));
    EXPECT_EQ(clicksOf(draw), Calls{"relic draw"});
    EXPECT_EQ(clicksOf(findByPath<Button>(recorder->relicItem, "btnManage")), Calls{"relic manage"});
}

TEST_F(MainLayoutTest, TheAnimalItemIsBoundLabelledAndPriced) {
    recorder->buildMainLayout();
    recorder->buildAnimalItem();
    // Building the item asks for the draw prices once and sets off no other handler.
    EXPECT_EQ(recorder->calls, Calls{"draw price"});
    engine::Node* item = recorder->animalItem;
    item->setVisible(true);
    auto shows = [&](const std::string& path) { return findByPath<engine::ui::Text>(item, path)->getString(); };
    // Both draws: a title, a description and a "create" button each.
    for (const auto& [row, kind] : {std::pair{"itemAnimal_0", "normal"}, std::pair{"itemAnimal_1", "rare"}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(shows(std::string(row) + "/btnUpgrade/lblDescription"), GameManager::getText("create"));
        // The text keys are put together from the kind: the first row looks up "get normal animal"
        // and "normal animal description", the second the same with "rare".
        EXPECT_EQ(shows(std::string(row) + "/lblDescription"), GameManager::getText(std::string("get ") + kind + " animal"));
        EXPECT_EQ(shows(std::string(row) + "/lblDescription_0"), GameManager::getText(std::string(kind) + " animal description"));
    }
    EXPECT_EQ(shows("btnManageAnimal/lblDescription"), GameManager::getText("manage"));
    EXPECT_TRUE(logged("manage: " + GameManager::getText("manage")));

    const std::pair<const char*, const char*> buttons[] = {
        {"itemAnimal_0/btnUpgrade", "normal draw"},
        {"itemAnimal_1/btnUpgrade", "rare draw"},
        {"btnManageAnimal", "animal manage"},
    };
    for (const auto& [path, handler] : buttons) EXPECT_EQ(clicksOf(findByPath<Button>(item, path)), Calls{handler});
    // Only the presence of the dots is checked here, not their place or whether they show.
    for (const char* draw : {"itemAnimal_0/btnUpgrade", "itemAnimal_1/btnUpgrade"})
        EXPECT_TRUE(findByPath(item, std::string(draw) + "/redBean")) << draw;
}

TEST_F(MainLayoutTest, SkillButtonsDrawTheirRingsBetweenTheirOwnChildrenAndTheTimeLeft) {
    recorder->buildMainLayout();
    recorder->buildSkillButtons();
    // Sizes are asserted before the loop, which indexes all three lists with the same number.
    ASSERT_EQ(recorder->skillButtons.size(), 4u);
    ASSERT_EQ(recorder->skillTimers.size(), 4u);
    ASSERT_EQ(recorder->skillTimersGray.size(), 4u);
    const char* handlers[] = {"auto tap", "big tap", "buff", "reset"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Button* button = recorder->skillButtons.at(i);
        EXPECT_EQ(button, at("btnSkill" + std::to_string(i)));
        const std::vector<engine::Node*>& order = button->getChildren();  // drawing order
        // Exactly five children: one more or one fewer would shift the indexes used below, and so
        // the drawing order.
        ASSERT_EQ(order.size(), 5u);
        EXPECT_EQ(order[0]->getName(), "sptEffect");
        auto* draw = dynamic_cast<engine::DrawNode*>(order[1]);
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->getName(), "draw");
        EXPECT_FALSE(draw->isVisible());
        EXPECT_FLOAT_EQ(draw->getLineWidth(), 2);
        EXPECT_EQ(order[2], recorder->skillTimers.at(i));
        EXPECT_EQ(order[3], recorder->skillTimersGray.at(i));
        EXPECT_EQ(order[4]->getName(), "lblTime");
        EXPECT_EQ(order[4]->getLocalZOrder(), 101);

        const engine::Size& size = button->getContentSize();
        // Both rings lie centred on the button, one over the other; only the tint of their
        // sprites, white or gray, tells them apart.
        for (engine::ProgressTimer* ring : {recorder->skillTimers.at(i), recorder->skillTimersGray.at(i)}) {
            EXPECT_EQ(ring->getType(), engine::ProgressTimer::Type::RADIAL);
            EXPECT_EQ(ring->getPosition(), Vec2(size.width / 2, size.height / 2));
        }
        EXPECT_EQ(recorder->skillTimers.at(i)->getSprite()->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(recorder->skillTimersGray.at(i)->getSprite()->getColor(), engine::Color3B::GRAY);
        EXPECT_EQ(clicksOf(button), Calls{handlers[i]});
    }
}

TEST_F(MainLayoutTest, OnlyTheAnimalRelicShopAndAchievementTabsCarryARedDot) {
    buildMainScreen();
    ASSERT_EQ(recorder->mainMenuButtons.size(), 7u);
    const bool dotted[] = {false, true, false, true, false, true, true};
    for (int tab = 0; tab < 7; ++tab) {
        SCOPED_TRACE(tab);
        Button* button = recorder->mainMenuButtons.at(tab);
        // One number runs through it all: tab 3 is entry 3 of the list, "mainMenu3" in the layout,
        // tag 3, and reports "tab 3".
        EXPECT_EQ(button, at("mainMenu" + std::to_string(tab)));
        EXPECT_EQ(button->getTag(), tab);
        engine::Node* dot = button->getChildByName("redBean");
        // Compared both ways, so a dot missing from tab 1 fails just as a stray one on tab 0 does.
        EXPECT_EQ(dot != nullptr, dotted[tab]);
        if (dot) {
            EXPECT_FALSE(dot->isVisible());
            // The x is fixed while the y follows the tab's own icon.
            EXPECT_EQ(dot->getPosition(), Vec2(30, button->getChildByName("icon")->getPositionY()));
        }
        EXPECT_EQ(clicksOf(button), Calls{"tab " + std::to_string(tab)});
    }
}

TEST_F(MainLayoutTest, PagesAndFrameNodesAreTheLayoutsOwnInTheOrderTheyArePlaced) {
    buildMainScreen();
    // Nine pages for seven tabs, so a page's index in tabPages is not in general its tab number.
    const char* pages[] = {"itemTree", "itemAnimal", "svSkill", "svCharacter", "svCollection",
                           "svRelic", "svMap", "svShop", "itemAchievement"};
    ASSERT_EQ(recorder->tabPages.size(), std::size(pages));
    // Pointers are compared: the list must hold the nodes of the loaded layout itself, not copies.
    for (size_t i = 0; i < std::size(pages); ++i) EXPECT_EQ(recorder->tabPages.at(i), at(pages[i])) << pages[i];
    EXPECT_EQ(recorder->uiTop, at("uiTop"));
    EXPECT_EQ(recorder->uiBackground, at("uiBackground"));
    EXPECT_EQ(recorder->uiBgPanel, at("pnlUIBG"));
    EXPECT_EQ(recorder->uiBgPanel->getContentSize(), engine::Size(1334, 585));
    EXPECT_EQ(recorder->uiBgPanel->getLocalZOrder(), -9996);
    EXPECT_FALSE(logged("lookup \"")) << "a path the builders use is not in the layout";
}

// Without its layout file the main screen is empty but whole: every lookup stands in, nothing breaks.
TEST_F(MainLayoutTest, AMissingLayoutFileGivesAnEmptyScreenNotACrash) {
    // The folder has to outlast the build and the frames that follow, and the root is switched
    // before anything is built, because building is what loads the layout.
    testsupport::TempDir empty;
    engine::FileUtils::getInstance().setResourceRoot(empty.path());
    recorder->csvAnimalName.assign(3, "animal name");
    recorder->csvAnimalSpineAtlas.assign(3, "lion.atlas");
    buildMainScreen();
    ASSERT_NE(recorder->mainLayout, nullptr);
    EXPECT_EQ(recorder->mainLayout->getParent(), recorder);
    EXPECT_TRUE(logged("lookup \"svSkill\""));
    // The lists are as long as with the real file, so code that indexes them by skill, tab or page
    // still finds an entry.
    EXPECT_EQ(recorder->skillButtons.size(), 4u);
    EXPECT_EQ(recorder->mainMenuButtons.size(), 7u);
    EXPECT_EQ(recorder->tabPages.size(), 9u);
    EXPECT_TRUE(recorder->listItemTemplate);
    stepFrames(2);
}

}  // namespace
