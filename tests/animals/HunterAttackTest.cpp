/*
 * Checks the hourly hunter attack, from the bare rule that compares herd and hunter to the popups,
 * stored values and phone notification that follow a result. The stored level counts from zero:
 * the popup shows level + 1, and the hunter's power is (level + 1) x 100. The stored attack hour
 * names the clock hour whose attack is still open. A result given in that hour stores the next
 * one; if the hour runs out first, the scene settles the attack unattended. The scene tests fill
 * the store, build the scene at a chosen second of the hour, script the random draws where they
 * matter, then drive the world directly or through taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BigNum.h"
#include "platform/media/Texture.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "tests/animals/HunterTestSupport.h"

namespace {

using huntertest::HunterTest;

// The herd wins ties: it holds when its survival power, cut to 80 % if unattended, is at least the
// hunter's power. The pairs 250/249 and 125/120 sit on either side of that limit: 249 x 0.8 is
// 199.2, which loses to 200, so the cut value must not be rounded up before comparing.
TEST(HunterRule, TheHerdHoldsTheHunterOffWhenItsPowerReachesHisOrUnderProtection) {
    const struct {
        bool protection;
        int survival;
        int level;
        bool unattended;
        bool defended;
    } cases[] = {
        {false, 120, 0, false, true},   // 120 - 100
        {false, 120, 0, true, false},   // 96 - 100
        {false, 125, 0, true, true},    // exactly 100 - 100
        {false, 99, 0, false, false},
        {false, 100, 0, false, true},
        {false, 250, 1, true, true},    // 250 x 0.8 is 200 against 200
        {false, 249, 1, true, false},
        {false, 0, -1, true, true},     // a hunter of power 0
        {false, 0, -2, true, true},     // shown as Lv.-1, power -100: any herd beats him
        {false, 0, -3, false, true},
        {true, 0, 50, true, true},      // protection holds off any hunter
        {true, 0, 50, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelloWorldScene::isAttackDefended(c.protection, c.survival, c.level, c.unattended), c.defended)
            << "protection " << c.protection << ", survival " << c.survival << ", level " << c.level
            << (c.unattended ? ", unattended" : ", attended");
    }
}

// The argument is the unattended flag. The store and the effect are changed on one living scene,
// so a level cached when the scene was built would fail here. In order, the herd's 120 or 96 meets
// a hunter of 100, then -100, then 600.
TEST_F(HunterTest, TheOutcomeReadsTheStoredLevelTheHerdAndTheProtectionOfNow) {
    ownAnimals({2});  // survival power 120
    buildAt(10);
    ASSERT_EQ(world->getTotalSurvivalPower(), 120);
    EXPECT_TRUE(world->doAttackIsSuccess(false));
    EXPECT_FALSE(world->doAttackIsSuccess(true));
    store().setIntegerForKey(scenekeys::kAttackerLevel, -2);
    EXPECT_TRUE(world->doAttackIsSuccess(true));
    store().setIntegerForKey(scenekeys::kAttackerLevel, 5);
    EXPECT_FALSE(world->doAttackIsSuccess(false));
    store().setIntegerForKey(scenekeys::kOdinEndTime, static_cast<int>(kHourStart + 7200));
    // Protection starts here even though the hunter's 600 is far above the herd's 96, and the loss
    // returns as soon as the effect is destroyed.
    world->createOdinEffect();
    EXPECT_TRUE(world->doAttackIsSuccess(true));
    world->destroyOdinEffect();
    EXPECT_FALSE(world->doAttackIsSuccess(false));
}

// A defence raises the level by 1 and a loss lowers it by 2, also below zero, while the best level
// only ever rises. Protection still pays the relic point and counts the win, but leaves the level
// alone. The won count stops at 100, yet the relic point is paid beyond it.
TEST_F(HunterTest, AResultMovesTheLevelPaysTheRelicPointAndShowsBoth) {
    const struct {
        const char* label;
        bool success;
        bool protection;
        int levelBefore, bestBefore, wonBefore;
        int levelAfter, bestAfter, wonAfter, relicPoints;
    } cases[] = {
        {"a defence", true, false, 0, 0, 0, 1, 1, 1, 1},
        {"a loss", false, false, 0, 0, 0, -2, 0, 0, 0},
        {"a loss below zero", false, false, -2, 3, 0, -4, 3, 0, 0},
        {"a defence under protection", true, true, 4, 4, 7, 4, 4, 8, 1},
        {"the hundredth defence and one more", true, false, 9, 9, 100, 10, 10, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The expected relic points are totals, not differences, so nothing may carry over from
        // the case before.
        reinstall();
        ownAnimals({2});
        store().setIntegerForKey(scenekeys::kAttackerLevel, c.levelBefore);
        store().setIntegerForKey(scenekeys::kBestHunterLevel, c.bestBefore);
        store().setIntegerForKey(scenekeys::kRewardRelicCount, c.wonBefore);
        buildAt(10);
        if (c.protection) {
            store().setIntegerForKey(scenekeys::kOdinEndTime, static_cast<int>(kHourStart + 7200));
            world->createOdinEffect();
        }
        scriptRandom({50});  // a loss's hunt does not come up
        // The outcome is handed in, not worked out, so a case may win with powers that would lose:
        // under protection at level 4 it is 96 against 500. The second argument marks the attack
        // as unattended.
        world->showAttackResult(c.success, true);

        EXPECT_EQ(level(), c.levelAfter);
        EXPECT_EQ(bestLevel(), c.bestAfter);
        EXPECT_EQ(store().getIntegerForKey(scenekeys::kRewardRelicCount, 0), c.wonAfter);
        EXPECT_EQ(relicPoints(), c.relicPoints);
        EXPECT_EQ(attackHour(), kHour + 1);
        EXPECT_EQ(textOf(world->mainLayout, "pnlStatus/lblRelic"), std::to_string(c.relicPoints));

        engine::Node* popup = world->popupSecond;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(textOf(popup, "frame/lblTitle"), text(c.success ? "defense success" : "defense failed"));
        EXPECT_EQ(textOf(popup, "frame/btnOk/lblText"), text(c.success ? "defense success ok" : "defense failed ok"));
        // Level and power describe the hunter who just attacked, so they use the level before the
        // result. From level -2 that reads "Lv.-1" and -100; only the last line of the popup shows
        // the new level.
        EXPECT_EQ(textOf(popup, "frame/lblResultValue0"), "Lv." + std::to_string(c.levelBefore + 1));
        EXPECT_EQ(textOf(popup, "frame/lblResultValue1"), std::to_string((c.levelBefore + 1) * 100));
        EXPECT_EQ(textOf(popup, "frame/lblResultValue2"), "96");  // 120 unattended
        EXPECT_EQ(textOf(popup, "frame/lblResultTitle3"), text(c.success ? "receive" : "animal lost"));
        EXPECT_EQ(shows(popup, "frame/lblResultValue3"), c.success);
        if (c.success) {
            EXPECT_EQ(textOf(popup, "frame/lblResultValue3"), "1");
        }
        EXPECT_EQ(shows(popup, "frame/sptRelic"), c.success);
        EXPECT_EQ(shows(popup, "frame/lblResultLostAnimalName"), !c.success);
        if (!c.success) {
            EXPECT_EQ(textOf(popup, "frame/lblResultLostAnimalName"), text("none"));
            auto* image = engine::ui::findByPath<engine::ui::ImageView>(popup, "frame/sptImage");
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->getTextureFile(), "attack_failed.png");
        }
        EXPECT_EQ(textOf(popup, "frame/lblResultTitle4"),
                  levelLine(c.success ? "hunter level rose" : "hunter level reduce", c.levelAfter + 1));

        // Its button closes it.
        stepSeconds(0.5f);
        ASSERT_TRUE(tap("world/defenseFailed/frame/btnOk"));
        EXPECT_EQ(world->popupSecond, nullptr);
    }
}

// The first draw decides whether a hunt happens and the second is an index into the owned ids. The
// four animals get ids 0 to 3, so index 1 takes id 1, which is species 2 with survival power 120.
// That leaves 110 + 130 + 140 = 380.
TEST_F(HunterTest, AHuntTakesOneOwnedAnimalAndTheIncomeFollowsAtOnce) {
    ownAnimals({1, 2, 3, 4});
    store().setBoolForKey(scenekeys::plantUnlocked(0), true);
    store().setIntegerForKey(scenekeys::kTreeLevel, 100);  // a life per tap large enough to show 3 %
    buildAt(10);
    ASSERT_EQ(world->fieldAnimals.size(), 4u);
    const std::string tapBefore = world->tapReward->getFullNumberStringByDotSplit();
    BigNum perSecondBefore = *world->lifePerSecond;

    // Scripted after the build, so draws made while the scene is set up cannot use up these
    // values.
    scriptRandom({4, 1});  // the hunt comes up (4 of 100), then the second owned id
    world->showAttackResult(false, true);

    EXPECT_EQ(store().getIntegerForKey(animalkeys::areaForId(1), 0), AREA_HUNTED);
    // The species' count goes down along with the animal's area; the survival power checked below
    // is expected to lose that species' 120.
    EXPECT_EQ(store().getIntegerForKey(animalkeys::accumulatedCount(2), 0), 0);
    ASSERT_EQ(world->fieldAnimals.size(), 3u);
    for (Character* animal : world->fieldAnimals) EXPECT_NE(animal->animalId, 1);
    EXPECT_EQ(world->getTotalSurvivalPower(), 110 + 130 + 140);

    // Three animals' multipliers where there were four.
    BigNum recomputed = world->getTapReward();
    EXPECT_EQ(world->tapReward->getFullNumberStringByDotSplit(), recomputed.getFullNumberStringByDotSplit());
    EXPECT_NE(world->tapReward->getFullNumberStringByDotSplit(), tapBefore);
    // The comparison is three-way: negative here because the income fell, and 0 when both numbers
    // are equal.
    EXPECT_LT(world->lifePerSecond->IsBiggerThanThis(perSecondBefore), 0);
    BigNum perSecondNow = *world->lifePerSecond;
    // A full recalculation must change nothing, which shows that the hunt had already brought the
    // income per second up to date.
    world->updateTotalSanhoEffect();
    EXPECT_EQ(world->lifePerSecond->IsBiggerThanThis(perSecondNow), 0);
    EXPECT_EQ(textOf(world->mainLayout, "pnlStatus/lblTap"), world->tapReward->getExpression());
    EXPECT_EQ(textOf(world->mainLayout, "pnlStatus/lblTime"), world->lifePerSecond->getExpression());

    // The popup names no loss as "none" when something was taken, and shows the survival power without it.
    engine::Node* popup = world->popupSecond;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shows(popup, "frame/lblResultLostAnimalName"));
    EXPECT_EQ(textOf(popup, "frame/lblResultLostAnimalName"), "");
    EXPECT_EQ(textOf(popup, "frame/lblResultValue2"), std::to_string(static_cast<int>(380 * 0.8f)));
}

// Each case fails one condition and leaves the draw or the herd otherwise fit for a hunt. With the
// 4 drawn in the test above, the 5 here fixes the chance at draws 0 to 4; three animals are too
// few where four were enough; and four without an id fill the field but give nothing to pick.
TEST_F(HunterTest, NoHuntWithoutTheChanceAFullEnoughFieldOrAnOwnedAnimal) {
    const struct {
        const char* label;
        int draw;
        int ownedOnField;
        int withoutId;
    } cases[] = {
        {"the chance missed", 5, 4, 0},
        {"three on the field", 0, 3, 0},
        {"only animals put out by species", 0, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        reinstall();
        for (int i = 0; i < c.ownedOnField; ++i) ownAnimals({i + 1});
        buildAt(10);
        for (int i = 0; i < c.withoutId; ++i) {
            Character* animal = Character::create();
            animal->animalId = NO_ANIMAL_ID;
            // Goes straight into the field list, with no herd record behind it, so it counts
            // towards the field's size but not among the owned ids.
            world->fieldAnimals.pushBack(animal);
        }
        const size_t onField = world->fieldAnimals.size();
        scriptRandom({c.draw});
        world->showAttackResult(false, true);
        EXPECT_EQ(world->fieldAnimals.size(), onField);
        for (int id = 0; id < c.ownedOnField; ++id) EXPECT_EQ(world->getArea(id), AREA_FIELD);
        ASSERT_NE(world->popupSecond, nullptr);
        EXPECT_EQ(textOf(world->popupSecond, "frame/lblResultLostAnimalName"), text("none"));
    }
}

TEST_F(HunterTest, TheDefencePopupCountsDownToTheHourAndShowsBothSurvivalPowers) {
    ownAnimals({2});
    store().setBoolForKey(scenekeys::kTutorialAttackDone, true);
    buildAt(3597);  // 12:59:57 in the hour's terms
    step();
    ASSERT_NE(world->attackIcon, nullptr);
    tapAt(worldCentre(world->attackIcon));
    engine::Node* popup = world->popupSecond;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(world->popupFirst, nullptr);
    const std::string timeLeft = text("time left") + " ";
    // Read from the clock after the frames already stepped, so the expected text does not depend
    // on how many the tap took. From 3597 seconds it starts at about 3 seconds left.
    const int secondsLeft = static_cast<int>(3600 - (static_cast<std::int64_t>(engine::Clock::now()) % 3600));
    EXPECT_EQ(textOf(popup, "frame/lblTitle"), timeLeft + GameManager::getTimeLeftInStringHMS(secondsLeft));
    stepSeconds(1);
    EXPECT_EQ(textOf(popup, "frame/lblTitle"), timeLeft + GameManager::getTimeLeftInStringHMS(secondsLeft - 1));

    EXPECT_EQ(textOf(popup, "frame/lblResultValue0"), "Lv.1");
    EXPECT_EQ(textOf(popup, "frame/lblResultValue1"), "100");
    EXPECT_EQ(textOf(popup, "frame/lblResultValue2"), "120");
    EXPECT_EQ(textOf(popup, "frame/lblResultValue3"), "96 (-20%)");
    EXPECT_EQ(textOf(popup, "frame/lblResultTitle3"), text("survival power when unattended"));
    EXPECT_EQ(textOf(popup, "frame/btnOk/lblText"), text("get off"));
    EXPECT_FALSE(world->tutorialActive);

    // Nobody defends: the first frame of the next hour settles it unattended, in place of the defence popup.
    const engine::RefPtr<engine::Node> ready(popup);
    while (static_cast<std::int64_t>(engine::Clock::now()) % 3600 != 0) step();
    // The reference held in ready keeps the replaced popup alive, so its missing parent can still
    // be read.
    EXPECT_EQ(ready->getParent(), nullptr);
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(textOf(world->popupSecond, "frame/lblTitle"), text("defense failed"));  // 96 against 100
    EXPECT_EQ(level(), -2);
    // The attack of kHour was settled in the first frame of kHour + 1, and the next open hour is
    // the one after the hour of settling.
    EXPECT_EQ(attackHour(), kHour + 2);

    // The countdown stopped with its popup.
    const std::string title = textOf(world->popupSecond, "frame/lblTitle");
    // Longer than one second, so a countdown still running would have overwritten the title at
    // least once.
    stepSeconds(1.5f);
    EXPECT_EQ(textOf(world->popupSecond, "frame/lblTitle"), title);
}

// The same herd that loses 96 to 100 when left alone wins here, because the button settles the
// attack at the full 120.
TEST_F(HunterTest, DefendingFromThePopupIsAnAttendedAttack) {
    ownAnimals({2});
    store().setBoolForKey(scenekeys::kTutorialAttackDone, true);
    buildAt(2000);
    world->showAttackReady();
    stepSeconds(0.5f);
    ASSERT_TRUE(tap("world/defenseReady/frame/btnOk"));
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(textOf(world->popupSecond, "frame/lblTitle"), text("defense success"));  // 120 against 100
    EXPECT_EQ(textOf(world->popupSecond, "frame/lblResultValue2"), "120");
    EXPECT_EQ(relicPoints(), 1);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(attackHour(), kHour + 1);
    step(2);
    // The stored hour is now ahead of the clock, so no attack is open and the icon goes.
    EXPECT_EQ(world->attackIcon, nullptr);
}

TEST_F(HunterTest, UnderProtectionTheDefenceButtonCarriesTheShield) {
    store().setBoolForKey(scenekeys::kTutorialAttackDone, true);
    store().setIntegerForKey(scenekeys::kOdinEndTime, static_cast<int>(kHourStart + 7200));
    buildAt(2000);
    ASSERT_NE(world->protectionIcon, nullptr);
    world->showAttackReady();
    auto* ok = engine::ui::findByPath<engine::ui::Button>(world->popupSecond, "frame/btnOk");
    ASSERT_NE(ok, nullptr);
    int shields = 0;
    // The shield is recognised by its texture file, and the count also catches one that is added
    // twice. It sits on the button's top left corner.
    for (engine::Node* child : ok->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTexture() && sprite->getTexture()->getFilePath().ends_with("UI/shop/odin.png")) {
            ++shields;
            EXPECT_EQ(sprite->getPosition(), engine::Vec2(0, ok->getContentSize().height));
        }
    }
    EXPECT_EQ(shields, 1);
}

// The scene starts 10 seconds before the hour, so the 20 seconds stepped below carry the clock
// well into the next one. The tutorial flag is stored as soon as the popup opens, not when it
// closes.
TEST_F(HunterTest, TheFirstDefencePopupExplainsTheHunterAndHoldsTheAttackUntilItCloses) {
    ownAnimals({2});
    buildAt(3590);
    world->showAttackReady();
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kTutorialAttackDone, false));
    EXPECT_TRUE(world->tutorialActive);
    EXPECT_EQ(world->tutorialStep, HelloWorldScene::TUTORIAL_ATTACK);
    ASSERT_NE(world->tutorialNode, nullptr);
    auto* ok = engine::ui::findByPath<engine::ui::Button>(world->popupSecond, "frame/btnOk");
    ASSERT_NE(ok, nullptr);
    engine::Node* finger = ok->getChildByName("imgFinger");
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getPosition(),
              engine::Vec2(-finger->getContentSize().width / 2, ok->getContentSize().height / 2));

    // The hour turns while the explanation shows: the attack waits.
    stepSeconds(20);
    EXPECT_EQ(attackHour(), kHour);
    ASSERT_NE(world->popupSecond, nullptr);
    // The same button object means the popup was neither replaced nor rebuilt while the hour
    // turned.
    EXPECT_EQ(engine::ui::findByPath(world->popupSecond, "frame/btnOk"), ok);

    // A first tap anywhere puts the explanation away; closing the popup then ends that tutorial step, and the
    // next frame settles the hour that passed.
    ASSERT_TRUE(tap("world/defenseReady/frame/btnCloseBig"));
    EXPECT_TRUE(world->tutorialActive);
    EXPECT_EQ(world->popupSecond->getName(), "defenseReady");
    ASSERT_TRUE(tap("world/defenseReady/frame/btnCloseBig"));
    EXPECT_FALSE(world->tutorialActive);
    EXPECT_EQ(world->tutorialNode, nullptr);
    // Settled late but still unattended, in kHour + 1, so the next open hour is kHour + 2 and the
    // herd's 96 loses to 100.
    EXPECT_EQ(attackHour(), kHour + 2);
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(textOf(world->popupSecond, "frame/lblTitle"), text("defense failed"));

    // Only the first popup explains.
    world->closePopup();
    world->showAttackReady();
    EXPECT_FALSE(world->tutorialActive);
}

// The delay runs to the end of the stored attack hour, when an unanswered attack is settled: 3600
// - 2400 = 1200 seconds. After a result the stored hour is one later, which adds 3600 and gives
// 4800. The random draw picks the alert text by its number.
TEST_F(HunterTest, TheNextAttacksNotificationGoesToTheJavaSide) {
    store().setIntegerForKey(scenekeys::kLastAttackCheckTime, kHour);
    // Installed before the build so the scene talks to the recorder from the start; the calls made
    // while building are then cleared. The reference stays valid only until the fixture records
    // anew or is torn down.
    engine::RecordingJavaSide& side = recordJava();
    buildAt(2400);  // 40 minutes into the attack hour
    const std::string pushSignature = "(Ljava/lang/String;I)V";

    side.clearCalls();
    scriptRandom({2});
    world->updateNotification();
    // The order matters: cancelling after scheduling would remove the new alert as well.
    ASSERT_EQ(side.calls().all().size(), 2u);
    EXPECT_EQ(side.calls().all()[0].name, "cancelAllLocalNotification");
    EXPECT_EQ(side.calls().all()[1],
              (engine::RecordedCall{"Push_Notification", pushSignature, {text("attack alert 2"), 1200}}));

    // Right after a result this hour's attack is done: the next comes at the start of the hour after next.
    side.clearCalls();
    // A successful defence has no hunt to draw for, so this value goes to the alert text.
    scriptRandom({0});
    world->showAttackResult(true, false);
    ASSERT_EQ(side.calls().count("Push_Notification"), 1u);
    EXPECT_EQ(side.calls().all().back(),
              (engine::RecordedCall{"Push_Notification", pushSignature, {text("attack alert 0"), 4800}}));

    // Alerts switched off: nothing is cancelled or scheduled.
    manager()->setNotificationOn(false);
    side.clearCalls();
    world->updateNotification();
    EXPECT_TRUE(side.calls().all().empty());
}

}  // namespace
