/*
 * Checks the relic draw, from the weighted pick up to the popups, payment and reports around it. A
 * draw has two stages: the tap takes the price and hides both buttons at once, and after a delay
 * the relic is picked, marked as owned and shown in a second popup. Several tests therefore look
 * at the state on both sides of that delay. Owned flags and relic points live in the store, and
 * the roll comes from a replaceable random source, which lets a test fix the outcome.
 */
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "foundation/NativeInterface.h"
#include "foundation/TextToInt.h"
#include "foundation/UniformRandom.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/ui/Button.h"
#include "scene/SceneKeys.h"
#include "tests/animals/RelicScreenTestSupport.h"

namespace {

// Bounds the owned flags the tests write to relics 0 to 19, whatever the size of the table loaded
// at that moment.
constexpr int kShippedRelics = 20;

class RelicDrawTest : public relictest::RelicScreenTest {
protected:
    void TearDown() override {
        // The random source is global, so a fixed roll left in place would decide draws in later
        // tests. An empty function puts the default back.
        setUniformRandomSource({});
        RelicScreenTest::TearDown();
    }
    // Sets flags and clears none, so the relics in left end up unowned only if nothing had marked
    // them before.
    static void ownAllBut(std::set<int> left) {
        for (int relic = 0; relic < kShippedRelics; ++relic) {
            if (!left.count(relic)) own({relic});
        }
    }
    // A table of relics with these weights in percent, none owned.
    void useWeights(const std::vector<std::string>& weights) {
        world->relicTable.clear();
        for (size_t i = 0; i < weights.size(); ++i) {
            // The effects fill the cells from 5 on and stay blank here, as a pick needs only the
            // weight and the owned flag.
            HelloWorldScene::RelicRow row(16);
            row[0] = "R" + std::to_string(i);
            row[2] = "relic_sun_feather";
            row[4] = weights[i];
            world->relicTable.push_back(row);
        }
    }
    // Covers the table loaded at the time of the call, so a table from useWeights has to be in
    // place first.
    void disownAll() {
        for (int relic = 0; relic < world->getRelicCount(); ++relic) {
            store().setBoolForKey(relickeys::haveIt(relic), false);
        }
    }
    bool buttonsShown() const {
        return shown("world/relicGet/frame/btnGem") && shown("world/relicGet/frame/btnRelic");
    }
    // The draw popup opened from the relic tab, then one of its buttons tapped.
    void openDraw() {
        // The relic tab must be open already, because the button sits in it. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(tap("world/mainLayout/itemRelic/btnUpgrade"));
        step(30);
        ASSERT_NE(world->popupFirst, nullptr);
        ASSERT_EQ(world->popupFirst->getName(), "relicGet");
    }
    void pay(const char* button) { ASSERT_TRUE(tap(std::string("world/relicGet/frame/") + button)); }
    void drawWith(const char* button) {
        openDraw();
        pay(button);
        // Long enough for the delay, which ends between 1.2 and 1.4 seconds after the payment.
        stepSeconds(1.5f);
    }
};

TEST_F(RelicDrawTest, ASeededRunOfDrawsFollowsTheTableWeights) {
    build();
    useWeights({"40", "30", "20", "10"});
    // The default source takes its rolls from rand, so a fixed seed makes the whole run repeatable
    // with the same C library.
    std::srand(20260101);
    constexpr int kDraws = 20000;
    int counts[4] = {};
    for (int i = 0; i < kDraws; ++i) {
        // A pick marks its relic as owned, and an owned relic changes later results, so the flags
        // are cleared each time to keep the draws independent.
        disownAll();
        const int relic = world->gochaRelic();
        // Has to stop the test, since a result of -1 would index before the array.
        ASSERT_GE(relic, 0);
        ++counts[relic];
    }
    // rand % 1000 meets the running totals 400, 700, 900, 1000 with "at least": relic 0 also takes roll 0.
    const double expected[] = {0.401, 0.300, 0.200, 0.099};
    // The 1000 possible rolls split into 0 to 400, 401 to 700, 701 to 900 and 901 to 999, which
    // are 401, 300, 200 and 99 rolls.
    for (int relic = 0; relic < 4; ++relic) {
        // Within 1.5 points: more than four standard deviations of a share of 20000 draws.
        EXPECT_NEAR(static_cast<double>(counts[relic]) / kDraws, expected[relic], 0.015) << relic;
    }
}

// The pick walks the running totals 0, 100, 200 and 300 and takes the first that is at least the
// roll. Roll 150 lands on relic 2; if that one is owned, the walk does not go on to relic 3 but
// falls back on the lowest unowned index.
TEST_F(RelicDrawTest, TheRollTakesTheFirstRelicItsTotalReachesOrTheLowestUnowned) {
    build();
    useWeights({"0", "10", "10.09", "10"});  // tenths: 0, 100, 100, 100 (the second decimal is dropped)
    struct Case {
        int roll;
        std::set<int> owned;
        int drawn;
    };
    const Case cases[] = {
        {0, {}, 0},            // a weight of 0 still holds roll 0
        {1, {}, 1},
        {200, {}, 2},          // the total reaching the roll exactly
        {300, {}, 3},
        {301, {}, 0},          // past the weights: the lowest unowned
        {999, {0, 1}, 2},
        {150, {2}, 0},         // an owned relic gives the lowest unowned, not a new roll
        {150, {0, 2}, 1},
        {999, {0, 1, 2, 3}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        disownAll();
        for (int relic : c.owned) own({relic});
        setUniformRandomSource([roll = c.roll] { return roll; });
        EXPECT_EQ(world->gochaRelic(), c.drawn);
        if (c.drawn >= 0) {
            EXPECT_TRUE(world->isRelicUnlocked(c.drawn));
        }
        // The pick itself does the marking: one flag more than before, or no change when
        // everything was owned.
        EXPECT_EQ(world->getOwnedRelicCount(), static_cast<int>(c.owned.size()) + (c.drawn >= 0 ? 1 : 0));
    }
}

// The number of owned relics is the index into the price list, whichever relics they are. Relics 4
// and 9 make two, which gives entry 2, and five relics stay on that last entry.
TEST_F(RelicDrawTest, TheRelicPointPriceFollowsTheNumberOwnedAndStaysOnTheLastEntry) {
    build();
    world->csvRelicPointPrice = {"10", "20", "30"};
    const std::pair<std::set<int>, int> cases[] = {{{}, 10}, {{4}, 20}, {{4, 9}, 30}, {{0, 1, 2, 3, 4}, 30}};
    for (const auto& [owned, price] : cases) {
        // Writes false as well as true, so that flags from the case before do not carry over.
        for (int relic = 0; relic < kShippedRelics; ++relic) store().setBoolForKey(relickeys::haveIt(relic), owned.count(relic) > 0);
        EXPECT_EQ(world->getRelicPrice(), price) << owned.size();
    }
    // Without a price list no relic-point draw is ever affordable.
    world->csvRelicPointPrice.clear();
    EXPECT_EQ(world->getRelicPrice(), INT_MAX);
}

TEST_F(RelicDrawTest, AGemDrawPaysHidesTheButtonsAndShowsANewRelicAfterItsDelay) {
    setGems(300);
    build();
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    openRelicTab();
    openDraw();
    EXPECT_EQ(textAt("world/relicGet/frame/lblTitle"), text("discover relic"));
    EXPECT_EQ(textAt("world/relicGet/frame/lblDescription"), text("get relic description"));
    EXPECT_EQ(textAt("world/relicGet/frame/btnGem/lblPrice"), "250");
    EXPECT_EQ(textAt("world/relicGet/frame/btnRelic/lblPrice"), std::to_string(world->getRelicPrice()));

    const int created = sounds(SOUND_CREATE_RELIC);
    pay("btnGem");
    EXPECT_EQ(gems(), 50);
    EXPECT_EQ(textAt("world/mainLayout/pnlStatus/lblGem"), "50");
    EXPECT_FALSE(shown("world/relicGet/frame/btnGem"));
    EXPECT_FALSE(shown("world/relicGet/frame/btnRelic"));
    EXPECT_EQ(sounds(SOUND_CREATE_RELIC), created + 1);

    stepSeconds(1.2f);
    EXPECT_EQ(world->getOwnedRelicCount(), 0);  // the relic is chosen when the delay ends
    stepSeconds(0.2f);
    ASSERT_EQ(world->getOwnedRelicCount(), 1);
    EXPECT_EQ(world->popupFirst, nullptr);
    ASSERT_NE(world->popupSecond, nullptr);
    EXPECT_EQ(world->popupSecond->getName(), "relicGot");
    // The roll is not fixed in this test, so the popup's tag tells which relic was drawn, and the
    // checks below compare against it.
    const int relic = world->popupSecond->getTag();
    EXPECT_TRUE(world->isRelicUnlocked(relic));
    EXPECT_EQ(textAt("world/relicGot/frame/lblTitle"), text("relic got"));
    EXPECT_EQ(textAt("world/relicGot/frame/lblRelicName"), text("relic_" + std::to_string(relic)));
    EXPECT_EQ(world->visibleTab, HelloWorldScene::TAB_RELIC);
    // The first row carries the drawn relic too, so the list behind the popup already reflects the
    // pick.
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(node(row(0) + "/btnUpgrade"))->getTag(), relic);

    // The first relic is reported.
    ASSERT_EQ(java.calls().count("trackEvent"), 1u);
    // back() is the last call of any kind, so the report also has to be the final call made to the
    // Java side.
    const engine::JavaArgs& args = java.calls().all().back().args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0].asString(), "legacy");
    EXPECT_EQ(args[1].asString(), "get");
    EXPECT_EQ(args[2].asString(), "1");
    EXPECT_EQ(args[4].asString(), "create");
    EXPECT_EQ(args[5].asInt(), 1);
}

