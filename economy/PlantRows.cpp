/*
 * Draws the rows of the plant page and answers their buy and bonus buttons. updateSanhoItem
 * rebuilds one row from the stored plant state, the tree's level and the current life, so it can
 * run again after any change. A purchase takes the price from theLife, changes the plant, then
 * passes through handleTheLifeChanged, which saves the life and refreshes the tree row and the
 * plant rows. A click finds its plant through the sender's tag, so the buttons' tags must hold
 * plant indices.
 */
#include <string>

#include "economy/AmountSteps.h"
#include "economy/BuyButtonGain.h"
#include "economy/LevelBonus.h"
#include "economy/PlantRules.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "goals/DailyQuestIndex.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;

namespace {

constexpr const char* kPlusIconFile = "icon_time.png";
constexpr float kPlusIconScale = 0.6f;
const engine::Color4B kTitleColour(94, 93, 73, 255);
const engine::Color4B kReachableGainColour(255, 241, 127, 255);
const engine::Color4B kLockedGainColour(255, 122, 57, 255);
// The locked look's widgets; the normal look, which every row takes, removes them for good.
const char* const kConditionWidgets[] = {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1"};

// Row k of the plant page, or null.
engine::Node* plantRow(engine::ui::ScrollView* page, int plant) {
    return page ? page->getChildByName("sanhoItem" + std::to_string(plant)) : nullptr;
}

// Does nothing when the child is already gone, so a row can be refreshed again after its locked
// widgets were removed.
void removeIfThere(engine::Node* row, const char* name) {
    if (engine::Node* child = row->getChildByName(name)) row->removeChild(child, true);
}

void showButtonImages(Button* button, const char* normal, const char* pressed) {
    button->loadTextureNormal(normal);
    button->loadTexturePressed(pressed);
}

// The plant a row's button stands for; -1 (logged) for a sender that carries none.
int plantOfSender(engine::Ref* sender) {
    const auto* node = dynamic_cast<engine::Node*>(sender);
    const int plant = node ? node->getTag() : -1;
    if (plant >= 0 && plant < economy::kPlantCount) return plant;
    engine::log("plant button without a plant: %d", plant);
    return -1;
}

std::string bonusText(int plant) {
    return safeFormat("(%s) %s +200%%", {HelloWorldScene::getSanhoName(plant), GameManager::getText("life per sec")});
}

}  // namespace

void HelloWorldScene::updateSanhoItem(int plant) {
    auto* row = dynamic_cast<ImageView*>(plantRow(plantListView, plant));
    // Without the page, the row or the life amount the refresh is a no-op, so callers need not
    // check first.
    if (!row || !theLife) return;
    const bool unlocked = isSanhoUnlocked(plant);
    const int level = getSanhoLevel(plant);
    const BigNum effect = getSanhoEffect(plant);

    Button* buy = findWidget<Button>(row, "btnUpgrade");
    Text* gainLabel = findWidget<Text>(buy, "lblDescription");
    engine::Node* priceIcon = findWidget<engine::Node>(buy, "sptIcon");
    if (unlocked) {
        gainLabel->setString("+" + economy::tenthOf(effect).getExpression());
        priceIcon->setOpacity(255);
        placeBuyButtonGain(buy, gainLabel, kPlusIconFile, kPlusIconScale);
    } else {
        GameManager::setLocalizedString(gainLabel, "unlock");
        priceIcon->setOpacity(100);
    }

    Text* perSecond = findWidget<Text>(row, "lblDescription_0");
    perSecond->setString(
        safeFormat("%s %s/%s", {effect.getExpression(), GameManager::getText("life"), GameManager::getText("sec")}));
    const bool bonusOffered = economy::isBonusOffered(level, getSanhoBonusLevel(plant));
    findWidget<Button>(row, "btnBonus")->setVisible(bonusOffered);
    // While a bonus waits, its text takes the place of the income set just above.
    if (bonusOffered) perSecond->setString(bonusText(plant));

    // Plant 0 has no plant before it; the 0 passed in its place is ignored, since the rules return
    // early for it.
    const economy::UnlockConditions conditions =
        economy::plantUnlockConditions(plant, plant > 0 ? getSanhoLevel(plant - 1) : 0, getMainTreeLevel());

    // The normal look.
    row->loadTexture("ui_list_bg.png");
    findWidget<engine::Node>(row, "sptIcon")->setOpacity(255);
    for (const char* name : kConditionWidgets) removeIfThere(row, name);
    findWidget<engine::Node>(row, "timeIcon")->setVisible(true);
    perSecond->setVisible(true);
    Text* title = findWidget<Text>(row, "lblDescription");
    title->setTextColor(kTitleColour);
    showButtonImages(buy, "btnUpgrade.png", "btnUpgradeDown.png");
    // Levels are stored from 0 and shown from 1: a stored 98 reads as 99.
    title->setString(safeFormat("%s%d %s", {GameManager::getText("level"), level + 1, getSanhoName(plant)}));

    // An unlocked plant takes this branch whatever its conditions say, so one bought before they
    // were met is not drawn as locked.
    if ((conditions.previousPlant && conditions.tree) || unlocked) {
        removeIfThere(row, "sptLock");  // the lock never comes back
        gainLabel->setTextColor(kReachableGainColour);
        // Replaces the upgrade images set above for a plant whose conditions are met but which is
        // not bought yet.
        if (!unlocked) showButtonImages(buy, "btnCreate.png", "btnCreateDown.png");
    } else {
        gainLabel->setTextColor(kLockedGainColour);
        showButtonImages(buy, "btnDisabled.png", "btnDisabled.png");
    }

    // The conditions are only shown: the price alone decides.
    const BigNum price = getUpgradeSanhoPrice(plant, 1);
    // updateSanhoButtonsEnable reads this enabled state back to choose the images.
    buy->setEnabled(economy::covers(*theLife, price));
    Text* priceLabel = findWidget<Text>(buy, "lblPrice");
    priceLabel->setString(price.getExpression());
    GameManager::alignToCenter(priceIcon, priceLabel, 0, buy->getContentSize().width / 2, -4);
}

void HelloWorldScene::updateSanhoItems() {
    for (int plant = 0; plant < economy::kPlantCount; ++plant) updateSanhoItem(plant);
}

// Refreshes each row, then picks its buy button's images by whether the button is enabled. The
// refresh has to come first: it compares the price with the current life and sets the state read
// here. It also sets images of its own, which the ones chosen here replace.
void HelloWorldScene::updateSanhoButtonsEnable() {
    for (int plant = 0; plant < economy::kPlantCount; ++plant) {
        updateSanhoItem(plant);
        engine::Node* row = plantRow(plantListView, plant);
        if (!row) continue;
        Button* buy = findWidget<Button>(row, "btnUpgrade");
        if (buy->isEnabled()) {
            showButtonImages(buy, "btnCreate.png", "btnCreateDown.png");
        } else {
            showButtonImages(buy, "btnDisabled.png", "btnDisabled.png");
        }
    }
}

void HelloWorldScene::handleTheLifeChanged() {
    // Every purchase ends here: the life it cost is stored in the frame that stores what it bought.
    saveLife();
    updateMainTreeItem();
    updateSanhoButtonsEnable();
}

void HelloWorldScene::onUpgradeSanhoClick(engine::Ref* sender) {
    const int plant = plantOfSender(sender);
    if (plant < 0) return;
    // Taken before anything changes: an upgrade raises the stored level, and a second call would
    // then give the next, higher price.
    const BigNum price = getUpgradeSanhoPrice(plant, 1);
    if (!economy::covers(*theLife, price)) {
        engine::logDebug("not enough money");
        GameManager::getInstance()->playSoundEffect(SOUND_POPUP_NEGA);
        return;
    }
    // Reached only when the life covers the price, so the subtraction cannot go below zero.
    theLife->subtractNum(price);
    if (isSanhoUnlocked(plant)) {
        upgradeSanho(plant, 1);
    } else {
        // The unlock stores the flag and leaves the level alone, so for a plant at level 0 the
        // first upgrade costs the same as the unlock did.
        unlockSanho(plant);
        // Every plant bought lets the player keep more animals.
        const std::string limitText =
            safeFormat("%s +%d", {GameManager::getText("max animal possess count increased"), POSSESS_COUNT_PER_PLANT});
        GameManager::showDisposableMessage(limitText.c_str(), this);
    }
    updateSanhoItem(plant);
    updateSanhoItem(plant + 1);  // its conditions read this plant's level
    showBigUpgradeButtons(plant);
    // Runs after the plant's new state is stored, so the refreshed rows show the new level, the
    // next price and the reduced life together.
    handleTheLifeChanged();
    updateSanhoImages();
    shakeSanho();
    addQuestProgress(QUEST_UPGRADE_PLANT, 1);
}

void HelloWorldScene::onBonusSanhoClick(engine::Ref* sender) {
    const int plant = plantOfSender(sender);
    if (plant < 0) return;
    addSanhoBonusLevel(plant);
    updateSanhoItem(plant);
    // Needs the new bonus level in the store, because the total is rebuilt from stored levels. No
    // life is spent here, so handleTheLifeChanged is not called.
    updateTotalSanhoEffect();
    GameManager::showDisposableMessage(bonusText(plant).c_str(), this);
    updateCurrencyLabels();
    engine::logDebug("bonus: %d", plant);
}
