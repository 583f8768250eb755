/*
 * Fills the achievement page and pays out claims. Opening the tab or claiming a reward leads to
 * updateAchievementItems, which rewrites the statistics lines and then every cell from the current
 * progress and claim state. A click finds its achievement through the cell's tag, records the
 * claim, pays gems or a tree bonus level, and refreshes the page. The cells keep no state of their
 * own beyond their widgets, so any change to progress needs another refresh to show.
 */
#include <string>

#include "animals/AnimalKeys.h"
#include "animals/RelicKeys.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/base/Log.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {

const engine::Color4B kReceivedColour(74, 66, 51, 255);
const engine::Size kReceivedSize(160, 32);

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// Small counts as they are, larger ones in the short form of the life ("1.000k").
std::string countText(int value) {
    if (value < 1000) return std::to_string(value);
    BigNum number;
    number.addNum(value, 0);
    return number.getExpression();
}

// Stops before 100, where the table begins another group with goals of 3, 7, 14 and 30.
bool isTapAchievement(int code) { return code >= HelloWorldScene::ACHIEVEMENT_TAP_FIRST && code < 100; }
bool isPlantAchievement(int code) {
    return code >= HelloWorldScene::ACHIEVEMENT_PLANT_FIRST && code < HelloWorldScene::ACHIEVEMENT_PLANT_FIRST + 10;
}
bool showsButtonText(int code) { return code >= HelloWorldScene::ACHIEVEMENT_TREE_BONUS_FIRST && code < 140; }

// The name of the sheet with the goal in it: the plant's own name for the plant achievements, the goal in tens
// of thousands for the tap ones.
std::string achievementName(int code, int goal) {
    // Names are shared by a group of codes, so the goal put into the text is what tells its
    // members apart.
    const std::string name = GameManager::getText(HelloWorldScene::getAchievementNameKey(code));
    if (isPlantAchievement(code)) {
        // The goal is a plant number and the text keys are one higher: goal 6 reads "plant7".
        return safeFormat(name, {GameManager::getText("plant" + std::to_string(goal + 1))});
    }
    // A name without a placeholder is shown as the sheet has it.
    if (name.find("%d") == std::string::npos) return name;
    // A tap goal of 10000 fills in 1, and 10000000 fills in 1000.
    return safeFormat(name, {isTapAchievement(code) ? goal / 10000 : goal});
}

}  // namespace

void HelloWorldScene::onAchievementClick() {
    showScrollView(TAB_ACHIEVEMENT);
    updateAchievementItems();
}

void HelloWorldScene::updateAchievementItems() {
    if (!achievementItem || !achievementView) return;  // before the page is built
    updateAchievementStatistics();
    for (int position = 0; position < achievementCount; ++position) updateAchievementCell(position);
}

void HelloWorldScene::updateAchievementStatistics() {
    // Takes the label's widget name, the text key of its caption and the finished value, and shows
    // them as "caption: value".
    auto line = [this](const char* label, const char* key, const std::string& value) {
        findWidget<Text>(achievementItem, label)->setString(safeFormat("%s: %s", {GameManager::getText(key), value}));
    };
    auto stored = [](const std::string& key) { return std::to_string(store().getIntegerForKey(key, 0)); };
    line("lblPlayTime", "play time",
         GameManager::getTimeLeftInString(store().getIntegerForKey(scenekeys::kTotalPlayTime, 0)));
    line("lblRelicPoint", "relic earn count", stored(relickeys::kTotalRelicGet));
    line("lblAnimalCreate", "animal create count", stored(animalkeys::kTotalAnimalCreate));
    line("lblRareAnimalCreate", "rare animal create count", stored(animalkeys::kTotalRareAnimalCreate));
    // Uses the same call as the cells do for their progress, not a store key read here, so this
    // line and the tap cells agree.
    line("lblTotalTap", "total tap count", std::to_string(getAchievementCurrent(ACHIEVEMENT_TAP_FIRST)));
    line("lblBestHunterLevel", "hunter best level", stored(scenekeys::kBestHunterLevel));
    line("lblSkillUse", "skill use count", stored(scenekeys::kTotalSkillUse));
}

