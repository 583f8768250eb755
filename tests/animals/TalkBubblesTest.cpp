// The talk cycle and its bubbles on the real field, with scripted random numbers: who speaks, which layout a
// bubble takes, and what a touched bubble pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/AnimalArea.h"
#include "animals/Character.h"
#include "animals/RelicKeys.h"
#include "foundation/BigNum.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/animals/FieldAnimalTestSupport.h"
#include "tests/support/GameHarness.h"
#include "tests/support/HerdRecords.h"

namespace {

using fieldtest::ScriptedRandom;

// Fixture that builds the real scene with a chosen number of field animals and then silences them,
// so that a bubble appears only when a test asks for it.
class TalkBubblesTest : public testsupport::GameTest {
protected:
    // The records must exist before buildScene, which turns them into fieldAnimals. A failed
    // ASSERT in here leaves only this helper, not the test that called it.
    void startWith(int animals) {
        returningPlayer();
        for (int i = 0; i < animals; ++i) testsupport::addHerdRecord(i % 5, AREA_FIELD);
        buildScene();
        ASSERT_EQ(static_cast<int>(world->fieldAnimals.size()), animals);
        for (Character* animal : world->fieldAnimals) {
            animal->removeTalkBox();
            animal->relicPending = false;
            animal->relicShowRequest = false;
            // Puts the relic check far out of reach of the seconds a test steps through; the relic
            // test sets the timer to 0 to make the check due.
            animal->relicCheckTimer = 1e6f;
        }
    }
    // Runs the cycle now with the given draws.
    void talk(std::vector<int> draws) {
        // The script has to be in place before updateTalkBox, which takes its draws from it.
        random.script(std::move(draws));
        world->updateTalkBox(8);
    }
    // The tag of this node tells the kind of bubble. It is null for an animal without a bubble, so
    // tests that read the tag straight away rely on one being shown.
    static engine::Node* background(Character* animal) {
        return animal->talkBox ? engine::ui::findByPath(animal->talkBox, "sptBackground") : nullptr;
    }
    ScriptedRandom random;
};

TEST_F(TalkBubblesTest, OnlyTheFirstAnimalsOfTheListAreDrawnAndARelicBubbleIsLeftAlone) {
    startWith(12);  // two draws among the first two
    talk({1, 0, 0, 0});
    EXPECT_EQ(background(world->fieldAnimals.at(1))->getTag(), Character::TALK_LIFE);
    EXPECT_EQ(background(world->fieldAnimals.at(0))->getTag(), Character::TALK_LIFE);
    for (size_t i = 2; i < world->fieldAnimals.size(); ++i) EXPECT_EQ(world->fieldAnimals.at(i)->talkBox, nullptr);

    Character* first = world->fieldAnimals.at(0);
    // The first animal still carries its life bubble here; with both flags set the next cycle
    // replaces it with a relic bubble and clears the show request.
    first->relicPending = true;
    first->relicShowRequest = true;
    talk({0, 0, 0, 0});
    EXPECT_EQ(background(first)->getTag(), Character::TALK_RELIC);
    EXPECT_FALSE(first->relicShowRequest);
    // The same draws once more: a relic bubble already on show must survive a further cycle.
    talk({0, 0, 0, 0});
    EXPECT_EQ(background(first)->getTag(), Character::TALK_RELIC) << "kept until touched";
}

TEST_F(TalkBubblesTest, ATextBubbleTakesItsLayoutByByteLength) {
    startWith(1);
    Character* animal = world->fieldAnimals.at(0);
    // Nine and ten bytes lie on either side of a layout change, and twenty bytes take a wider one
    // still. The last text is five letters of two bytes each in UTF-8, so it must match the
    // ten-byte case.
    const struct {
        std::string text;
        float minWidth;
    } cases[] = {{"123456789", 0}, {"1234567890", 0}, {"12345678901234567890", 0}, {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 0}};
    std::vector<float> widths;
    for (const auto& c : cases) {
        animal->showTalkBox(Character::TALK_COMMON, c.text);
        ASSERT_NE(animal->talkBox, nullptr);
        auto* label = engine::ui::findByPath<engine::ui::Text>(animal->talkBox, "sptBackground/lblText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        // Measured inside the loop, because the next showTalkBox on the same animal puts another
        // bubble in its place.
        widths.push_back(background(animal)->getContentSize().width);
        EXPECT_EQ(animal->talkBox->getParent(), animal);
        EXPECT_EQ(animal->talkBox->getLocalZOrder(), Character::TALK_BOX_Z_ORDER);
    }
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
    EXPECT_EQ(widths[3], widths[1]) << "ten bytes in five letters";
}

TEST_F(TalkBubblesTest, ALifeBubblePaysTenTapsOnce) {
    startWith(1);
    world->tapReward->setNumFromFullNumberByDotSplitString("25");
    world->theLife->setNumFromFullNumberByDotSplitString("1000");
    talk({0, 0, 0});
    Character* animal = world->fieldAnimals.at(0);
    // Fetched before the touch, since paying removes the bubble; the pointer must not be used
    // after onTalkTouched.
    engine::Node* leaf = background(animal);
    ASSERT_NE(leaf, nullptr);
    animal->onTalkTouched(leaf);
    // The string lists groups of three digits from the lowest up, so 1250 reads "250.1".
    EXPECT_EQ(world->theLife->getFullNumberStringByDotSplit(), "250.1");  // 1000 + 10 x 25
    EXPECT_EQ(animal->talkBox, nullptr);
    step();
    EXPECT_EQ(store().getStringForKey(scenekeys::kLife), world->theLife->getNumForSave()) << "stored in the frame";
}

TEST_F(TalkBubblesTest, ARelicBubbleCountsTheDayAndFliesOnePointToThePanel) {
    startWith(1);
    Character* animal = world->fieldAnimals.at(0);
    const int before = world->getRelicPoint();
    // Standing still in the middle of the window, where a finger can reach it.
    animal->idleOnlyCount = 100;
    // Turns a window position into a field position by undoing the scroll: with the container at
    // -600, x becomes 1000, which shows at 400 in the window.
    animal->setPosition(-world->fieldView->getInnerContainer()->getPositionX() + 400, 100);
    // Makes the relic check due, so the single step below marks the relic as pending; the talk
    // cycle then shows its bubble.
    animal->relicCheckTimer = 0;
    step();
    ASSERT_NE(animal->getParent(), nullptr);
    ASSERT_TRUE(animal->relicPending);
    world->updateTalkBox(8);
    ASSERT_EQ(background(animal)->getTag(), Character::TALK_RELIC);
    auto* bubble = dynamic_cast<engine::ui::Widget*>(background(animal));
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->acceptsTouchAt(worldCentre(bubble)));
    EXPECT_TRUE(bubble->isTouchEnabled());
    // A tap at the screen position, unlike the direct onTalkTouched call of the life test, also
    // proves that the touch reaches the bubble.
    tapAt(worldCentre(bubble));
    EXPECT_FALSE(animal->relicPending);
    // The day's count is kept per animal id and rises at the tap, while the point itself is added
    // only when its flight ends.
    EXPECT_EQ(store().getIntegerForKey("relic_get_today_" + std::to_string(animal->animalId)), 1);
    EXPECT_EQ(world->getRelicPoint(), before) << "credited on arrival";
    stepSeconds(1.3f);
    EXPECT_EQ(world->getRelicPoint(), before + 1);
    // Waits well past the arrival to show that the point is not credited a second time.
    stepSeconds(2);
    EXPECT_EQ(world->getRelicPoint(), before + 1);
}

}  // namespace
