/*
 * Shows the daily quests and pays their rewards. The same click handler opens and closes the
 * panel, and dailyQuestPopup is both the panel and the sign that it is open. updateQuest repaints
 * the button and, while the panel is open, its rows from the stored state. A claim marks the
 * reward as received and sends off icons that pay as they land.
 */
#include <string>

#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "goals/DailyQuestIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {

constexpr const char* kPanelFile = "Quest.csb";
const engine::Color3B kDimmed(200, 200, 200);

// Quest 3 gives "scrollView/lblQuest_3", the row's path from the panel's root.
std::string rowPath(int quest) { return "scrollView/lblQuest_" + std::to_string(quest); }

}  // namespace

void HelloWorldScene::updateQuest(float /*dt*/) {
    // Comes first so that the dot, the button and the rows below show the new day and not
    // yesterday's progress.
    resetDailyQuestsOnNewDay();
    const bool waiting = isQuestRewardWaiting();
    if (dailyQuestButton) showRedBean(dailyQuestButton, waiting);
    if (dailyQuestPopup) {
        if (dailyQuestButton) dailyQuestButton->loadTextureNormal("daily_quest_on.png");
        for (int quest = 0; quest < DAILY_QUEST_COUNT; ++quest) updateQuestRow(quest, isQuestComplete(quest));
    } else if (dailyQuestButton) {
        dailyQuestButton->loadTextureNormal(waiting ? "daily_quest_alert.png" : "daily_quest_off.png");
    }
}

// A row has three looks: unfinished has a dimmed, disabled button; complete and due has a bright,
// enabled one; claimed hides the icon and count and shows "received" instead.
void HelloWorldScene::updateQuestRow(int quest, bool complete) {
    Text* row = findWidget<Text>(dailyQuestPopup, rowPath(quest));
    const std::string name = GameManager::getText("daily quest " + std::to_string(quest));
    GameManager::setStringWithLocalizedFont(
        safeFormat("%s (%d/%d)", {name, getQuestProgress(quest), getQuestMaxCount(quest)}), row);

    Button* get = findWidget<Button>(row, "btnGet");
    engine::Node* icon = findWidget<engine::ui::ImageView>(get, "sptIcon");
    engine::Node* count = findWidget<Text>(get, "lblCount");
    Text* received = findWidget<Text>(get, "lblGet");
    // The received flag counts only together with completion, so an unfinished quest never shows
    // as claimed.
    const bool claimed = complete && isQuestRewardReceived(quest);
    get->setEnabled(complete && !claimed);
    for (engine::Node* part : {icon, count}) {
        part->setColor(complete && !claimed ? engine::Color3B::WHITE : kDimmed);
        part->setVisible(!claimed);
    }
    received->setVisible(claimed);
    if (claimed) GameManager::setLocalizedString(received, "received");
}

// Serves the quest button and the panel's own close button. While an animal is being created it
// neither opens nor closes the panel.
void HelloWorldScene::onDailyQuestClick(engine::Ref* /*sender*/) {
    if (creatingAnimal) return;
    if (dailyQuestPopup) {
        dailyQuestPopup->removeFromParent();
        dailyQuestPopup = nullptr;
        // Called after the pointer is cleared, so the button takes its closed picture, alert or
        // off.
        updateQuest(0);
        return;
    }
    engine::Node* panel = engine::ui::LayoutLoader::createNode(kPanelFile);
    if (!panel) return;  // the loader names the file
    dailyQuestPopup = panel;
    addChild(panel, POPUP_Z_ORDER);
    panel->setPosition(engine::Vec2(QUEST_PANEL_X, visibleSize.height));
    panel->setScale(QUEST_PANEL_SCALE);
    GameManager::setLocalizedString(findWidget<Text>(panel, "lblTitle"), "daily quest");
    findWidget<engine::ui::ScrollView>(panel, "scrollView")->setScrollBarEnabled(false);

    // The taps counted in memory reach the store here.
    setQuestProgress(QUEST_TAP, tapQuestCount);

    bindClick(findWidget<Button>(panel, "btnClose"), &HelloWorldScene::onDailyQuestClick);
    for (int quest = 0; quest < DAILY_QUEST_COUNT; ++quest) {
        Button* get = findWidget<Button>(panel, rowPath(quest) + "/btnGet");
        // The tag is how the claim handler learns which quest was pressed.
        get->setTag(quest);
        bindClick(get, &HelloWorldScene::onRecevieQuestRewardClick);
    }
    // Needs dailyQuestPopup set and the tap count stored, or the rows would stay unfilled or show
    // an old count. On a new day it also clears the count just stored.
    updateQuest(0);
}

// Only a complete quest whose reward is still due pays, whatever calls the handler.
void HelloWorldScene::onRecevieQuestRewardClick(engine::Ref* sender) {
    auto* button = dynamic_cast<Button*>(sender);
    if (!button) return;
    const int quest = button->getTag();
    if (quest < 0 || quest >= DAILY_QUEST_COUNT || !isQuestComplete(quest) || isQuestRewardReceived(quest)) return;
    // Set before the first icon leaves, so a second press during the flight pays nothing more.
    setQuestRewardReceived(quest, true);

    const QuestReward reward = getQuestReward(quest);
    const char* target = reward.kind == ICON_RELIC ? "pnlStatus/iconRelic" : "pnlStatus/iconGem";
    // Both ends are read again for every icon.
    for (int i = 0; i < reward.icons; ++i) {
        engine::Node* counter = findWidget<engine::Node>(mainLayout, target);
        // Icon i waits i intervals: the first leaves at once, the third after two, which makes a
        // stream instead of one pile.
        moveIconToPosition(reward.kind, getPosInWorld(button), getPosInWorld(counter),
                           QUEST_ICON_INTERVAL * static_cast<float>(i));
    }
    // No repaint happens here, so the button is disabled by hand. The "received" look comes with
    // the next updateQuest.
    button->setEnabled(false);
}
