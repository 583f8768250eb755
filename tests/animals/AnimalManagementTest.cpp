// The management popup over a prepared herd: one cell per owned id in id order, their grades and locks, and
// the six statistic lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/SafeFormat.h"
#include "scene/SceneKeys.h"
#include "tests/animals/AnimalViewsTestSupport.h"

namespace {

using animalviews::AnimalViewsTest;

// Prepares a herd in the store, builds the scene and opens the management popup through its click
// handler, then compares the grid and the statistic lines with that herd. Ids are handed out in
// the order the animals are added, so the order of the set-up calls decides which ids, cells and
// positions are expected. Cells are told apart by their tag, which is the animal's id, and their
// grade and lock are recognised by the sprites they hold.
class AnimalManagementTest : public AnimalViewsTest {
protected:
    // Keeps the container's child order, which the herd test relies on when it pairs cell i with
    // the i-th expected id.
    std::vector<engine::Node*> cells() const {
        std::vector<engine::Node*> found;
        for (engine::Node* c : managementGrid()->getInnerContainer()->getChildren()) found.push_back(c);
        return found;
    }
    // The grade label is recognised as the first sprite at local z-order 1. With no such sprite
    // the result is empty, so the comparison fails and does not crash.
    static std::string gradeFile(engine::Node* cell) {
        for (engine::Node* child : cell->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && child->getLocalZOrder() == 1) return sprite->getTexture()->getFilePath();
        }
        return "";
    }
    // Goes by the texture name at whatever z-order, so the lock is found independently of the
    // grade label.
    static bool hasLock(engine::Node* cell) {
        for (engine::Node* child : cell->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && endsWith(sprite->getTexture()->getFilePath(), "sptLockBorder.png")) return true;
        }
        return false;
    }
};

TEST_F(AnimalManagementTest, EveryOwnedIdHasACellInIdOrderWithItsGradeAndLock) {
    // Ids 0..7: a rare rhino, two gone (nature, hunted) that leave no gap, one kept off the field.
    own(0);                   // 0
    own(13);                  // 1 rare
    own(3, AREA_NATURE);      // 2
    own(38, AREA_PROTECTED);  // 3 unique, kept off
    own(4, AREA_HUNTED);      // 4
    own(41);                  // 5 limited
    own(1);                   // 6
    own(2);                   // 7: the sixth owned, first of the second row
    // Feeds the two hunter lines: the level is shown as stored, and the attack is worked out for
    // the same level 3.
    store().setIntegerForKey(scenekeys::kAttackerLevel, 3);
    buildScene();
    world->onManageCharacterClick(nullptr);
    ASSERT_NE(world->popupFirst, nullptr);

    const std::vector<engine::Node*> grid = cells();
    // Must stop the test on a mismatch, since the loop below uses the cell index to read two
    // arrays of six.
    ASSERT_EQ(grid.size(), 6u);
    const int ids[] = {0, 1, 3, 5, 6, 7};
    const char* grades[] = {"label_n.png", "label_r.png", "label_u.png", "label_l.png", "label_n.png", "label_n.png"};
    engine::ui::ScrollView* view = managementGrid();
    EXPECT_TRUE(view->isClippingEnabled());
    const float height = view->getInnerContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(view->getInnerContainer()->getContentSize().width, 713);
    // Two rows of 130 plus 40 make 300. This is a lower bound; the exact height is checked with
    // many rows in the last test.
    EXPECT_GE(height, 2 * 130 + 40);
    for (size_t i = 0; i < grid.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grid[i]->getTag(), ids[i]);
        EXPECT_TRUE(endsWith(gradeFile(grid[i]), grades[i])) << gradeFile(grid[i]);
        EXPECT_EQ(hasLock(grid[i]), ids[i] == 3);
        // Five columns, 140 apart: cell 4 is centred at 638 and cell 5 starts again at 78.
        EXPECT_FLOAT_EQ(grid[i]->getPositionX(), (i % 5) * 140 + 78);
        // Rows are counted down from the top while y grows upwards, so the container's height
        // enters the sum. Cell 0 is centred 70 below the top edge, cell 5 200 below it.
        EXPECT_FLOAT_EQ(grid[i]->getPositionY(), height - (i / 5 + 1) * 130 + 60);
        EXPECT_EQ(grid[i]->getContentSize(), engine::Size(120, 120));
    }

    engine::Node* frame = engine::ui::findByPath(world->popupFirst, "frame");
    EXPECT_EQ(label(frame, "lblTitle"), text("manage animal"));
    // The order matches lbl0 to lbl5. Eight animals were added and two are gone, which leaves 6,
    // and id 3 is the one protected. The survival power is taken from the scene itself, so this
    // line checks the display and not the sum.
    const std::pair<const char*, int> lines[] = {
        {"max animal possess count", 7},
        {"animal have", 6},
        {"animal protected", 1},
        {"total survival power", world->getTotalSurvivalPower()},
        {"next hunter level", 3},
        {"next hunter attack", HelloWorldScene::getAttackerPower(3)},
    };
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(label(frame, "lbl" + std::to_string(k)), safeFormat("%s: %d", {text(lines[k].first), lines[k].second}));
    }

    // A tap on a cell opens that id's detail above the management popup.
    ASSERT_TRUE(openDetailOf(3));
    EXPECT_EQ(world->popupSecond->getTag(), 3);
    EXPECT_NE(world->popupFirst, nullptr);
    // Id 3 is kept off the field, so its detail shows the lock and its button offers "show"
    // instead of "hide".
    EXPECT_TRUE(engine::ui::findByPath(world->popupSecond, "frame/sptLock")->isVisible());
    EXPECT_EQ(label(world->popupSecond, "frame/lblTitle"), text("species_bird_shoebill"));
    EXPECT_EQ(label(world->popupSecond, "frame/btnInput/sptDescription"), text("show"));
    EXPECT_EQ(label(world->popupSecond, "frame/lblLevel"), "Lv.1");
}

