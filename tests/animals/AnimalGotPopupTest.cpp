// The animal-got popup: what it says of a species, its rays for a drawn animal, its backdrop by the hour and
// which of its two buttons may be pressed.
#include <gtest/gtest.h>

#include <string>

#include "animals/AnimalArea.h"
#include "animals/AnimalBackdrop.h"
#include "animals/AnimalKeys.h"
#include "animals/Character.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "tests/animals/DrawTestSupport.h"
#include "tests/support/HerdRecords.h"

namespace {

using drawtest::DrawTest;

// Opens the animal-got popup either through a real draw or directly for a chosen species, then
// reads labels, sprites and button states back from the scene by node path. Store and herd records
// are written before the scene is built, while catalogue cells, hunted flags and the clock are
// changed on the running scene just before the popup opens. The popup is expected to work its
// content out at each opening, so tests reopen it per case instead of rebuilding the scene. The
// readers go through live nodes, so they need an open popup.
class AnimalGotPopupTest : public DrawTest {
protected:
    // Opens the popup without a draw and runs the scene for 0.4 s, so what is read afterwards is
    // the popup after its first frames. It may be called repeatedly; a new popup takes the place
    // of the one before.
    void show(int species, bool isNew) {
        world->showAnimalGot(species, isNew);
        stepSeconds(0.4f);
    }
    std::string shown(const std::string& path) const { return text("world/animalGot/frame/" + path); }
    // Gives null when the node is absent or of another type. The callers use the result unchecked,
    // so a popup must be open first.
    engine::ui::ImageView* innerFrame() const {
        return dynamic_cast<engine::ui::ImageView*>(node("world/animalGot/frame/innerFrame"));
    }
    // Counts the direct children of the inner frame that are sprites; children of other types are
    // passed over. A sprite added there for another purpose would therefore be counted as a ray.
    int lightRays() const {
        int rays = 0;
        for (engine::Node* child : innerFrame()->getChildren()) rays += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
        return rays;
    }
    bool enabled(const char* button) const {
        return dynamic_cast<engine::ui::Button*>(node(std::string("world/animalGot/frame/") + button))->isEnabled();
    }
};

TEST_F(AnimalGotPopupTest, ADrawnNormalAnimalShowsItsLevelPowerRarenessBonusAndRays) {
    buildScene();
    // Goes through the whole draw instead of show(), so the rays and the popup's tag are checked
    // as a drawn animal produces them.
    world->createAnimal(drawtest::kMeerkat);
    finishCreation();
    ASSERT_NE(node("world/animalGot"), nullptr);
    EXPECT_EQ(world->popupFirst->getTag(), drawtest::kMeerkat);
    EXPECT_EQ(shown("lblTitle"), "Meerkat");
    EXPECT_EQ(shown("lblLevel"), "Lv.1");
    EXPECT_EQ(shown("lblSurvivalPower"), "Survival power: 100");
    EXPECT_EQ(shown("lblRareness"), "Rarity: Common");
    EXPECT_EQ(shown("lblBonusEffect"), "Life gain +3%");
    EXPECT_EQ(lightRays(), 2);
    // The new animal stands on the field: it can go into the shelter, not out again.
    EXPECT_TRUE(enabled("btnInput"));
    EXPECT_FALSE(enabled("btnOutput"));
    EXPECT_EQ(shown("btnInput/sptDescription"), "To the shelter");
    EXPECT_EQ(shown("btnOutput/sptDescription"), "To the field");
}

TEST_F(AnimalGotPopupTest, ARareSpeciesFromTheCollectionShowsNoRays) {
    // Sets the number of animals collected, not a level: the level and the power expected below
    // are both derived from this 3.
    store().setIntegerForKey(animalkeys::accumulatedCount(drawtest::kRhino), 3);
    buildScene();
    show(drawtest::kRhino, false);
    EXPECT_EQ(shown("lblTitle"), "Rhino");
    EXPECT_EQ(shown("lblLevel"), "Lv.2");                      // 3 animals: 2 for level 1, one towards level 3
    EXPECT_EQ(shown("lblSurvivalPower"), "Survival power: 232");  // (100 + 10 x 13) x 1.01, truncated
    EXPECT_EQ(shown("lblRareness"), "Rarity: Rare");
    EXPECT_EQ(shown("lblBonusEffect"), "Life gain +15%");
    EXPECT_EQ(lightRays(), 0);
    EXPECT_FALSE(enabled("btnInput"));  // none of them on the field
    EXPECT_TRUE(enabled("btnOutput"));
}

TEST_F(AnimalGotPopupTest, TheRarenessAndBonusFollowTheCatalogueRow) {
    buildScene();
    // The class must match exactly, so "Rare" with a capital falls back to Common, as does an
    // empty class. The bonus is read from its leading digits: "40abc" gives 40, while "" and "x"
    // give 0.
    const struct {
        const char* animalClass;
        const char* bonus;
        const char* rareness;
        const char* bonusText;
    } cases[] = {
        {"rare", "15", "Rarity: Rare", "Life gain +15%"},
        {"unique", "30", "Rarity: Unique", "Life gain +30%"},
        {"limited", "40abc", "Rarity: Limited", "Life gain +40%"},
        {"normal", "", "Rarity: Common", "Life gain +0%"},
        {"", "3", "Rarity: Common", "Life gain +3%"},
        {"Rare", "x", "Rarity: Common", "Life gain +0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animalClass);
        // The cells are replaced in the loaded catalogue, in the row of species 0, before show()
        // opens that species. The other order would leave the popup with the previous case's text.
        world->csvAnimalClass.at(0) = c.animalClass;
        world->csvAnimalCol8.at(0) = c.bonus;
        show(0, false);
        EXPECT_EQ(shown("lblRareness"), c.rareness);
        EXPECT_EQ(shown("lblBonusEffect"), c.bonusText);
    }
}

TEST_F(AnimalGotPopupTest, OnlyTheButtonThatMovesTheSpeciesSomewhereNewIsEnabled) {
    // This one record is what makes the first pair of cases differ from the second: the meerkat
    // has an animal on the field to put in, the rhino has none.
    testsupport::addHerdRecord(drawtest::kMeerkat, AREA_FIELD);
    buildScene();
    const struct {
        int species;
        bool hunted;
        bool putIn, putOut;
    } cases[] = {
        {drawtest::kMeerkat, false, true, false},  // one on the field
        {drawtest::kMeerkat, true, false, false},
        {drawtest::kRhino, false, false, true},    // none on the field
        {drawtest::kRhino, true, false, false},
    };
    for (const auto& c : cases) {
        // The last digit of the trace is the hunted flag, the digits before it are the species.
        SCOPED_TRACE(c.species * 10 + c.hunted);
        // Set in each case, also to false, so that the flag comes from the case itself. A hunted
        // species can be moved neither way, whatever stands on the field.
        world->setHunted(c.species, c.hunted);
        show(c.species, false);
        EXPECT_EQ(enabled("btnInput"), c.putIn);
        EXPECT_EQ(enabled("btnOutput"), c.putOut);
    }
}

TEST_F(AnimalGotPopupTest, TheBackdropFollowsTheDevicesLocalHour) {
    // The pairs sit on both sides of each change: hour 6 is night and 7 is day, hour 17 is day and
    // 18 is night. The minutes show that the change comes on the full hour.
    const struct {
        int hour, minute;
        bool day;
    } cases[] = {{6, 59, false}, {7, 0, true}, {17, 59, true}, {18, 0, false}, {0, 0, false}, {12, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(animalbackdrop::isDayHour(c.hour), c.day) << c.hour;

    buildScene();
    // Taking off the remainder of 86400 seconds gives the start of the UTC day.
    const double midnight = static_cast<double>(kStartTime - kStartTime % 86400);
    engine::Clock::setUtcOffset(3600);  // the device's own zone, not the game clock's seconds
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        // Local time is one hour ahead of UTC here, so an hour is taken off: local 7:00 is set as
        // 6:00 UTC. A popup reading the UTC hour would show night there and fail. Local 0:00
        // becomes 23:00 UTC of the day before.
        engine::Clock::set(midnight + (c.hour - 1) * 3600 + c.minute * 60);
        show(drawtest::kMeerkat, false);
        EXPECT_EQ(innerFrame()->getTextureFile(), c.day ? "capture_bg_day.png" : "capture_bg_night.png");
        EXPECT_FALSE(innerFrame()->isScale9Enabled());
        EXPECT_EQ(innerFrame()->getContentSize(), engine::Size(240, 260));  // the layout's size kept
    }
}

TEST_F(AnimalGotPopupTest, ItTakesTheTopSlotAfterClosingWhatWasThereAndClosesByItsButtons) {
    buildScene();
    world->showAnimalDrawPopup(true);
    engine::RefPtr<engine::Node> drawPopup(world->popupFirst);  // held: closing it lets it go
    show(drawtest::kMeerkat, false);
    EXPECT_EQ(drawPopup->getParent(), nullptr);  // closed first
    EXPECT_EQ(world->popupFirst->getName(), "animalGot");
    // The popup replaces the draw popup on the first level instead of being stacked above it.
    EXPECT_EQ(world->popupSecond, nullptr);
    ASSERT_TRUE(tap("world/animalGot/frame/btnCloseBig"));
    EXPECT_EQ(world->popupFirst, nullptr);
    // Looked up by path again, because an empty slot alone would not show that the node has left
    // the scene.
    EXPECT_EQ(node("world/animalGot"), nullptr);
}

}  // namespace
