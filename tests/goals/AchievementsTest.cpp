// Achievements: the goal walk and claims, what a claim pays (gem icons or a tree bonus level), the page's
// texts and cell states, and the play service's unlocks by identifier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BigNum.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// The tests write progress and claims straight into the store under the scene's own keys, so an
// achievement can be put in a chosen state without playing up to it. They then read the result
// back through the scene's getters, the cells of the page and the calls the play service recorded.
class AchievementsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sdk->init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
        returningPlayer();
        buildScene();
    }
    static void setProgress(int code, int value) {
        store().setIntegerForKey(scenekeys::achievementCurrent(code), value);
    }
    // The stored value is the goal that was claimed, not a flag. Claiming code 131 at its goal
    // leaves 777 here, and a value below the goal, such as 4 against 10, does not make the
    // achievement claimed.
    static void setClaimed(int code, int value) {
        store().setIntegerForKey(scenekeys::achievementRewardReceived(code), value);
    }
    // Cells are found by name, "item" plus the list position and not the achievement's code. The
    // tests open the page with onAchievementClick before they ask for a cell.
    Button* cell(int position) const {
        return dynamic_cast<Button*>(world->achievementView->getChildByName("item" + std::to_string(position)));
    }
    // Needs an existing cell with a Text child of that name, because neither lookup is checked
    // before it is used.
    std::string text(int position, const char* name) const {
        return dynamic_cast<Text*>(cell(position)->getChildByName(name))->getString();
    }
    int flyingIcons(int kind) const {
        int count = 0;
        for (engine::Node* child : world->getChildren()) {
            // The comparison counts as 0 or 1. An icon's tag holds its kind, so icons of another
            // kind don't disturb the count.
            count += child->getName() == "flyingIcon" && child->getTag() == kind;
        }
        return count;
    }
    // Keeps the order and the repeats of the recorded calls, so a test can see an unlock that was
    // sent twice.
    std::vector<std::string> unlockedIds() const {
        std::vector<std::string> ids;
        for (const engine::RecordedCall& call : sdk->playService().calls().all()) {
            if (call.name == "unlockAchievement") ids.push_back(call.args.at(0).asString());
        }
        return ids;
    }
};

// The goal depends on the claimed value as well as on the code, so both are stored before the
// getters are asked. An achievement is claimable when progress has reached the goal and the claim
// has not: 25 against goal 10 is claimable with a claim of 4, but not with a claim of 10.
TEST_F(AchievementsTest, TheGoalWalkAndTheClaimState) {
    struct Case {
        int code, progress, claimed;
        int goal;
        bool claimable, isClaimed;
    };
    const Case cases[] = {
        {11, 3, 0, 10, false, false},        // counting
        {11, 10, 0, 10, true, false},        // reached
        {11, 10, 10, 10, false, true},       // claimed
        {11, 25, 10, 10, false, true},       // counting on after the claim stays claimed
        {11, 25, 4, 10, true, false},        // a claim below the goal does not count
        {93, 10000000, 0, 10000000, true, false},
        {132, 999, 0, 1000, false, false},
        {5, 50, 7, 7, false, true},          // not in the table: the walk gives the claimed value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.progress << " claimed " << c.claimed);
        setProgress(c.code, c.progress);
        setClaimed(c.code, c.claimed);
        EXPECT_EQ(world->getAchievementMax(c.code), c.goal);
        EXPECT_EQ(world->isAchievementClaimable(c.code), c.claimable);
        EXPECT_EQ(world->isAchievementClaimed(c.code), c.isClaimed);
    }
    // The static forms take the claimed value as an argument instead of reading the store. For a
    // code outside the table with nothing claimed the goal is -1, while the reward still falls
    // back to 100.
    EXPECT_EQ(HelloWorldScene::getAchievementMax(5, 0), -1);
    EXPECT_EQ(HelloWorldScene::getAchievementReward(5, 0), 100);
    // Code 130 is one of the tree's achievements, and -1 comes back in place of a gem amount.
    EXPECT_EQ(HelloWorldScene::getAchievementReward(130, 500), -1);
}

