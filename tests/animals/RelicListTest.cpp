/*
 * Drives the relic tab, its management popup and the effects of worn relics through a headless
 * main scene. What is owned, worn or being waited for is written to the store first, then build()
 * makes the scene from it, and taps by node path follow. The checks compare up to three views of
 * one fact: the scene's own answers, the nodes on screen and the stored keys. Slots are read back
 * from their pictures as relic numbers, so the order of slots and the order of equipped relics can
 * be compared as plain vectors.
 */
#include <string>
#include <vector>

#include "foundation/BigNum.h"
#include "foundation/SafeFormat.h"
#include "foundation/TimeManager.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "scene/SceneKeys.h"
#include "tests/animals/RelicScreenTestSupport.h"

using engine::ui::Button;
using engine::ui::ImageView;

namespace {

// Stamps and clock steps count from the harness's start time, so a relic stamped kNow still has
// its whole delay ahead when the scene is built.
constexpr std::int64_t kNow = testsupport::HeadlessGame::kStartTime;

// Two numbers count as equal when the comparison answers 0; it works on copies, so the callers'
// numbers stay as they are.
bool same(BigNum a, BigNum b) { return a.IsBiggerThanThis(b) == 0; }
// What an effect of +100 percent should make of a number; the sum is built in a copy and the
// argument is left alone.
BigNum doubled(const BigNum& value) {
    BigNum twice(value);
    twice.addNum(value);
    return twice;
}

class RelicListTest : public relictest::RelicScreenTest {
protected:
    // A row's button pressed by its handler: rows below the page's window cannot be tapped without scrolling.
    void press(int row) { world->onRelicItemClick(node(relictest::RelicScreenTest::row(row) + "/btnUpgrade")); }

