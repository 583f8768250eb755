/*
 * Turns and folds the main menu scene and checks where its pieces land after a layout. The tests
 * build the scene, set the orientation and fold state, lay out, and compare positions with fixed
 * numbers or with values worked out from the screen and button sizes. While prologueNode is set, a
 * layout leaves the pieces alone and moves the big containers off screen; without it, the layout
 * places everything and re-opens the page on show. The rows of a loop share one scene, so each
 * starts from what the row before left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/DrawNode.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "tests/scene/MainMenuFixture.h"

namespace {

using engine::Size;
using engine::Vec2;

class OrientationTest : public menutest::MainMenuTest {
protected:
    // The node's box on screen (none of these is scaled or turned).
    static engine::Rect screenRect(const engine::Node* node) {
        // A node's own space begins at its lower left corner whatever its anchor point, so
        // converting (0, 0) gives the corner of the box. getPosition would give the anchor point,
        // which for a centred button is half its size away.
        return engine::Rect(node->convertToWorldSpace(Vec2(0, 0)), node->getContentSize());
    }
    // Where the screen pieces stand now, to compare before and after a layout that must not move them.
    std::vector<Vec2> piecePositions() const {
        std::vector<Vec2> positions;
        for (engine::Node* node : world->mainMenuButtons) positions.push_back(node->getPosition());
        for (engine::Node* node : world->skillButtons) positions.push_back(node->getPosition());
        for (engine::Node* node : pages()) positions.push_back(node->getPosition());
        for (engine::Node* node : std::vector<engine::Node*>{world->captureButton, world->dailyQuestButton,
                                                              world->settingsButton, world->achievementButton,
                                                              world->edgeBubble0, world->edgeBubble1,
                                                              world->sunMoonWheel, world->treeItem}) {
            positions.push_back(node->getPosition());
        }
        positions.push_back(world->fieldView->getInnerContainer()->getPosition());
        // Only x is kept for the field view, with 0 in place of y, because a layout under the
        // prologue moves the view up by two screen heights on purpose. Comparing the full position
        // would fail there.
        positions.push_back(Vec2(world->fieldView->getPositionX(), 0));
        return positions;
    }
};

// The expected numbers for one orientation and fold state. Folding lowers the layout by 420. In
// landscape skillY then goes up by the same 420, from 86 to 506, while in portrait it stays at 664
// and the field comes down from 584 to 420.
struct Geometry {
    const char* name;
    bool portrait;
    bool folded;
    Size screen;
    float column;     // the menu column's left edge
    float layoutY;
    Vec2 field;
    float innerX;     // the field's inner container
    float skillY;
    float firstSkillX;  // skill button 0; the others follow at 92 + 24
};

const Geometry kGeometry[] = {
    {"landscape", false, false, {1334, 750}, 584, 0, {667, 0}, -1007, 86, 70},
    {"landscape folded", false, true, {1334, 750}, 584, -420, {667, 0}, -1007, 506, 70},
    {"portrait", true, false, {750, 1334}, 0, 0, {375, 584}, -959, 664, 332},
    {"portrait folded", true, true, {750, 1334}, 0, -420, {375, 420}, -959, 664, 332},
};

TEST_F(OrientationTest, LaysTheScreenOutForEachOrientationAndFoldState) {
    buildScene();
    for (const Geometry& g : kGeometry) {
        SCOPED_TRACE(g.name);
        turn(g.portrait);
        // The fold state left by the row before decides the branch. From the second row on the
        // state flips each time, so these rows check the layout reached through the fold handlers,
        // including the change of orientation made just above.
        if (g.folded != folded()) {
            g.folded ? world->OnHideClick(nullptr) : world->OnAppearClick(nullptr);
            settle();
        } else {
            layOut();
        }
        ASSERT_EQ(folded(), g.folded);
        EXPECT_EQ(world->visibleSize, g.screen);
        const float width = g.screen.width, height = g.screen.height;

        EXPECT_EQ(world->mainLayout->getPosition(), Vec2(0, g.layoutY));
        EXPECT_EQ(world->mainLayout->getContentSize(), g.screen);
        ASSERT_EQ(world->mainMenuButtons.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            // Six tabs are centred in steps of 108 and the seventh has a place of its own, 54 from
            // the right edge of the 750 wide column. In landscape tab 0 is at 584 + 54 = 638, tab
            // 5 at 584 + 594 = 1178 and tab 6 at 584 + 696 = 1280.
            const float expectedX = i == 6 ? g.column + 696 : g.column + 108 * (i + 0.5f);
            EXPECT_FLOAT_EQ(tab(i)->getPositionX(), expectedX) << "tab " << i;
            // The tabs rise inside the sinking layout: on screen they stay at the bottom edge.
            EXPECT_FLOAT_EQ(tab(i)->getPositionY(), -g.layoutY) << "tab " << i;
        }
        EXPECT_EQ(world->fieldView->getPosition(), g.field);
        EXPECT_FLOAT_EQ(world->fieldView->getContentSize().width, width);
        EXPECT_FLOAT_EQ(world->fieldView->getInnerContainer()->getPositionX(), g.innerX);
        ASSERT_EQ(world->skillButtons.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(world->skillButtons.at(i)->getPosition(), Vec2(g.firstSkillX + 116 * i, g.skillY)) << i;
        }

        for (engine::Node* page : pages()) {
            if (page == world->achievementItem) continue;  // a header-like panel, inset like the others
            EXPECT_FLOAT_EQ(page->getPositionX(), g.column);
        }
        for (engine::Node* item : {world->treeItem, world->animalItem, world->relicItem, world->achievementItem,
                                   world->mapItem, layoutChild("pnlStatus")}) {
            EXPECT_FLOAT_EQ(item->getPositionX(), g.column + 12) << item->getName();
        }
        EXPECT_FLOAT_EQ(world->uiTop->getPositionX(), g.column);
        EXPECT_EQ(world->uiBgPanel->isVisible(), g.portrait);
        if (g.portrait) {
            EXPECT_EQ(screenRect(world->uiBgPanel).getMinX(), 0) << "the panel behind the pages";
        }
        // The fold buttons do not keep one offset from the column: it is 250 in portrait, where
        // the column starts at 0, but 1134 - 584 = 550 in landscape.
        const float foldX = g.portrait ? 250 : 1134;
        EXPECT_FLOAT_EQ(layoutChild("btnAppear")->getPositionX(), foldX);
        EXPECT_FLOAT_EQ(layoutChild("btnHidden")->getPositionX(), foldX);

        // height is a float, so the portrait value is 1334 * 3 / 4 = 1000.5 with its half kept; in
        // landscape it is 375.
        const float markerY = g.portrait ? height * 3 / 4 : height / 2;
        EXPECT_EQ(world->edgeBubble0->getPosition(), Vec2(0, markerY));
        EXPECT_EQ(world->edgeBubble2->getPosition(), Vec2(0, markerY));
        EXPECT_EQ(world->edgeBubble1->getPosition(), Vec2(width, markerY));
        EXPECT_EQ(world->edgeBubble3->getPosition(), Vec2(width, markerY));
        EXPECT_EQ(world->sunMoonWheel->getPosition(), Vec2(width / 2, height - 517));
        for (engine::Sprite* ray : world->sunRays) EXPECT_FLOAT_EQ(ray->getPositionY(), height);

        // The corner row: 15 from the top and left edges and 15 apart, centre-anchored.
        float left = 15;
        for (engine::ui::Button* button : {world->captureButton, world->dailyQuestButton, world->settingsButton}) {
            const Size size = button->getContentSize();
            EXPECT_FLOAT_EQ(button->getPositionX() - size.width / 2, left) << button->getNormalFile();
            EXPECT_FLOAT_EQ(button->getPositionY() + size.height / 2, height - 15) << button->getNormalFile();
            // left now holds the left edge expected for the next button. A first button 100 wide
            // would be centred at 65 and put the next edge at 15 + 100 + 15 = 130. After the loop
            // it is the edge for the achievement button.
            left += size.width + 15;
        }
        EXPECT_FLOAT_EQ(world->achievementButton->getPositionX() - world->achievementButton->getContentSize().width / 2,
                        left);
        EXPECT_EQ(world->captureAllButton->getPosition(), world->dailyQuestButton->getPosition());

        // On screen the tabs stand on the bottom edge, and what the status strip shows clears the buttons.
        for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(screenRect(tab(i)).getMinY(), 0) << "tab " << i;
        std::vector<engine::Node*> buttons(world->skillButtons.begin(), world->skillButtons.end());
        for (engine::Node* button : {world->captureButton, world->dailyQuestButton, world->settingsButton,
                                     world->achievementButton}) {
            buttons.push_back(button);
        }
        // Each child of the status strip is tested against each button in screen coordinates,
        // since the two may hang under different parents. The children are taken whether or not
        // they are visible.
        for (engine::Node* shown : layoutChild("pnlStatus")->getChildren()) {
            for (engine::Node* button : buttons) {
                EXPECT_FALSE(screenRect(shown).intersectsRect(screenRect(button)))
                    << shown->getName() << " at " << screenRect(shown).getMinX() << ", " << screenRect(shown).getMinY();
            }
        }
    }
}

TEST_F(OrientationTest, SwapsTheVisibleSizeToTheOrientationWhateverTheEngineReports) {
    buildScene();
    manager()->isPortrait = true;  // the engine still reports the landscape size
    layOut();
    EXPECT_EQ(world->visibleSize, Size(750, 1334));
    manager()->isPortrait = false;
    // The turn is followed by setting the flag back to false, so the layout below runs in
    // landscape by the flag alone. What counts is the value of isPortrait at the moment layOut
    // runs.
    turn(true);
    manager()->isPortrait = false;
    layOut();
    EXPECT_EQ(world->visibleSize, Size(1334, 750));
}

TEST_F(OrientationTest, WithThePrologueOnScreenOnlyThePrologueIsPlaced) {
    buildScene();
    layOut();
    const std::vector<Vec2> before = piecePositions();

    engine::Node* prologue = engine::ui::LayoutLoader::createNode("Prologue.csb");
    ASSERT_NE(prologue, nullptr);
    engine::Node* pad = findWidget<engine::Node>(prologue, "scrollView");
    // The prologue is put together by hand here. The drawing node has to be a child of the pad,
    // because the layout is expected to undo the offsets of both the pad and the prologue for it.
    engine::DrawNode* strokes = engine::DrawNode::create();
    strokes->setName("drawNode");
    pad->addChild(strokes);
    world->addChild(prologue, 10);
    world->prologueNode = prologue;

    turn(true);
    // Marked after the turn, so that only sounds made by the layOut below are counted.
    const size_t sounds = soundMark();
    layOut();
    EXPECT_EQ(world->visibleSize, Size(750, 1334));
    // With a height of 1334 the menu layout goes 2668 down while the field and the sky go 2668 up,
    // which clears the screen for the prologue in the middle.
    EXPECT_EQ(world->mainLayout->getPositionY(), -2 * 1334.0f);
    EXPECT_EQ(world->fieldView->getPositionY(), 2 * 1334.0f);
    EXPECT_EQ(world->skyBatch->getPositionY(), 2 * 1334.0f);
    EXPECT_EQ(prologue->getPosition(), Vec2(375, 667));
    // The pad's strokes are drawn in layer coordinates.
    EXPECT_EQ(strokes->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    // The offset cancels both parents. With the prologue at (375, 667) and the pad at (x, y)
    // inside it, the strokes stand at (-x - 375, -y - 667), which puts their origin on the world's
    // origin.
    EXPECT_EQ(strokes->getPosition(), -pad->getPosition() - prologue->getPosition());
    // These are still the landscape positions, although visibleSize is already portrait.
    EXPECT_EQ(piecePositions(), before);
    EXPECT_TRUE(soundsSince(sounds).empty()) << "no page is re-opened";

    // Once the prologue is gone the next layout places everything again.
    prologue->removeFromParent();
    // The pointer has to be cleared along with the removal: as long as it is set, a layout treats
    // the prologue as being on screen.
    world->prologueNode = nullptr;
    // The sky is put back here by the test; in the game's own flow it is back at (0, 0) once the
    // prologue's OK button has been clicked.
    world->skyBatch->setPosition(Vec2(0, 0));
    layOut();
    EXPECT_EQ(world->mainLayout->getPosition(), Vec2(0, 0));
    EXPECT_EQ(world->fieldView->getPosition(), Vec2(375, 584));
    EXPECT_FLOAT_EQ(tab(6)->getPositionX(), 696);
}

TEST_F(OrientationTest, PopupsQuestPanelIconsAndTutorialFollowTheScreen) {
    buildScene();
    // The world holds the new node through addChild, so the returned pointer is only borrowed.
    // Adding the node does not make it one of the two slot popups; that takes setAsPopup.
    auto popup = [this](const char* name) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        world->addChild(node, HelloWorldScene::POPUP_Z_ORDER);
        return node;
    };
    ASSERT_TRUE(world->setAsPopup(popup("first")));
    ASSERT_TRUE(world->setAsPopup(popup("second")));
    world->dailyQuestPopup = popup("quest");
    world->tutorialNode = engine::ui::LayoutLoader::createNode("TutorialNode.csb");
    ASSERT_NE(world->tutorialNode, nullptr);
    world->addChild(world->tutorialNode, 10);
    world->createOdinEffect();
    world->createRainingEffect();
    ASSERT_NE(world->protectionIcon, nullptr);
    ASSERT_NE(world->rainIcon, nullptr);

    struct Case {
        bool portrait;
        Size screen;
        Vec2 order;
        float textWidth;
    };
    // In landscape the order text is centred in the 584 to the left of the menu column, hence x =
    // 292 and a width of 584. In portrait it spans the screen at 2668 / 3 + 100, about 989.3; the
    // 3.0f keeps the division from dropping the fraction.
    for (const Case& c : {Case{true, {750, 1334}, {375, 1334 * 2 / 3.0f + 100}, 750},
                          Case{false, {1334, 750}, {292, 375}, 584}}) {
        SCOPED_TRACE(c.portrait ? "portrait" : "landscape");
        turn(c.portrait);
        layOut();
        const Vec2 middle(c.screen.width / 2, c.screen.height / 2);
        EXPECT_EQ(world->popupFirst->getPosition(), middle);
        EXPECT_EQ(world->popupSecond->getPosition(), middle);
        EXPECT_EQ(world->dailyQuestPopup->getPosition(), Vec2(0, c.screen.height));
        const Size record = world->recordButton->getContentSize();
        // The button's position lies two thirds of its own size in from the top right corner: a
        // button 90 wide would stand 60 from the right edge.
        EXPECT_EQ(world->recordButton->getPosition(),
                  Vec2(c.screen.width - record.width * 2 / 3, c.screen.height - record.height * 2 / 3));

        // Read after the layout, so the icons must follow the capture button's new place. Icons
        // placed before the button moved would be off by the change in screen height.
        const Vec2 capture = world->captureButton->getPosition();
        EXPECT_EQ(world->protectionIcon->getPosition(), capture - Vec2(0, 80));
        EXPECT_EQ(world->rainIcon->getPosition(), capture - Vec2(0, 190));
        // Half of each height separates the two centres, so the label touches the icon's lower
        // edge. An icon 60 high with a label 20 high gives a distance of 40.
        EXPECT_FLOAT_EQ(world->rainTimeLabel->getPositionY(),
                        world->rainIcon->getPositionY() - world->rainTimeLabel->getContentSize().height / 2 -
                            world->rainIcon->getContentSize().height / 2);

        EXPECT_EQ(findWidget<engine::Node>(world->tutorialNode, "imgGrayBar")->getPosition(), middle);
        auto* order = findWidget<engine::ui::Text>(world->tutorialNode, "lblOrder");
        EXPECT_FLOAT_EQ(order->getPositionX(), c.order.x);
        EXPECT_FLOAT_EQ(order->getPositionY(), c.order.y);
        EXPECT_EQ(order->getContentSize(), Size(c.textWidth, 500));
        EXPECT_EQ(findWidget<engine::Node>(world->tutorialNode, "imgGrayBar/lblDescription")->getContentSize(),
                  Size(c.textWidth, 500));
    }
}

TEST_F(OrientationTest, ARelayoutReopensTheVisiblePageAndRedrawsTheTabs) {
    buildWatchedScene();
    world->onTabChange(HelloWorldScene::TAB_SHOP);
    world->onRelicClick();  // the relic page re-opened on its own: the shop tab stays selected
    // Dropping the calls made while setting up leaves only what the layout itself triggers.
    watched->calls.clear();
    const size_t sounds = soundMark();
    layOut();
    // One page call and one sound mean the layout re-opens the visible page directly. It goes by
    // the page on show and not by the selected tab, which would have brought back the shop.
    EXPECT_EQ(watched->calls, std::vector<std::string>{"relic page"});
    EXPECT_EQ(soundsSince(sounds), std::vector<int>{SOUND_BTN_POSI});
    EXPECT_TRUE(world->relicListView->isVisible());
    EXPECT_FALSE(world->shopView->isVisible());
    EXPECT_EQ(tab(HelloWorldScene::TAB_SHOP)->getNormalFile(), "MainBtn_On_pixel.png");
    EXPECT_EQ(tab(HelloWorldScene::TAB_RELIC)->getNormalFile(), "MainBtn_Off_pixel.png");
}

}  // namespace