// The number of icons is the reward divided by what one icon pays: 1000 gems fly as 10 icons of
// 100, and 500 gems as 50 icons of 10. Gems are credited as icons land, so the balance is compared
// after the flight and not at the click.
TEST_F(AchievementsTest, AClaimFliesTheRewardInIconsOfItsSizeAndPaysItOnce) {
    struct Case {
        int position, reward;
        int kind, icons;
    };
    const Case cases[] = {
        {16, 1000, HelloWorldScene::ICON_GEM_100, 10},  // 30 days
        {19, 500, HelloWorldScene::ICON_GEM_10, 50},    // the last plant
        {0, 100, HelloWorldScene::ICON_GEM_10, 10},     // the first rare animal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const int code = HelloWorldScene::getAchievementIndex(c.position);
        // With a claimed value of 0 the walk gives the first goal, and storing that as progress
        // puts the achievement exactly at its goal.
        setProgress(code, HelloWorldScene::getAchievementMax(code, 0));
        world->onAchievementClick();
        const int gems = manager()->getGem();
        ASSERT_TRUE(cell(c.position)->isEnabled());
        world->onAchievementItemClick(cell(c.position));
        EXPECT_EQ(flyingIcons(c.kind), c.icons);
        // The claim is recorded at the click, while the icons are still in the air. The cell is
        // switched off in the same step.
        EXPECT_TRUE(world->isAchievementClaimed(code));
        EXPECT_FALSE(cell(c.position)->isEnabled());
        // Calling the handler directly goes past the disabled button, so the refusal of a second
        // claim has to come from the handler itself.
        world->onAchievementItemClick(cell(c.position));  // a second claim
        EXPECT_EQ(flyingIcons(c.kind), c.icons);
        // The wait grows with the number of icons, 0.03 s for each plus 1.3 s for the last flight:
        // 1.6 s for 10 icons and 2.8 s for 50. A shorter wait would read the balance before the
        // last icons had paid.
        stepSeconds(c.icons * 0.03f + 1.3f);
        EXPECT_EQ(manager()->getGem(), gems + c.reward);
    }
}

// Code 131 sits at position 24 and has its goal at 777. Its claim pays a bonus level, so the test
// also proves that no gems come with it, neither as icons nor later in the balance.
TEST_F(AchievementsTest, ATreeAchievementRaisesTheTreeBonusAndDoublesTheLifePerTap) {
    setProgress(131, 777);
    // Brings the life per tap up to date before it is copied, so that the doubled value is built
    // from the amount in force just before the claim.
    world->updateTapReward();
    BigNum doubled;
    doubled.addNum(*world->tapReward);
    doubled.addNum(*world->tapReward);
    const int bonus = world->getMainTreeBonusLevel();
    const int gems = manager()->getGem();
    world->onAchievementClick();
    ASSERT_TRUE(cell(24)->isEnabled());
    world->onAchievementItemClick(cell(24));
    EXPECT_EQ(world->getMainTreeBonusLevel(), bonus + 1);
    EXPECT_EQ(world->tapReward->IsBiggerThanThis(doubled), 0);
    EXPECT_EQ(flyingIcons(HelloWorldScene::ICON_GEM_1) + flyingIcons(HelloWorldScene::ICON_GEM_10) +
                  flyingIcons(HelloWorldScene::ICON_GEM_100),
              0);
    stepSeconds(2);
    EXPECT_EQ(manager()->getGem(), gems);
    EXPECT_EQ(store().getIntegerForKey(scenekeys::achievementRewardReceived(131), 0), 777);
}