// The balance and the total of points gained are separate keys. A draw lowers the first and must
// leave the second at 40.
TEST_F(RelicDrawTest, ARelicPointDrawSpendsThePriceWithoutCountingItAsAGain) {
    store().setIntegerForKey(relickeys::kRelicPoint, 12);
    store().setIntegerForKey(relickeys::kTotalRelicGet, 40);
    own({3});
    build();
    openRelicTab();
    const int price = world->getRelicPrice();  // the second entry: one relic owned
    ASSERT_EQ(price, textToInt(world->csvRelicPointPrice.at(1)));
    drawWith("btnRelic");
    EXPECT_EQ(world->getRelicPoint(), 12 - price);
    EXPECT_EQ(store().getIntegerForKey(relickeys::kTotalRelicGet, 0), 40);
    EXPECT_EQ(world->getOwnedRelicCount(), 2);
}

// Both balances are one short of the price, 249 of 250 gems and 4 of 5 points, so an off-by-one in
// either comparison would let a draw through.
TEST_F(RelicDrawTest, RefusalsChargeNothingAndOnlyThePriceRefusalsSound) {
    setGems(249);
    store().setIntegerForKey(relickeys::kRelicPoint, 4);  // the first price is 5
    build();
    openRelicTab();
    openDraw();
    engine::Node* popup = world->popupFirst;
    const int negative = sounds(SOUND_POPUP_NEGA);
    pay("btnGem");
    EXPECT_EQ(toasts("not enough gem"), 1);
    pay("btnRelic");
    EXPECT_EQ(toasts("not enough relic point"), 1);
    EXPECT_EQ(sounds(SOUND_POPUP_NEGA), negative + 2);
    EXPECT_EQ(gems(), 249);
    EXPECT_EQ(world->getRelicPoint(), 4);
    EXPECT_EQ(world->popupFirst, popup);
    EXPECT_TRUE(buttonsShown());
    // Waiting past the delay shows that no refused tap started a draw that lands later.
    stepSeconds(2);
    EXPECT_EQ(world->getOwnedRelicCount(), 0);

    // With every relic owned nothing is for sale, whatever the player holds, and nothing sounds.
    ownAllBut({});
    setGems(5000);
    pay("btnGem");
    // Relic points are still one short here, yet the message is that no relic is left: the check
    // for unowned relics has to come before the price check.
    pay("btnRelic");
    EXPECT_EQ(toasts("no relic to pick anymore"), 2);
    EXPECT_EQ(sounds(SOUND_POPUP_NEGA), negative + 2);
    EXPECT_EQ(gems(), 5000);
    EXPECT_EQ(world->getRelicPoint(), 4);
}