void HelloWorldScene::updateAchievementCell(int position) {
    const int code = getAchievementIndex(position);
    const int goal = getAchievementMax(code);
    const int progress = getAchievementCurrent(code);
    // The position is both the row in the achievement table and the number in the widget's name,
    // so the layout's cells must follow the table's order.
    Button* cell = findWidget<Button>(achievementView, indexedName("item", position));

    GameManager::setStringWithLocalizedFont(achievementName(code, goal), findWidget<Text>(cell, "lblDescription"));
    // A plant goal names a plant and is no amount, so its cell shows 0/1 or 1/1 instead of
    // progress against the goal.
    findWidget<Text>(cell, "lblDescription_0")
        ->setString(isPlantAchievement(code) ? safeFormat("%d/1", {progress >= goal ? 1 : 0})
                                             : safeFormat("%s/%s", {countText(progress), countText(goal)}));

    const bool claimable = isAchievementClaimable(code);
    cell->setEnabled(claimable);
    Text* buttonText = findWidget<Text>(cell, "lblButtonText");
    // Hidden first because cells are refreshed again and again; the received branch and the test
    // after the branches show it where it belongs.
    buttonText->setVisible(false);
    Text* price = findWidget<Text>(cell, "lblPrice");
    auto* icon = findWidget<engine::ui::ImageView>(cell, "sptIcon");
    const int reward = getAchievementReward(code, goal);
    // Claimable is tested first, so a cell with something left to collect never gets the received
    // look.
    if (!claimable && isAchievementClaimed(code)) {
        price->setVisible(false);
        icon->setVisible(false);
        GameManager::setLocalizedString(buttonText, "received");
        buttonText->setTextColor(kReceivedColour);
        buttonText->setVisible(true);
        // The cell was disabled above, so the disabled texture is the one the player sees.
        cell->loadTextureDisabled("btnSelected.png");
        cell->setContentSize(kReceivedSize);
    } else if (reward >= 0) {  // a tree bonus cell keeps the look the page gave it
        // Reached both for a claimable reward and for one not yet earned; the enabled state and
        // the red bean tell them apart.
        price->setString(std::to_string(reward));
        icon->loadTexture("icon_dia_white.png");
        GameManager::setLocalizedString(buttonText, "receive");
        // Comes after the new price and icon are set, since either can change the width to be
        // aligned.
        GameManager::alignToCenter(icon, price, 5, cell->getContentSize().width / 2, 0);
    }
    if (showsButtonText(code)) buttonText->setVisible(true);
    showRedBean(cell, claimable);
}

void HelloWorldScene::onAchievementItemClick(engine::Ref* sender) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell) return;
    // The tag holds the cell's position; one outside the table gives -1 and ends at the next test.
    const int code = getAchievementIndex(cell->getTag());
    // Only a claimable achievement pays, whatever calls the handler.
    if (code < 0 || !isAchievementClaimable(code)) return;
    const int goal = getAchievementMax(code);
    // Recorded before the payout and the final refresh, so the redrawn cell already reflects the
    // claim.
    setAchievementRewardReceivedForHowMuchProgress(code, goal);
    const int reward = getAchievementReward(code, goal);
    if (reward < 0) {
        addMainTreeBonusLevel();
        updateTapReward();
    } else {
        // Larger rewards use icons of higher value to keep their number down: 100 flies as 10
        // icons of ten, 500 as 50 of ten, 1000 as 10 of a hundred. The divisions drop any
        // remainder, so a reward from 100 up must be a multiple of 10, and from 1000 up a multiple
        // of 100.
        int kind = ICON_GEM_1;
        int icons = reward;
        if (reward >= 1000) {
            kind = ICON_GEM_100;
            icons = reward / 100;
        } else if (reward >= 100) {
            kind = ICON_GEM_10;
            icons = reward / 10;
        }
        const engine::Vec2 offset(ACHIEVEMENT_ICON_OFFSET_X, ACHIEVEMENT_ICON_OFFSET_Y);
        engine::Node* gem = findWidget<engine::Node>(mainLayout, "pnlStatus/iconGem");
        for (int i = 0; i < icons; ++i) {
            // No gems are added directly here: the kind and number of icons carry the whole
            // amount. The last argument grows by one interval per icon, starting at 0.
            moveIconToPosition(kind, getPosInWorld(cell) + offset, getPosInWorld(gem),
                               ACHIEVEMENT_ICON_INTERVAL * static_cast<float>(i));
        }
        engine::logDebug("reward: %d", reward);
    }
    updateCurrencyLabels();
    // Redraws the whole page, statistics included, not only the cell that was clicked.
    updateAchievementItems();
}

void HelloWorldScene::onAchievementServiceClick(engine::Ref* /*sender*/) {
    engine::PluginPlayService& service = engine::PluginSdk::get().playService();
    if (service.isSignedIn()) {
        service.showAchievements();
    } else {
        // This click only starts the sign-in; nothing here opens the achievements afterwards, so
        // the player clicks again once signed in.
        service.signIn();
    }
}