TEST_F(AnimalManagementTest, AnEmptyHerdAndADrawInFlight) {
    buildScene();
    // The flag is set by hand to stand for a draw under way. The same click is then repeated with
    // the flag cleared, which shows that the flag alone held the popup back.
    world->creatingAnimal = true;
    world->onManageCharacterClick(nullptr);
    EXPECT_EQ(world->popupFirst, nullptr) << "nothing while a drawn animal arrives";
    world->creatingAnimal = false;
    world->onManageCharacterClick(nullptr);
    ASSERT_NE(world->popupFirst, nullptr);
    // An empty herd still opens the popup, with no cells and with zeros in its lines.
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(label(world->popupFirst, "frame/lbl1"), safeFormat("%s: %d", {text("animal have"), 0}));
    EXPECT_EQ(label(world->popupFirst, "frame/lbl2"), safeFormat("%s: %d", {text("animal protected"), 0}));
    EXPECT_EQ(world->getMaxProtectedAnimalCount(), 5);

    // The tab's button opens it too, closing whatever popup was open first.
    world->closePopup();
    world->onTabChange(HelloWorldScene::TAB_ANIMAL);
    // Lets the tab change run for half a second before a real tap has to find the button.
    stepSeconds(0.5f);
    ASSERT_TRUE(tap("world/mainLayout/itemAnimal/btnManageAnimal"));
    EXPECT_NE(world->popupFirst, nullptr);
}

TEST_F(AnimalManagementTest, ManyRowsStayInsideTheScrollingGrid) {
    // Five cells to a row: 55 fill eleven rows and the last two begin a twelfth. The species
    // repeat from 0 to 9, but each animal still gets its own cell.
    for (int i = 0; i < 57; ++i) own(i % 10);  // twelve rows
    buildScene();
    world->onManageCharacterClick(nullptr);
    const float height = managementGrid()->getInnerContainer()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 12 * 130 + 40);
    for (engine::Node* cell : cells()) {
        // A cell is 120 high, so 60 reaches from its centre to its edge. At a height of 1600 the
        // twelfth row is centred at 100 and ends at 40, and the first is centred at 1530 and ends
        // at 1590.
        EXPECT_GE(cell->getPositionY() - 60, 0);
        EXPECT_LE(cell->getPositionY() + 60, height);
    }
    EXPECT_EQ(world->getProtectedAnimalCount(), 0);
}

}  // namespace