// The mark for a running draw must outlive the popup, because closing and reopening it may not
// bring the buttons back while a paid draw is pending.
TEST_F(RelicDrawTest, ASecondDrawIsRefusedWhileOneIsInFlightEvenFromAReopenedPopup) {
    setGems(1000);
    build();
    openRelicTab();
    openDraw();
    pay("btnGem");
    ASSERT_TRUE(tap("world/relicGet/frame/btnCloseBig"));
    openDraw();
    EXPECT_FALSE(shown("world/relicGet/frame/btnGem"));
    EXPECT_FALSE(shown("world/relicGet/frame/btnRelic"));
    // The handlers are called directly, past the hidden buttons, so they have to refuse by
    // themselves. A second gem payment would show as 500.
    world->onGochaWithGemClick();
    world->onGochaWithRelicClick();
    EXPECT_EQ(gems(), 750);
    stepSeconds(1.5f);
    EXPECT_EQ(world->getOwnedRelicCount(), 1);
    EXPECT_EQ(gems(), 750);

    // Once it has landed a draw can be paid again.
    ASSERT_TRUE(tap("world/relicGot/frame/btnOk"));
    openDraw();
    EXPECT_TRUE(buttonsShown());
}

// The price is taken before the pick, so a pick that ends with -1 has to give it back in the
// currency that paid.
TEST_F(RelicDrawTest, APickThatFindsNoRelicLeftRefundsThePrice) {
    setGems(1000);
    store().setIntegerForKey(relickeys::kRelicPoint, 1000);
    store().setIntegerForKey(relickeys::kTotalRelicGet, 1000);
    ownAllBut({19});
    build();
    openRelicTab();
    for (const char* button : {"btnGem", "btnRelic"}) {
        SCOPED_TRACE(button);
        store().setBoolForKey(relickeys::haveIt(19), false);
        openDraw();
        pay(button);
        // Proves that a payment happened. Without this the balance checks after the delay would
        // also pass for a draw that was refused at once.
        EXPECT_TRUE(gems() < 1000 || world->getRelicPoint() < 1000);
        own({19});  // the last relic came by another way while the draw ran
        stepSeconds(1.5f);
        EXPECT_EQ(gems(), 1000);
        EXPECT_EQ(world->getRelicPoint(), 1000);
        // The refund restores the balance but does not count as newly gained points.
        EXPECT_EQ(store().getIntegerForKey(relickeys::kTotalRelicGet, 0), 1000);
        EXPECT_EQ(world->popupSecond, nullptr);
        // The -1 of a failed pick must not be used as a relic number when the owned flag is
        // written.
        EXPECT_FALSE(store().getBoolForKey(relickeys::haveIt(-1), false));
        EXPECT_GE(toasts("no relic to pick anymore"), 1);
    }
}