// The progress is stored before the page opens and covers the different looks: counting,
// claimable, claimed and untouched. Positions differ from codes, so the expectations below go by
// position while the store is written by code.
TEST_F(AchievementsTest, TheCellsShowNameProgressRewardAndState) {
    setProgress(92, 999);           // position 11: 999 of 1,000,000
    setProgress(11, 3);             // position 1: 3 of 10
    setProgress(110, 7);            // position 17: plant 7 of goal 6 reached
    setProgress(111, 7);            // position 18: not yet
    setProgress(122, 30);           // position 22: claimable
    setProgress(101, 9);            // position 14: claimed
    setClaimed(101, 7);
    world->onAchievementClick();
    EXPECT_EQ(world->visibleTab, HelloWorldScene::TAB_ACHIEVEMENT);

    // Builds the expected name by putting the value in place of the text's two-character
    // placeholder, %d if the text has one and %s otherwise. The text must hold one of them, since
    // replacing at a position that was not found throws.
    auto name = [](const char* key, const std::string& value) {
        std::string text = manager()->getText(key);
        const size_t at = text.find(text.find("%d") != std::string::npos ? "%d" : "%s");
        return text.replace(at, 2, value);
    };
    EXPECT_EQ(text(9, "lblDescription"), name("achievement name 8", "1"));
    EXPECT_EQ(text(12, "lblDescription"), name("achievement name 8", "1000"));
    EXPECT_EQ(text(14, "lblDescription"), name("achievement name 9", "7"));
    // The plant named is one above the stored goal: goal 6 at position 17 reads as plant7.
    EXPECT_EQ(text(17, "lblDescription"), name("achievement name 10", manager()->getText("plant7")));
    EXPECT_EQ(text(19, "lblDescription"), name("achievement name 10", manager()->getText("plant14")));
    EXPECT_EQ(text(8, "lblDescription"), manager()->getText("achievement name 7"));

    // Large numbers are shortened and small ones are not, so 999 of 1,000,000 reads 999/1.000m.
    EXPECT_EQ(text(11, "lblDescription_0"), "999/1.000m");
    EXPECT_EQ(text(1, "lblDescription_0"), "3/10");
    // Plant achievements show a single step instead of the raw numbers. Progress 7 is past goal 6
    // at position 17 and gives 1/1, while the same 7 falls short at position 18 and gives 0/1.
    EXPECT_EQ(text(17, "lblDescription_0"), "1/1");
    EXPECT_EQ(text(18, "lblDescription_0"), "0/1");
    EXPECT_EQ(text(25, "lblDescription_0"), "0/1.000k");

    struct State {
        int position;
        bool enabled, dot, priceShown;
        std::string price;
    };
    // In order: claimable, counting, claimed, untouched, and a tree achievement. The claimed cell
    // and the tree cell show no price, the first because it is paid and the second because it pays
    // no gems. An empty price skips the comparison of the label's text.
    for (const State& s : {State{22, true, true, true, "1000"}, State{1, false, false, true, "100"},
                           State{14, false, false, false, ""}, State{12, false, false, true, "100"},
                           State{23, false, false, false, ""}}) {
        SCOPED_TRACE(s.position);
        Button* c = cell(s.position);
        EXPECT_EQ(c->isEnabled(), s.enabled);
        EXPECT_EQ(c->getChildByName("redBean")->isVisible(), s.dot);
        EXPECT_EQ(c->getChildByName("lblPrice")->isVisible(), s.priceShown);
        EXPECT_EQ(c->getChildByName("sptIcon")->isVisible(), s.priceShown);
        if (!s.price.empty()) {
            EXPECT_EQ(text(s.position, "lblPrice"), s.price);
        }
    }
    // The claimed look.
    Button* claimed = cell(14);
    auto* received = dynamic_cast<Text*>(claimed->getChildByName("lblButtonText"));
    EXPECT_TRUE(received->isVisible());
    EXPECT_EQ(received->getString(), manager()->getText("received"));
    EXPECT_EQ(received->getTextColor(), engine::Color4B(74, 66, 51, 255));
    // A claimed cell is disabled, so its look comes from the picture set for the disabled state.
    EXPECT_EQ(claimed->getDisabledFile(), "btnSelected.png");
    EXPECT_EQ(claimed->getContentSize(), engine::Size(160, 32));
    // A gem cell hides its button text; a tree cell keeps its own.
    EXPECT_FALSE(cell(1)->getChildByName("lblButtonText")->isVisible());
    EXPECT_TRUE(cell(23)->getChildByName("lblButtonText")->isVisible());
    EXPECT_EQ(text(23, "lblButtonText"), "+200%");
    // Two rewards are waiting here, codes 122 and 110, while 101 is already claimed and the others
    // are short of their goals. Storing the goals 30 and 6 as claimed settles both, and the mark
    // has to go out.
    EXPECT_TRUE(world->isAchievementRedBeanEnabled());
    setClaimed(122, 30);
    setClaimed(110, 6);
    EXPECT_FALSE(world->isAchievementRedBeanEnabled());
}