    // The relic a slot of the tab shows, -1 when it shows none.
    int relicInTabSlot(int k) const {
        // One picture node serves both uses of a slot: it holds the relic's icon when the slot is
        // filled and the lock when it is not bought.
        auto* icon = dynamic_cast<ImageView*>(node(slot(k) + "/sptLock"));
        if (!icon || !icon->isVisible()) return -1;
        // The texture file is the only link back to a relic, and the first match wins. The answer
        // is exact only while the relics under test have different icons. A lock matches none of
        // them and falls through to -1.
        for (int relic = 0; relic < world->getRelicCount(); ++relic) {
            if (icon->getTextureFile() == world->getRelicIconFile(relic)) return relic;
        }
        return -1;
    }
    // All three signs must agree: the picture is visible, it is the lock, and the price reads 999.
    // A missing price text gives a placeholder string from textAt, so the answer is false and not
    // a crash.
    bool slotShowsLockAndPrice(int k) const {
        auto* lock = dynamic_cast<ImageView*>(node(slot(k) + "/sptLock"));
        return lock && lock->isVisible() && lock->getTextureFile() == "sptLock.png" && textAt(slot(k) + "/lblPrice") == "999";
    }
    // The five slots in number order. An empty slot and a locked one both give -1, so a test that
    // must tell them apart also asks slotShowsLockAndPrice.
    std::vector<int> tabSlots() const {
        std::vector<int> relics;
        for (int k = 0; k < 5; ++k) relics.push_back(relicInTabSlot(k));
        return relics;
    }
};

TEST_F(RelicListTest, FreshStoreShowsNoRowsTheFreeSlotsEmptyAndTheLockedSlotsPriced) {
    build();
    openRelicTab();
    EXPECT_EQ(world->relicListView->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(tabSlots(), std::vector<int>(5, -1));
    EXPECT_TRUE(slotShowsLockAndPrice(3));
    EXPECT_TRUE(slotShowsLockAndPrice(4));
    EXPECT_EQ(textAt("world/mainLayout/itemRelic/btnUpgrade/lblDescription"), text("discover relic"));
    // A null node means that the text is absent, not merely hidden; shown() could not tell the two
    // apart.
    EXPECT_EQ(node("world/mainLayout/itemRelic/btnUpgrade/lblPrice"), nullptr);
    EXPECT_EQ(textAt("world/mainLayout/itemRelic/btnManage/lblDescription"), text("manage"));
}

TEST_F(RelicListTest, EquipsUpToTheUnlockedSlotsAndTheJthUnlockedSlotShowsTheJthEquippedRelic) {
    // Six relics against five slots leave one over, and 2000 gems pay for both locked slots at 999
    // each with 2 to spare.
    own({2, 5, 8, 11, 14, 17});
    setGems(2000);
    build();
    openRelicTab();
    // Rows list the owned relics in relic-number order.
    for (int k = 0; k < 6; ++k) {
        // The button's tag is the relic's number, not the row's: row 3 carries 2 + 3 * 3 = 11.
        EXPECT_EQ(dynamic_cast<Button*>(node(row(k) + "/btnUpgrade"))->getTag(), 2 + 3 * k) << k;
    }

    for (int k : {0, 1, 2}) ASSERT_TRUE(tap(row(k) + "/btnUpgrade"));
    EXPECT_EQ(world->getEquippedRelics(), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(tabSlots(), (std::vector<int>{2, 5, 8, -1, -1}));

    // Every unlocked slot in use: refused without a sound, nothing changes.
    const int negative = sounds(SOUND_POPUP_NEGA);
    // Row 3 is relic 11, the fourth, while only slots 0 to 2 are open.
    ASSERT_TRUE(tap(row(3) + "/btnUpgrade"));
    EXPECT_FALSE(world->isRelicInUse(11));
    EXPECT_EQ(toasts("out of relic slot"), 1);
    EXPECT_EQ(sounds(SOUND_POPUP_NEGA), negative);

    // Slot 4 bought before slot 3: the fourth relic shows in slot 4, and slot 3 keeps its lock.
    ASSERT_TRUE(tap("world/mainLayout/itemRelic/btn4"));
    EXPECT_EQ(gems(), 1001);
    press(3);
    // The open slots are now 0, 1, 2 and 4, so the fourth equipped relic belongs to slot 4.
    EXPECT_EQ(tabSlots(), (std::vector<int>{2, 5, 8, -1, 11}));
    EXPECT_TRUE(slotShowsLockAndPrice(3));

    ASSERT_TRUE(tap("world/mainLayout/itemRelic/btn3"));
    EXPECT_EQ(gems(), 2);
    // Relic 11 moves without being touched: slot 3 has become the fourth open slot and takes the
    // fourth relic, which leaves slot 4 empty. The pairing follows from the two orders alone;
    // buying a slot can therefore shift what the later slots show.
    EXPECT_EQ(tabSlots(), (std::vector<int>{2, 5, 8, 11, -1}));
    press(5);
    EXPECT_EQ(tabSlots(), (std::vector<int>{2, 5, 8, 11, 17}));

    // Unequipping is at once; the slots close ranks behind the relics still worn.
    ASSERT_TRUE(tap(row(1) + "/btnUpgrade"));
    // Row 1 is relic 5, the second worn; 8, 11 and 17 each move up one slot, and slot 4 is empty
    // though still open.
    EXPECT_FALSE(world->isRelicInUse(5));
    EXPECT_EQ(tabSlots(), (std::vector<int>{2, 8, 11, 17, -1}));
    // Unequipping stamps the current time, from which the delay before the relic can be worn again
    // is counted.
    EXPECT_EQ(world->getRelicReadyStartedTime(5), TimeManager::getInstance()->getCurrentTime());
}

TEST_F(RelicListTest, ASlotIsBoughtWithEnoughGemsAndRefusedWithTooFew) {
    // One gem below the price, the nearest amount that must be refused.
    setGems(998);
    build();
    openRelicTab();
    const int negative = sounds(SOUND_POPUP_NEGA);
    ASSERT_TRUE(tap("world/mainLayout/itemRelic/btn3"));
    EXPECT_EQ(gems(), 998);
    EXPECT_FALSE(world->isRelicSlotUnlocked(3));
    EXPECT_EQ(toasts("not enough gem"), 1);
    // This refusal does sound, once, unlike the one for slots that are all in use.
    EXPECT_EQ(sounds(SOUND_POPUP_NEGA), negative + 1);
    EXPECT_TRUE(slotShowsLockAndPrice(3));

    // Exactly the price is enough and leaves nothing.
    setGems(999);
    ASSERT_TRUE(tap("world/mainLayout/itemRelic/btn3"));
    EXPECT_EQ(gems(), 0);
    EXPECT_TRUE(store().getBoolForKey(relickeys::slotUnlocked(3), false));
    EXPECT_EQ(toasts("relic slot unlocked"), 1);
    // The price is removed from an open slot, not just hidden, so its path finds no node.
    EXPECT_EQ(node(slot(3) + "/lblPrice"), nullptr);
    EXPECT_EQ(textAt("world/mainLayout/pnlStatus/lblGem"), "0");

    // A slot already open is not for sale, nor a free one.
    setGems(5000);
    // With 5000 gems any sale would go through, so an unchanged balance shows that the slot itself
    // was refused. btn0 is free from the start and btn3 was bought above.
    for (const char* free : {"btn0", "btn3"}) ASSERT_TRUE(tap(std::string("world/mainLayout/itemRelic/") + free));
    // Called directly: slot 2 is free, and 7 lies beyond the five slots.
    world->tryUnlockRelicSlot(2);
    world->tryUnlockRelicSlot(7);
    EXPECT_EQ(gems(), 5000);
}

TEST_F(RelicListTest, ASlotBoughtInTheManagementPopupOpensItAgainShowingTheSlot) {
    own({4});
    equip({4});
    setGems(1000);
    build();
    openRelicTab();
    ASSERT_TRUE(tap("world/mainLayout/itemRelic/btnManage"));
    step(30);
    const engine::RefPtr<engine::Node> before(world->popupFirst);  // held, so that it outlives its closing
    ASSERT_TRUE(before);
    ASSERT_TRUE(tap("world/relicManage/frame/sptSlot4"));
    EXPECT_EQ(gems(), 1);
    EXPECT_TRUE(world->isRelicSlotUnlocked(4));
    ASSERT_NE(world->popupFirst, nullptr);
    // Different addresses prove a new popup only because the old one is still held; the address of
    // a freed node could be given out again.
    EXPECT_NE(world->popupFirst, before.get());
    // The old popup has left the scene, so the paths below, which use the same name, reach the new
    // one.
    EXPECT_EQ(before->getParent(), nullptr);
    EXPECT_EQ(world->popupFirst->getName(), "relicManage");
    EXPECT_EQ(node("world/relicManage/frame/sptSlot4/lblPrice"), nullptr);
    // Slot 3 keeps its price: only the bought slot changed.
    EXPECT_NE(node("world/relicManage/frame/sptSlot3/lblPrice"), nullptr);
    EXPECT_EQ(toasts("relic slot unlocked"), 1);
}

TEST_F(RelicListTest, RowsShowEquippedGettingReadyAndFreeAndTheDelayEndsAfterItsLastSecond) {
    // Three relics in three states: 0 is worn, 1 waits because of the stamp below, and 2 has
    // neither flag nor stamp. As they are the first three numbers, row and relic numbers agree.
    own({0, 1, 2});
    equip({0});
    // The same text that unequipping writes: whole seconds followed by sixteen decimals.
    store().setStringForKey(relickeys::readyStartTime(1), std::to_string(kNow) + ".0000000000000000");
    build();
    openRelicTab();

    // What one row must show in its state; price is compared only where priceShown is true.
    struct Case {
        int row;
        const char* label;
        float labelY;
        bool priceShown;
        std::string price;
        bool clockShown;
        const char* picture;
        const char* background;
        engine::Color4B name;
    };
    // The button's second line offers "unequip" on a worn relic and counts down on a waiting one,
    // where 120 s read 00:02:00. A free relic has no second line, so its label sits at 40 and not
    // at 58.
    const Case cases[] = {
        {0, "equipped", 58, true, text("unequip"), false, "btnSelected.png", "ui_list_bg.png", {94, 93, 73, 255}},
        {1, "getting ready", 58, true, "00:02:00", true, "btnUpgrade.png", "ui_list_bg_locked.png", {250, 248, 214, 255}},
        {2, "equip", 40, false, "", false, "btnUpgrade.png", "ui_list_bg.png", {94, 93, 73, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string at = row(c.row);
        EXPECT_EQ(textAt(at + "/lblDescription"), text("relic_" + std::to_string(c.row)));
        EXPECT_EQ(textAt(at + "/lblDescription_0"), world->getRelicEffect0(c.row) + "\n" + world->getRelicEffect1(c.row));
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(node(at + "/lblDescription"))->getTextColor(), c.name);
        EXPECT_EQ(dynamic_cast<ImageView*>(node(at))->getTextureFile(), c.background);
        EXPECT_EQ(textAt(at + "/btnUpgrade/lblDescription"), text(c.label));
        EXPECT_FLOAT_EQ(node(at + "/btnUpgrade/lblDescription")->getPositionY(), c.labelY);
        EXPECT_EQ(shown(at + "/btnUpgrade/lblPrice"), c.priceShown);
        if (c.priceShown) {
            EXPECT_EQ(textAt(at + "/btnUpgrade/lblPrice"), c.price);
        }
        EXPECT_EQ(shown(at + "/btnUpgrade/sptIcon"), c.clockShown);
        EXPECT_EQ(dynamic_cast<Button*>(node(at + "/btnUpgrade"))->getNormalFile(), c.picture);
        for (const char* gone : {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1", "sptLock"}) {
            EXPECT_EQ(node(at)->getChildByName(gone), nullptr) << gone;
        }
    }

    // A tap while getting ready does nothing at all: not even the rows are rebuilt.
    engine::Node* waiting = node(row(1));
    ASSERT_TRUE(tap(row(1) + "/btnUpgrade"));
    EXPECT_FALSE(world->isRelicInUse(1));
    EXPECT_EQ(node(row(1)), waiting);

    // Still getting ready 120 s after the unequip, free from the first refresh after that.
    engine::Clock::set(static_cast<double>(kNow + 120));
    // Setting the clock changes nothing on screen by itself; this call reads it and redraws the
    // countdown.
    world->updateRelic();
    // With 120 s gone the countdown stands at zero, yet the relic still waits: the delay is over
    // only once more than 120 s have passed.
    EXPECT_EQ(textAt(row(1) + "/btnUpgrade/lblPrice"), "00:00:00");
    EXPECT_EQ(textAt(row(1) + "/btnUpgrade/lblDescription"), text("getting ready"));
    engine::Clock::set(static_cast<double>(kNow + 121));
    world->updateRelic();
    // The refresh that ends the delay overwrites the stamp with -1 and turns the row back to
    // "equip" in the same call.
    EXPECT_EQ(store().getStringForKey(relickeys::readyStartTime(1), ""), "-1");
    EXPECT_EQ(textAt(row(1) + "/btnUpgrade/lblDescription"), text("equip"));
    EXPECT_EQ(dynamic_cast<ImageView*>(node(row(1)))->getTextureFile(), "ui_list_bg.png");
    // The same tap that did nothing before now equips the relic.
    ASSERT_TRUE(tap(row(1) + "/btnUpgrade"));
    EXPECT_TRUE(world->isRelicInUse(1));
}

TEST_F(RelicListTest, TheManagementPopupSumsTheEquippedEffectsAndGridsEveryRelic) {
    // 13: tap +30, big tap +40. 18: tap +100, life per second +50, cool-down -120.
    own({0, 13, 18});
    // Relic 0 is owned but not worn, so it has no part in the sums.
    equip({13, 18});
    build();
    openRelicTab();
    ASSERT_TRUE(tap("world/mainLayout/itemRelic/btnManage"));
    step(30);
    const std::string effects = "world/relicManage/frame/svEffects/";
    // 264 + 8 - 11 = 261 for the first line, then 239, 217 and 195.
    const float firstY = 12 * 22 + 8 - 11;  // the layout's first line; the lines stand 22 apart
    // Pairs of effect kind and expected sum. Kind 0 is worn twice, 30 + 100 = 130; the others come
    // from one relic each. The cool-down of -120 is shown as 120.
    const std::vector<std::pair<int, int>> lines = {{0, 130}, {1, 50}, {3, 40}, {5, 120}};
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto [kind, sum] = lines[i];
        const std::string line = effects + "lblEffect" + std::to_string(kind);
        EXPECT_TRUE(shown(line)) << kind;
        EXPECT_EQ(textAt(line), safeFormat(text("relic effect format" + std::to_string(kind)), {sum}));
        // The place follows the order among the shown lines, not the kind: kind 3 comes third, at
        // 261 - 44 = 217. Hidden kinds leave no gaps.
        EXPECT_FLOAT_EQ(node(line)->getPositionY(), firstY - 22 * static_cast<float>(i)) << kind;
    }
    for (int kind : {2, 4, 6, 7, 8, 9, 10, 11}) EXPECT_FALSE(shown(effects + "lblEffect" + std::to_string(kind))) << kind;
    // Four lines fit the view, so scrolling is switched off.
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(node("world/relicManage/frame/svEffects"))->isEnabled());

    // The grid: 20 relics in 4 rows of 5; relic 7 in the second row's third place.
    auto* grid = dynamic_cast<engine::ui::ScrollView*>(node("world/relicManage/frame/svRelics"));
    ASSERT_NE(grid, nullptr);
    // 4 * 126 + 40 = 544, the height from which the places in the grid are measured.
    EXPECT_EQ(grid->getInnerContainerSize(), engine::Size(713, 4 * 126 + 40));
    EXPECT_EQ(grid->getInnerContainer()->getChildrenCount(), 20u);
    engine::Node* seven = grid->getChildByTag(7);
    ASSERT_NE(seven, nullptr);
    // Relic 7 has row 7 / 5 = 1 and column 7 % 5 = 2, both counted from 0. Its height is 544 + 6 -
    // 252 + 30 = 328.
    EXPECT_EQ(seven->getPosition(), engine::Vec2(358, 544 + 6 - 2 * 126 + 30));
    // Unowned relics are dimmed to 50 and owned ones are drawn in full; the opacity is that of the
    // first child, not of the grid cell.
    EXPECT_EQ(seven->getChildren().front()->getOpacity(), 50);
    EXPECT_EQ(grid->getChildByTag(13)->getChildren().front()->getOpacity(), 255);

    // An unowned relic opens nothing; an owned one and a worn one open their detail above the popup.
    ASSERT_TRUE(tap("world/relicManage/frame/svRelics/relic1"));
    EXPECT_EQ(world->popupSecond, nullptr);
    ASSERT_TRUE(tap("world/relicManage/frame/svRelics/relic0"));
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupSecond->getTag(), 0);
    EXPECT_EQ(textAt("world/relicGot/frame/lblRelicName"), text("relic_0"));
    ASSERT_TRUE(tap("world/relicGot/frame/btnOk"));
    // OK closes the detail only; the popup beneath stays, as the next tap needs it.
    EXPECT_EQ(world->popupSecond, nullptr);
    // Slot 1 holds the second worn relic, 18, because 13 fills slot 0.
    ASSERT_TRUE(tap("world/relicManage/frame/sptSlot1"));
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupSecond->getTag(), 18);
    EXPECT_EQ(textAt("world/relicGot/frame/lblEffect1"), world->getRelicEffect1(18));
}

TEST_F(RelicListTest, SevenEffectLinesOrMoreScroll) {
    // 18 and 19 together have nine kinds.
    own({18, 19});
    equip({18, 19});
    build();
    // The handler is called directly with a null sender, so the popup must open without the relic
    // tab.
    world->onRelicManageClick(nullptr);
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(node("world/relicManage/frame/svEffects"))->isEnabled());
    EXPECT_FALSE(shown("world/relicManage/frame/svEffects/lblEffect11"));
}