TEST_F(RelicDrawTest, GradesFourAndFiveCountTheirAchievementsAndTheTenthRelicIsReported) {
    sdk->init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
    setGems(5000);
    // Left to draw: 15 (grade 4), 18 (grade 5), 0 (grade 0); the fallback takes the lowest.
    ownAllBut({0, 15, 18});
    build();
    engine::RecordingJavaSide java(NativeInterface::kActivityClassPath);
    // A roll that meets an owned relic ends in the same fallback, so the order 0, 15, 18 is fixed
    // either way.
    setUniformRandomSource([] { return 999; });  // past the weights: always the lowest unowned
    openRelicTab();
    // Two views of one achievement: its stored counter here, and below it the unlock known to the
    // play service. Codes 40 and 50 go with grades 4 and 5.
    auto achievement = [](int code) { return store().getIntegerForKey(scenekeys::achievementCurrent(code), 0); };
    auto unlocked = [this](int code) {
        return sdk->playService().isAchievementUnlocked(HelloWorldScene::playServiceAchievementId(code));
    };

    drawWith("btnGem");  // relic 0, the 18th owned
    EXPECT_EQ(achievement(40) + achievement(50), 0);
    EXPECT_EQ(java.calls().count("trackEvent"), 0u);
    ASSERT_TRUE(tap("world/relicGot/frame/btnOk"));

    drawWith("btnGem");  // relic 15, grade 4
    EXPECT_EQ(achievement(40), 1);
    EXPECT_TRUE(unlocked(40));
    EXPECT_EQ(achievement(50), 0);
    EXPECT_FALSE(unlocked(50));
    ASSERT_TRUE(tap("world/relicGot/frame/btnOk"));

    drawWith("btnGem");  // relic 18, grade 5, the 20th owned
    EXPECT_EQ(achievement(50), 1);
    EXPECT_TRUE(unlocked(50));
    // Still one report after three draws, so the 18th and 19th relic sent none. The third argument
    // holds the number of relics owned.
    ASSERT_EQ(java.calls().count("trackEvent"), 1u);
    EXPECT_EQ(java.calls().all().back().args[2].asString(), "20");
    EXPECT_EQ(gems(), 5000 - 3 * 250);
}

}  // namespace