// The play time is stored in seconds and shown as hours, minutes and seconds: 3725 is 3600 + 2 ×
// 60 + 5, hence 01:02:05. The tap total has no counter of its own here and comes from the progress
// of code 90.
TEST_F(AchievementsTest, TheStatisticsReadTheirCounts) {
    store().setIntegerForKey(scenekeys::kTotalPlayTime, 3725);
    store().setIntegerForKey("KEY_TOTAL_RELIC_GET", 12);
    store().setIntegerForKey("KEY_TOTAL_ANIMAL_CREATE", 7);
    store().setIntegerForKey("KEY_TOTAL_RARE_ANIMAL_CREATE", 2);
    setProgress(90, 4321);
    store().setIntegerForKey("KEY_BEST_HUNTER_LEVEL", 9);
    store().setIntegerForKey(scenekeys::kTotalSkillUse, 5);
    world->onAchievementClick();
    const std::pair<const char*, std::string> lines[] = {
        {"lblPlayTime", manager()->getText("play time") + ": 01:02:05"},
        {"lblRelicPoint", manager()->getText("relic earn count") + ": 12"},
        {"lblAnimalCreate", manager()->getText("animal create count") + ": 7"},
        {"lblRareAnimalCreate", manager()->getText("rare animal create count") + ": 2"},
        {"lblTotalTap", manager()->getText("total tap count") + ": 4321"},
        {"lblBestHunterLevel", manager()->getText("hunter best level") + ": 9"},
        {"lblSkillUse", manager()->getText("skill use count") + ": 5"},
    };
    for (const auto& [label, expected] : lines) {
        EXPECT_EQ(dynamic_cast<Text*>(world->achievementItem->getChildByName(label))->getString(), expected) << label;
    }
}

// An unlock is sent whenever progress is written at or past the goal, with no memory of earlier
// ones. Code 101 with goal 7 therefore sends nothing at 6, once at 7 and again at 8.
TEST_F(AchievementsTest, ThePlayServiceHearsEachUnlockByItsIdentifierOnceTheGoalIsReached) {
    // Drops the calls recorded during the set-up, so that the list compared below holds nothing
    // but this test's unlocks.
    sdk->playService().clearCalls();
    setProgress(101, 5);
    world->advanceAchievement(101, 1);  // 6 of 7
    world->advanceAchievement(100, 3);  // 3 of 3
    world->advanceAchievement(101, 1);  // 7 of 7
    world->advanceAchievement(101, 1);  // and again past the goal
    // Progress 7 stays below the goal of code 111, so the value is stored without an unlock. For
    // code 112 progress 13 is enough.
    world->setAchievementCurrent(111, 7);
    world->setAchievementCurrent(112, 13);
    EXPECT_EQ(unlockedIds(), (std::vector<std::string>{"achievement_100", "achievement_101", "achievement_101",
                                                       "achievement_112"}));
    EXPECT_EQ(world->getAchievementCurrent(111), 7);

    // Upgrading the tree counts its three achievements; the identifiers are settings.
    engine::Settings::shared().set("achievement_id_130", "tree-500");
    setProgress(130, 499);
    sdk->playService().clearCalls();
    // One upgrade takes code 130 from 499 to 500, its goal. Codes 131 and 132 count too but are
    // still far from 777 and 1000, so a single unlock goes out.
    world->upgradeTapReward(1);
    EXPECT_EQ(unlockedIds(), std::vector<std::string>{"tree-500"});
    EXPECT_TRUE(sdk->playService().isAchievementUnlocked("tree-500"));
}

// While signed out, a click signs in and does no more; it takes a second click to show the
// achievements. The record is cleared after signOut so that the sign-out is not among the two
// calls compared.
TEST_F(AchievementsTest, TheCornerButtonSignsInFirstThenShowsThePlayServicesAchievements) {
    sdk->playService().signOut();
    sdk->playService().clearCalls();
    world->onAchievementServiceClick(nullptr);
    EXPECT_TRUE(sdk->playService().isSignedIn());
    world->onAchievementServiceClick(nullptr);
    const auto& calls = sdk->playService().calls().all();
    // Stops the test when the count is wrong, because the next lines index into the list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "signIn");
    EXPECT_EQ(calls[1].name, "showAchievements");
}

}  // namespace