TEST_F(RelicListTest, StarsShowTheGradeCentredAndAreNotStackedWhenDrawnAgain) {
    build();
    engine::Node* icon = engine::Node::create();
    icon->setContentSize(engine::Size(92, 92));
    // Collects the stars' horizontal centres in child order, which the checks below take as left
    // to right.
    auto stars = [icon] {
        std::vector<float> xs;
        for (engine::Node* child : icon->getChildren()) {
            if (child->getName() == "star") xs.push_back(child->getPositionX());
        }
        return xs;
    };
    world->addStarToIcon(icon, 0);  // grade 0
    EXPECT_TRUE(stars().empty());
    world->addStarToIcon(icon, 18);  // grade 5
    // Drawing again must replace the first five stars, not add to them; stacking would give ten.
    world->addStarToIcon(icon, 18);
    const std::vector<float> xs = stars();
    ASSERT_EQ(xs.size(), 5u);
    const float w = engine::Sprite::create("sptStar.png")->getContentSize().width;
    // Half of the width left over, plus half a star to reach its centre, cut to a whole number.
    // Stars 16 wide would start at (92 - 80) / 2 + 8 = 14.
    EXPECT_FLOAT_EQ(xs.front(), static_cast<float>(static_cast<int>((92 - 5 * w) / 2 + w / 2)));
    // Only the starting point is cut; after it the stars stand exactly one width apart, so five
    // centres span four widths.
    EXPECT_FLOAT_EQ(xs.back() - xs.front(), 4 * w);
    EXPECT_LE(xs.back() + w / 2, 92.0f);
    for (engine::Node* child : icon->getChildren()) EXPECT_FLOAT_EQ(child->getPositionY(), 2);

    // A damaged table's grade draws no more stars than the highest grade.
    world->relicTable.at(0).at(3) = "100000000";
    // Column 3 is the grade. It now reads as a hundred million, and the drawing must stop at five.
    world->addStarToIcon(icon, 0);
    EXPECT_EQ(stars().size(), 5u);
}

