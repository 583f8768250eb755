/*
 * Sells levels of the main tree and keeps its row up to date. A click pays the price out of the
 * life, then upgradeTapReward stores the new level, has the life per tap worked out again and
 * decides on the bulk offer. Bonus levels are stored apart and are offered by comparing them with
 * the tree level. The price sits in one shared number, treeUpgradePrice, which
 * getUpgradeTapRewardPrice overwrites on each call, so a reference to it shows the latest price
 * and not the one first asked for.
 */
#include <algorithm>
#include <climits>
#include <string>

#include "economy/AmountSteps.h"
#include "economy/BuyButtonGain.h"
#include "economy/BulkUpgradeRules.h"
#include "economy/LevelBonus.h"
#include "economy/StoredLevel.h"
#include "economy/TreeRules.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {

constexpr const char* kPlusIconFile = "icon_lifetab.png";
constexpr float kPlusIconScale = 0.8f;

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

std::string bonusText() { return safeFormat("%s +200%%", {GameManager::getText("life per tap")}); }

}  // namespace

int HelloWorldScene::getMainTreeLevel() const { return economy::storedLevel(scenekeys::kTreeLevel); }

int HelloWorldScene::getMainTreeBonusLevel() const {
    return economy::storedLevel(scenekeys::kTreeBonusLevel, economy::kHighestBonusLevel);
}

void HelloWorldScene::addMainTreeBonusLevel() {
    // The cap at INT_MAX - 1 keeps the + 1 from overflowing. A value stored above the highest
    // bonus level still reads as that level.
    store().setIntegerForKey(scenekeys::kTreeBonusLevel, std::min(getMainTreeBonusLevel(), INT_MAX - 1) + 1);
}

bool HelloWorldScene::isMainTreeBonusOffered() const {
    return economy::isBonusOffered(getMainTreeLevel(), getMainTreeBonusLevel());
}

BigNum HelloWorldScene::getUpgradeTapRewardPrice(int treeLevel) { return economy::treeUpgradePrice(treeLevel); }

BigNum& HelloWorldScene::getUpgradeTapRewardPrice() {
    treeUpgradePrice->setNum(getUpgradeTapRewardPrice(getMainTreeLevel()));
    return *treeUpgradePrice;
}

void HelloWorldScene::onUpgradeMainTreeClick(engine::Ref* /*sender*/) {
    const BigNum& price = getUpgradeTapRewardPrice();
    if (!economy::covers(*theLife, price)) return;  // the button is disabled then anyway
    // Paid before the level rises, because the refresh in upgradeTapReward writes the next price
    // into the number that price refers to.
    theLife->subtractNum(price);
    upgradeTapReward(1);
    handleTheLifeChanged();
}

// Takes no payment itself, so the caller must have paid already, and treeUpgradePrice must still
// hold the price of the level bought from.
void HelloWorldScene::upgradeTapReward(int levels) {
    for (int code = ACHIEVEMENT_TREE_BONUS_FIRST; code < ACHIEVEMENT_TREE_BONUS_FIRST + 3; ++code) {
        advanceAchievement(code, levels);
    }
    GameManager::getInstance()->playSoundEffect(SOUND_BTN_UPGRADE);
    // The offer is judged by the price of the level bought from; the refresh of the life per tap reprices the row.
    const BigNum boughtFromPrice = *treeUpgradePrice;
    // Summed as long long, so that a large count of levels cannot overflow an int before the
    // clamp.
    const long long raised = static_cast<long long>(getMainTreeLevel()) + levels;
    const int newLevel = static_cast<int>(std::clamp<long long>(raised, 0, INT_MAX));
    store().setIntegerForKey(scenekeys::kTreeLevel, newLevel);
    updateTapReward();
    // A button that is missing or has opacity 0 counts as not showing.
    const bool showing = upgrade10Button && upgrade10Button->getOpacity() != 0;
    if (economy::isTreeBulkOfferDue(*theLife, boughtFromPrice, newLevel, showing)) {
        showBigUpgradeButtons(TREE_ROW_TAG);
    }
    handleTheLifeChanged();
}

// Charges nothing and does not check the offer: the button is visible only while a bonus is due.
// The level is raised before the row is refreshed, so the offer is judged against the new count.
void HelloWorldScene::onBonusMainTreeClick(engine::Ref* /*sender*/) {
    engine::logDebug("bonus main tree");
    addMainTreeBonusLevel();
    updateMainTreeItem();
    updateTapReward();
    updateCurrencyLabels();
    GameManager::showDisposableMessage(bonusText().c_str(), this);
}

// The hidden "mainTree" row's button: bound, and without effect.
void HelloWorldScene::onUpgradeDecoClick(engine::Ref* /*sender*/) {}

void HelloWorldScene::updateMainTreeItem() {
    // A refresh can be asked for before the row or the amounts exist; it then does nothing.
    if (!treeItem || !tapReward || !theLife) return;
    Button* buy = findWidget<Button>(treeItem, "btnUpgrade");
    Text* gainLabel = findWidget<Text>(buy, "lblDescription");
    gainLabel->setString("+" + economy::tenthOf(*tapReward).getExpression());

    placeBuyButtonGain(buy, gainLabel, kPlusIconFile, kPlusIconScale);

    const BigNum& price = getUpgradeTapRewardPrice();
    Text* priceLabel = findWidget<Text>(buy, "lblPrice");
    engine::Node* priceIcon = findWidget<engine::Node>(buy, "sptIcon");
    priceLabel->setString(price.getExpression());
    const float priceCentre = buy->getContentSize().width / 2;
    GameManager::alignToCenter(priceIcon, priceLabel, 0, priceCentre, -4);

    // Shown one above the stored level, so a new game's 0 reads as level 1.
    findWidget<Text>(treeItem, "lblDescription")
        ->setString(safeFormat("%s%d %s", {GameManager::getText("level"), getMainTreeLevel() + 1,
                                           GameManager::getText("foot tree")}));
    Text* perTap = findWidget<Text>(treeItem, "lblDescription_0");
    perTap->setString(tapReward->getExpression() + "/" + GameManager::getText("tap"));
    engine::Node* bonus = findWidget<Button>(treeItem, "btnBonus");
    const bool offered = isMainTreeBonusOffered();
    bonus->setVisible(offered);
    // While a bonus is on offer, its text takes the place of the life per tap.
    if (offered) perTap->setString(bonusText());

    GameManager::alignToCenter(priceIcon, priceLabel, 0, priceCentre, -4);
    updateCurrencyLabels();
    // The same comparison that onUpgradeMainTreeClick makes, so the two have to change together.
    buy->setEnabled(economy::covers(*theLife, price));
}
