// What the quest panel and the achievement page write at run time fits their boxes in every language: the
// quest rows beside their claim buttons, every card's name in its text area, the strips' texts, the statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TextBoxes.h"

namespace {

using engine::Rect;
using engine::ui::Text;

using testsupport::inside;
using testsupport::worldBox;
constexpr float kSlack = testsupport::kTextSlack;
const int kLanguages[] = {GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE, 0};

// The height of a text area's wrapped lines.
float linesHeight(Text* text) {
    // Measured at the area's current width, so the text wraps as it does on screen. The result may
    // be larger than the area's own height, which is what the card test looks for.
    return testsupport::naturalSize(text->getVirtualRenderer(), text->getContentSize().width).height;
}

class GoalTextsFitTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        // Whole days since the epoch, from seconds divided by 86400. It is stored before the scene
        // is built so that the scene finds it at launch.
        store().setIntegerForKey(scenekeys::kLastPlayDay, static_cast<int>(kStartTime / 86400));
        buildScene();
    }
    void TearDown() override {
        // The language is static state of GameManager and would carry over into the next test, so
        // it is put back to 0 here.
        GameManager::setLanguageType(0);
        GameTest::TearDown();
    }
    Text* text(engine::Node* parent, const std::string& path) const {
        return engine::ui::findByPath<Text>(parent, path);
    }
};

TEST_F(GoalTextsFitTest, QuestRowsLeaveRoomForTheirButtons) {
    world->tapQuestCount = 1000;
    for (int quest = 0; quest < HelloWorldScene::DAILY_QUEST_COUNT; ++quest) {
        // Every quest stands at its goal. Even-numbered ones are also marked as claimed and odd
        // ones are not, so both states of the button get measured.
        world->setQuestProgress(quest, world->getQuestMaxCount(quest));
        world->setQuestRewardReceived(quest, quest % 2 == 0);
    }
    world->onDailyQuestClick(nullptr);
    for (int language : kLanguages) {
        GameManager::setLanguageType(language);
        // The popup stays open while the language changes, so its rows must be written again
        // before they are measured.
        world->updateQuest(0);
        for (int quest = 0; quest < HelloWorldScene::DAILY_QUEST_COUNT; ++quest) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", quest " << quest);
            Text* row = text(world->dailyQuestPopup, "scrollView/lblQuest_" + std::to_string(quest));
            engine::Node* get = row->getChildByName("btnGet");
            // The row's right edge may pass the button's left edge by no more than the slack.
            EXPECT_LE(worldBox(row).getMaxX(), worldBox(get).getMinX() + kSlack) << row->getString();
            for (const char* name : {"lblGet", "lblCount"}) {
                Text* part = text(get, name);
                // Only a label that is showing has to fit, as the hidden one may hold any text.
                if (part->isVisible()) {
                    EXPECT_TRUE(inside(worldBox(part), worldBox(get))) << part->getString();
                }
            }
        }
    }
}

TEST_F(GoalTextsFitTest, EveryCardsTextsStayOnTheCard) {
    // Half the cards claimed, the others at large counts.
    for (int position = 0; position < 26; ++position) {
        // Cards are named by their position on the page but stored under an achievement code, so
        // each position is translated before the store is written.
        const int code = HelloWorldScene::getAchievementIndex(position);
        store().setIntegerForKey(scenekeys::achievementCurrent(code), 12345678);
        if (position % 2) {
            // Odd positions get a received value equal to the first maximum, which makes them the
            // claimed half. Even positions keep no received value.
            store().setIntegerForKey(scenekeys::achievementRewardReceived(code), world->getAchievementMax(code, 0));
        }
    }
    for (const char* key : {"KEY_TOTAL_RELIC_GET", "KEY_TOTAL_ANIMAL_CREATE", "KEY_TOTAL_RARE_ANIMAL_CREATE",
                            "KEY_BEST_HUNTER_LEVEL", "KEY_TOTAL_SKILL_USE"}) {
        store().setIntegerForKey(key, 99999);
    }
    // Three days in seconds, 259200, to give the play time a long text.
    store().setIntegerForKey(scenekeys::kTotalPlayTime, 3 * 86400);
    world->onAchievementClick();
    for (int language : kLanguages) {
        GameManager::setLanguageType(language);
        // Rewrites the cards and the statistics in the language just set. Without it each pass
        // would measure the first language's texts again.
        world->updateAchievementItems();
        for (int position = 0; position < 26; ++position) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", card " << position);
            engine::Node* cell = world->achievementView->getChildByName("item" + std::to_string(position));
            Text* name = text(cell, "lblDescription");
            // The name wraps inside a fixed area, so its height is compared. The other texts are
            // checked by their whole boxes against the card's background.
            EXPECT_LE(linesHeight(name), name->getContentSize().height + kSlack) << name->getString();
            const Rect card = worldBox(cell->getChildByName("bg"));
            for (const char* part : {"lblDescription_0", "lblPrice", "lblButtonText"}) {
                Text* t = text(cell, part);
                if (t->isVisible()) {
                    EXPECT_TRUE(inside(worldBox(t), card)) << part << ": " << t->getString();
                }
            }
        }
        // The statistics: each line ends before the next one on its row begins, and on the page.
        const char* const rows[][3] = {{"lblPlayTime", "lblRelicPoint", "lblAnimalCreate"},
                                       {"lblRareAnimalCreate", "lblTotalTap", "lblBestHunterLevel"}};
        for (const auto& row : rows) {
            for (int i = 0; i < 3; ++i) {
                const Rect box = worldBox(text(world->achievementItem, row[i]));
                // The first two labels of a row are limited by the left edge of their right-hand
                // neighbour, and the last one by the right edge of the page. No slack is granted
                // here.
                const float limit = i < 2 ? worldBox(text(world->achievementItem, row[i + 1])).getMinX()
                                          : worldBox(world->achievementItem).getMaxX();
                EXPECT_LE(box.getMaxX(), limit) << "language " << language << ": " << row[i];
            }
        }
    }
}

}  // namespace