// Each effect kind, worn, moves the number the economy shows for it, and only that one.
TEST_F(RelicListTest, EachEffectKindMovesTheNumberItNames) {
    // An unlocked plant earns life per second, without which that effect would have nothing to
    // multiply.
    store().setBoolForKey(scenekeys::plantUnlocked(0), true);
    build();
    // Relic k has only effect kind k.
    const int values[] = {100, 100, 30, 100, 2, 60};
    // Six made-up relics replace the loaded table, so that each effect can be worn alone.
    world->relicTable.clear();
    for (int kind = 0; kind < 6; ++kind) {
        HelloWorldScene::RelicRow row(16);
        row[0] = "R" + std::to_string(kind);
        row[2] = "relic_sun_feather";
        row[3] = "1";
        row[4] = "5";
        // The one effect cell filled in the row; its kind equals the relic's number, so the effect
        // constants below double as relic numbers.
        row[HelloWorldScene::RELIC_FIRST_EFFECT_COLUMN + kind] = std::to_string(values[kind]);
        world->relicTable.push_back(row);
    }
    // Life is set to zero before the skill is used, so what is there afterwards is the gain alone.
    auto bigTapGain = [this] {
        world->theLife->setNum(BigNum());
        world->onBigTapSkillClick(nullptr);
        return BigNum(*world->theLife);
    };
    auto buff = [this] {
        world->onBuffSkillClick(nullptr);
        return world->buffMultiplier;
    };
    // Takes off whatever is worn before putting on one relic, so that effects never mix; -1 leaves
    // nothing worn.
    auto wearOnly = [this](int relic) {
        for (int other : world->getEquippedRelics()) world->unequipRelic(other);
        if (relic >= 0) world->equipRelic(relic);
    };

    // The starting values are copied while nothing is worn, since the scene's own numbers change
    // with each relic. From here on, tap is this number and hides the fixture's tap().
    const BigNum tap(*world->tapReward), perSecond(*world->lifePerSecond), bigTap = bigTapGain();
    const int autoTap = world->getSkillPersistTime(0);
    std::vector<int> coolDowns;
    for (int skill = 0; skill < 4; ++skill) coolDowns.push_back(world->getSkillCoolTime(skill));
    // Twice zero is still zero, so without any income the doubling check below would prove
    // nothing.
    ASSERT_FALSE(same(perSecond, BigNum()));

    wearOnly(RELIC_EFFECT_TAP);
    EXPECT_TRUE(same(*world->tapReward, doubled(tap)));
    EXPECT_TRUE(same(*world->lifePerSecond, perSecond));
    wearOnly(RELIC_EFFECT_LIFE_PER_SECOND);
    // Each step also checks that the number moved before is back at its starting value, so an
    // effect ends when its relic comes off.
    EXPECT_TRUE(same(*world->tapReward, tap));
    EXPECT_TRUE(same(*world->lifePerSecond, doubled(perSecond)));
    wearOnly(RELIC_EFFECT_AUTO_TAP_TIME);
    EXPECT_TRUE(same(*world->lifePerSecond, perSecond));
    EXPECT_EQ(world->getSkillPersistTime(0), autoTap + 30);
    wearOnly(RELIC_EFFECT_BIG_TAP);
    EXPECT_EQ(world->getSkillPersistTime(0), autoTap);
    EXPECT_TRUE(same(bigTapGain(), doubled(bigTap)));
    wearOnly(RELIC_EFFECT_COOL_DOWN);
    // The cool-down relic takes 60 off each of the four skills.
    for (int skill = 0; skill < 4; ++skill) EXPECT_EQ(world->getSkillCoolTime(skill), coolDowns[skill] - 60) << skill;
    // The buff last: it multiplies the life per tap while it runs.
    wearOnly(-1);
    // The multiplier is read with nothing worn and then with the relic, whose value of 2 is added,
    // not multiplied.
    const int multiplier = buff();
    wearOnly(RELIC_EFFECT_BUFF);
    EXPECT_EQ(buff(), multiplier + 2);
}

}  // namespace
