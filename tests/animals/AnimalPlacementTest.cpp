// One animal's detail and what moves animals between the field, the shelter and nature: by id (show, hide,
// return to nature) and by species (put in, put out), with what outlasts a restart.
#include <gtest/gtest.h>

#include <string>

#include "animals/AnimalKeys.h"
#include "foundation/BigNum.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ImageView.h"
#include "scene/SceneKeys.h"
#include "tests/animals/AnimalViewsTestSupport.h"

namespace {

using animalviews::AnimalViewsTest;

// Moves animals between field, shelter and nature by calling the popup's handlers, then checks the
// stored area, the characters on the field and the popups left open. Two kinds of move are kept
// apart: those by id rewrite that animal's stored area and so survive a restart, while those by
// species change area counts and characters but leave the ids' areas alone. The handlers take no
// id, so a detail or species popup must be open before each call. Restarts rebuild the scene from
// the store, which shows what was really saved.
class AnimalPlacementTest : public AnimalViewsTest {
protected:
    // An id with no stored area reads as being on the field, the same default for a missing record
    // as for an animal never moved.
    static int area(int id) { return store().getIntegerForKey(animalkeys::areaForId(id), AREA_FIELD); }
    static int count(int species) { return store().getIntegerForKey(animalkeys::accumulatedCount(species), 0); }
    // True when all four parts of the question are visible. It is not the opposite of
    // confirmationHidden(): with some parts shown and some hidden both give false, so a
    // half-switched dialog fails either check.
    bool confirmationShows() const {
        for (const char* name : {"returnToNatureFrame", "lblReturnDescription", "btnOk", "btnCancel"}) {
            if (!engine::ui::findByPath(world->popupSecond, std::string("frame/") + name)->isVisible()) return false;
        }
        return true;
    }
    bool confirmationHidden() const {
        for (const char* name : {"returnToNatureFrame", "lblReturnDescription", "btnOk", "btnCancel"}) {
            if (engine::ui::findByPath(world->popupSecond, std::string("frame/") + name)->isVisible()) return false;
        }
        return true;
    }
};

TEST_F(AnimalPlacementTest, HideAndShowMoveOneAnimalAndOutlastARestart) {
    own(2);
    // The second of two animals of species 2, so id 1. With a twin on the field, a removal that
    // went by species could take the wrong character or both.
    const int id = own(2);
    own(6);
    buildScene();
    ASSERT_EQ(charactersWithId(id), 1);
    ASSERT_TRUE(openDetailOf(id));
    EXPECT_FALSE(engine::ui::findByPath(world->popupSecond, "frame/sptLock")->isVisible());
    EXPECT_EQ(label(world->popupSecond, "frame/btnInput/sptDescription"), text("hide"));
    EXPECT_TRUE(endsWith(engine::ui::findByPath<engine::ui::ImageView>(world->popupSecond, "frame/btnInput/sptIcon")
                             ->getTextureFile(),
                         "sptAnimalIn.png"));

    // Acts on the animal whose detail was opened above; the sender is not needed. It closes the
    // detail and builds the management popup anew, so the old popup's nodes should not be used
    // after it.
    world->hideAnimal(nullptr);
    EXPECT_EQ(area(id), AREA_PROTECTED);
    EXPECT_EQ(charactersWithId(id), 0);
    EXPECT_EQ(world->fieldAnimals.size(), 2u) << "exactly one character went";
    EXPECT_EQ(charactersOf(2), 1);
    EXPECT_EQ(world->popupSecond, nullptr);
    ASSERT_NE(world->popupFirst, nullptr) << "the management popup is built again";
    EXPECT_TRUE(logged("hide animal : " + std::to_string(id)));

    // The character must stay away in a scene built afresh, which holds only if the new area
    // reached the store.
    restart();
    EXPECT_EQ(charactersWithId(id), 0);
    EXPECT_EQ(area(id), AREA_PROTECTED);
    ASSERT_TRUE(openDetailOf(id));
    EXPECT_TRUE(engine::ui::findByPath(world->popupSecond, "frame/sptLock")->isVisible());
    EXPECT_EQ(label(world->popupSecond, "frame/btnInput/sptDescription"), text("show"));

    world->showAnimal(nullptr);
    EXPECT_EQ(area(id), AREA_FIELD);
    ASSERT_EQ(charactersWithId(id), 1);
    // A character put on the field is appended, so the newest is the last one.
    Character* shown = world->fieldAnimals.back();
    EXPECT_EQ(shown->animalId, id);
    // The name and the tag carry the species, 2, while animalId carries the id, 1.
    EXPECT_EQ(shown->getName(), "animal_2");
    EXPECT_EQ(shown->getTag(), 2);
    EXPECT_EQ(shown->getPosition(), engine::Vec2(1334, 130));
    EXPECT_EQ(shown->idleOnlyCount, 1);
    EXPECT_EQ(shown->getParent(), world->fieldView->getInnerContainer());
    // The field is scrolled to the newcomer: the container's x puts its point 1674, which is 340
    // to the right of the animal's 1334, at half the screen width.
    EXPECT_EQ(world->fieldView->getInnerContainer()->getPositionX(), kWidth / 2 - 1674);
    ASSERT_NE(shown->skeleton, nullptr);
    // Has to be read before time is stepped, as the fade is over after the 1.1 s below.
    EXPECT_EQ(shown->skeleton->getOpacity(), 0) << "fades in from nothing";
    stepSeconds(1.1f);
    EXPECT_EQ(shown->skeleton->getOpacity(), 255);

    restart();
    EXPECT_EQ(charactersWithId(id), 1);
}

TEST_F(AnimalPlacementTest, ReturningToNatureDropsTheAnimalFromFieldStoreAndIncome) {
    const int first = own(0);
    const int kept = own(13, AREA_PROTECTED);  // the rhino multiplies by 1.15
    // The tree and one unlocked plant give both incomes something to multiply. With an income of
    // zero, losing the rhino's bonus could not be seen.
    store().setIntegerForKey(scenekeys::kTreeLevel, 30);
    store().setBoolForKey(scenekeys::plantUnlocked(0), true);
    store().setIntegerForKey(scenekeys::plantLevel(0), 40);
    buildScene();
    const int gems = GameManager::getInstance()->getGem();
    // The amounts are noted in numbers of their own, because the scene's are read again once the
    // rhino is gone.
    BigNum tapBefore, perSecondBefore;
    tapBefore.setNum(*world->tapReward);
    perSecondBefore.setNum(*world->lifePerSecond);

    ASSERT_TRUE(openDetailOf(kept));
    // The click only asks; area, count and gems change on confirmation. The question is cancelled
    // once and asked again, which shows that a cancel leaves the dialog usable.
    world->onToNatureClick(nullptr);
    EXPECT_TRUE(confirmationShows());
    EXPECT_EQ(label(world->popupSecond, "frame/lblReturnDescription"), text("return to nature warning"));
    world->onToNatureCanceled();
    EXPECT_TRUE(confirmationHidden());
    EXPECT_EQ(area(kept), AREA_PROTECTED) << "a cancel changes nothing";
    world->onToNatureClick(nullptr);
    EXPECT_TRUE(confirmationShows());

    world->onToNatureConfirmed();
    EXPECT_EQ(area(kept), AREA_NATURE);
    EXPECT_EQ(count(13), 0);
    EXPECT_EQ(GameManager::getInstance()->getGem(), gems + 2);
    // The animal left is the first one, of species 0, which was on the field throughout.
    EXPECT_EQ(world->fieldAnimals.size(), 1u) << "a kept-off animal has no character to remove";
    EXPECT_EQ(world->popupSecond, nullptr);
    ASSERT_NE(world->popupFirst, nullptr);
    // Cells are tagged by id, so the rebuilt grid must hold no cell for this one.
    EXPECT_EQ(managementGrid()->getInnerContainer()->getChildByTag(kept), nullptr);
    EXPECT_EQ(managementGrid()->getInnerContainer()->getChildrenCount(), 1u);
    // The comparison gives 1 when the number it is called on is the larger and -1 when it is the
    // smaller, as the reversed call at the end of this test shows.
    EXPECT_EQ(tapBefore.IsBiggerThanThis(*world->tapReward), 1) << "the life per tap lost the rhino's 15 %";
    EXPECT_EQ(perSecondBefore.IsBiggerThanThis(*world->lifePerSecond), 1) << "and so did the life per second";
    EXPECT_EQ(label(world->mainLayout, "pnlStatus/lblGem"), std::to_string(gems + 2));

    // A field animal goes from the field too; a count already at 0 stays there.
    store().setIntegerForKey(animalkeys::accumulatedCount(0), 0);
    world->closePopup();
    ASSERT_TRUE(openDetailOf(first));
    world->onToNatureClick(nullptr);
    world->onToNatureConfirmed();
    EXPECT_TRUE(world->fieldAnimals.empty());
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(area(first), AREA_NATURE);
    EXPECT_EQ(world->tapReward->IsBiggerThanThis(tapBefore), -1);
}

TEST_F(AnimalPlacementTest, PutInPutOutAndPutInAgainKeepTheAreaCountsAtZeroOrMore) {
    own(4);
    own(4);
    buildScene();
    // The counts are kept per area, 0 for the field and -1 for the shelter, and under the animal's
    // index, which is asked from the scene. The keys can therefore be made only once it is built.
    const std::string fieldKey = animalkeys::countInArea(0, world->getAnimalIndex(4));
    const std::string shelterKey = animalkeys::countInArea(-1, world->getAnimalIndex(4));
    store().setIntegerForKey(fieldKey, 2);  // as the two draws counted them

    // The two put buttons use this number as a species. Putting in leaves no popup open, so the
    // detail is opened again before each move.
    world->showAnimalDetail(4);
    world->onAnimalPutInClick();
    EXPECT_EQ(store().getIntegerForKey(shelterKey, 0), 1);
    EXPECT_EQ(store().getIntegerForKey(fieldKey, 0), 1);
    EXPECT_EQ(charactersOf(4), 1);
    EXPECT_EQ(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupFirst, nullptr);

    world->showAnimalDetail(4);
    world->onAnimalPutOutClick();
    EXPECT_EQ(store().getIntegerForKey(shelterKey, 0), 0);
    EXPECT_EQ(store().getIntegerForKey(fieldKey, 0), 2);
    ASSERT_EQ(charactersOf(4), 2);
    Character* putOut = world->fieldAnimals.back();
    EXPECT_EQ(putOut->animalId, NO_ANIMAL_ID) << "no id search may take it for id 0's animal";

    // A second put out with an empty shelter cannot drive the shelter below 0.
    world->showAnimalDetail(4);
    // The shelter count is already 0 and stays there, yet the field count still rises, from 2 to
    // 3.
    world->onAnimalPutOutClick();
    EXPECT_EQ(store().getIntegerForKey(shelterKey, 0), 0);
    EXPECT_EQ(store().getIntegerForKey(fieldKey, 0), 3);

    // Four put-ins against a field count of 3: it goes 2, 1, 0, and the fourth finds nothing left
    // to take and must leave it at 0.
    world->showAnimalDetail(4);
    world->onAnimalPutInClick();
    world->showAnimalDetail(4);
    world->onAnimalPutInClick();
    world->showAnimalDetail(4);
    world->onAnimalPutInClick();
    world->showAnimalDetail(4);
    world->onAnimalPutInClick();
    EXPECT_EQ(store().getIntegerForKey(fieldKey, 0), 0);
    EXPECT_EQ(store().getIntegerForKey(shelterKey, 0), 4);
    EXPECT_EQ(charactersOf(4), 0);

    // Hiding id 0 now finds no phantom: the put-out characters carried no id.
    world->showAnimalDetail(4);
    // Puts one character without an id on a field that has none of this species, so a wrong match
    // by the hide below would show at once.
    world->onAnimalPutOutClick();
    ASSERT_TRUE(openDetailOf(0));
    world->hideAnimal(nullptr);
    EXPECT_EQ(charactersOf(4), 1) << "the put-out character stays";

    // Only the stored ids come back: id 1 on the field, id 0 kept off, the put-out one gone.
    restart();
    // The count is the same 1 as before the restart but stands for another character, which is why
    // the next line asks for id 1.
    EXPECT_EQ(charactersOf(4), 1);
    EXPECT_EQ(charactersWithId(1), 1);
}

TEST_F(AnimalPlacementTest, ACollectionEntryOpensItsSpeciesOnlyOnceObtained) {
    own(6);
    // Two ways of not having a species: 8 has a stored count of zero, while 9 is given no count
    // here. Neither entry may open a popup.
    store().setIntegerForKey(animalkeys::accumulatedCount(8), 0);  // drawn once, all gone back to nature
    buildScene();
    engine::Node* inner = world->collectionView->getInnerContainer();
    world->onAnimalDetailClick(inner->getChildByTag(8));
    world->onAnimalDetailClick(inner->getChildByTag(9));
    EXPECT_EQ(world->popupFirst, nullptr);
    world->onTabChange(HelloWorldScene::TAB_COLLECTION);
    stepSeconds(0.5f);
    // Aims at the entry's place on the screen, so the collection tab has to be open and half a
    // second is stepped first.
    tapAt(worldCentre(inner->getChildByTag(6)));
    ASSERT_NE(world->popupFirst, nullptr) << "a finger on the entry opens it";
    EXPECT_EQ(world->popupFirst->getName(), "animalGot");
    EXPECT_EQ(world->popupFirst->getTag(), 6);

    // Its put-in button acts on that species at the first level: one character off, the popup closed.
    world->onAnimalPutInClick();
    EXPECT_EQ(charactersOf(6), 0);
    EXPECT_EQ(world->popupFirst, nullptr);
    restart();
    // Putting in by species took the character away but did not touch the id's stored area, unlike
    // hideAnimal(), so the animal is back after the restart.
    EXPECT_EQ(charactersOf(6), 1) << "the id is still stored on the field";
}

TEST_F(AnimalPlacementTest, TheBackdropFollowsTheLocalHour) {
    buildScene();
    const std::int64_t midnight = kStartTime - kStartTime % 86400;
    const struct {
        int hour, minute;
        bool day;
    } cases[] = {{6, 59, false}, {7, 0, true}, {17, 59, true}, {18, 0, false}};
    // Added after the scene was built, so the detail is opened from the record without a character
    // having been made for it at the start.
    own(0);
    for (const auto& c : cases) {
        // No offset from UTC is set in this test, so the hours are added straight to midnight:
        // 7:00 is 25200 seconds after it.
        engine::Clock::set(static_cast<double>(midnight + c.hour * 3600 + c.minute * 60));
        world->showAnimalDetail(0);
        auto* backdrop = engine::ui::findByPath<engine::ui::ImageView>(world->popupSecond, "frame/innerFrame");
        EXPECT_TRUE(endsWith(backdrop->getTextureFile(), c.day ? "capture_bg_day.png" : "capture_bg_night.png"));
        EXPECT_EQ(backdrop->getContentSize(), engine::Size(310, 300)) << "the frame keeps its size";
        // Clears the detail, so the next case reads the backdrop of a popup opened at its own
        // hour.
        world->closePopup();
    }
}

}  // namespace
