// The species popup: its two conditions with their checks, and the shelter and field counts of its buttons.
#include <gtest/gtest.h>

#include <string>

#include "animals/AnimalKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "scene/SceneKeys.h"
#include "tests/animals/AnimalViewsTestSupport.h"

namespace {

using animalviews::AnimalViewsTest;

// Fixture for the detail popup that showAnimalDetail puts in world->popupSecond; the helpers read
// it by node path, so a renamed node in the layout breaks them.
class SpeciesDetailTest : public AnimalViewsTest {
protected:
    // Looked up afresh on each call, so it follows whichever popup popupSecond holds now; call it
    // only while a detail popup is open.
    engine::Node* frame() const { return engine::ui::findByPath(world->popupSecond, "frame"); }
    // Index 0 is the tree level condition, index 1 the field animal condition. Callers compare
    // only the end of the returned file name, so the folder does not matter.
    std::string checkFile(int k) const {
        return engine::ui::findByPath<engine::ui::ImageView>(frame(), "sptCheck" + std::to_string(k))->getTextureFile();
    }
};

TEST_F(SpeciesDetailTest, ConditionsChecksAndCounts) {
    for (int i = 0; i < 4; ++i) own(9);
    store().setIntegerForKey(scenekeys::kTreeLevel, 5);
    buildScene();
    const int number = world->getAnimalIndex(9);
    // Unequal counts tell the two buttons apart: area -1 holds 1 of 4 and area 0 holds 3 of 4, so
    // swapped areas would turn "1/4" and "3/4" around.
    store().setIntegerForKey(animalkeys::countInArea(0, number), 3);
    store().setIntegerForKey(animalkeys::countInArea(-1, number), 1);

    world->showAnimalDetail(9);
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupSecond->getTag(), 9);
    EXPECT_EQ(label(frame(), "lblTitle"), text("species_baboon"));
    EXPECT_TRUE(endsWith(checkFile(0), "sptChecked.png")) << "tree level 5 reached";
    EXPECT_TRUE(endsWith(checkFile(1), "sptChecked.png")) << "four on the field, three needed";
    EXPECT_EQ(label(frame(), "lblCondition0"), world->getAnimalCondition0(9));
    EXPECT_EQ(label(frame(), "lblCondition1"), world->getAnimalCondition1(9));
    EXPECT_TRUE(engine::ui::findByPath(frame(), "sptCheck1")->isVisible());
    EXPECT_EQ(label(frame(), "btnInput/lblCount"), "1/4");
    EXPECT_EQ(label(frame(), "btnOutput/lblCount"), "3/4");
    EXPECT_EQ(label(frame(), "btnInput/sptDescription"), text("put in"));
    EXPECT_EQ(label(frame(), "btnOutput/sptDescription"), text("put out"));
    for (const char* name : {"lblLevel", "lblSurvivalPower", "sptLock", "btnReturn"})
        EXPECT_FALSE(engine::ui::findByPath(frame(), name)->isVisible()) << name;
    EXPECT_TRUE(engine::ui::findByPath<engine::ui::Button>(frame(), "btnOutput")->isEnabled());

    // Its buttons call put in and put out.
    ASSERT_TRUE(tap("world/" + world->popupSecond->getName() + "/frame/btnInput"));
    // Putting one in raises the count of area -1 from 1 to 2 and closes the popup, so the next
    // showAnimalDetail starts without one.
    EXPECT_EQ(store().getIntegerForKey(animalkeys::countInArea(-1, number), 0), 2);
    EXPECT_EQ(world->popupSecond, nullptr);

    // A species whose tree level is not reached and that has no second condition.
    world->csvAnimalNeedAnimals[1] = "";
    // The stored tree level is still 5, so a needed level of 9 leaves the first condition unmet.
    // The changed cell counts without rebuilding the scene.
    world->csvAnimalNeedTreeLevel[1] = "9";
    world->showAnimalDetail(1);
    EXPECT_TRUE(endsWith(checkFile(0), "sptUnchecked.png"));
    EXPECT_EQ(label(frame(), "lblCondition1"), "");
    EXPECT_FALSE(engine::ui::findByPath(frame(), "sptCheck1")->isVisible());
}

TEST_F(SpeciesDetailTest, OpeningItClosesTheTopPopupFirst) {
    // The id names this one owned animal and is what openDetailOf takes, whereas showAnimalDetail
    // takes a species row.
    const int id = own(0);
    buildScene();
    world->onManageCharacterClick(nullptr);
    ASSERT_NE(world->popupFirst, nullptr);
    world->showAnimalDetail(0);
    EXPECT_EQ(world->popupFirst, nullptr) << "the only popup was the top one";
    ASSERT_NE(world->popupSecond, nullptr);
    world->closePopup();
    EXPECT_EQ(world->popupSecond, nullptr) << "alone on screen, one close removes it";

    // Two open: the detail above the management popup goes, the management popup stays under the new one.
    ASSERT_TRUE(openDetailOf(id));
    // Kept to compare by address: the management popup must be the same node afterwards, not one
    // closed and built again.
    engine::Node* management = world->popupFirst;
    world->showAnimalDetail(2);
    EXPECT_EQ(world->popupFirst, management);
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupSecond->getTag(), 2);
}

}  // namespace
