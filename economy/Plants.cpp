/*
 * Keeps the plants' state in the key-value store and turns it into prices, effects and the life
 * per second. The getters read the store on each call and leave the arithmetic to the plant rules.
 * Whatever changes a plant must store the change first and then call updateTotalSanhoEffect, which
 * recomputes lifePerSecond and its label. payLifePerSecond adds that cached number to theLife, so
 * a missed update would keep paying the old income.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "economy/PlantRules.h"
#include "economy/StoredLevel.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kIncomeLabelLift = 30;  // the second's income label starts this far above the life count
constexpr float kIncomeLabelRise = 60;

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }


// Adds in 64 bits and clamps to 0..INT_MAX, so a counter already at INT_MAX stays there instead of
// wrapping to a negative level.
int raisedBy(int value, int count) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + count, 0, INT_MAX));
}

}  // namespace

bool HelloWorldScene::isSanhoUnlocked(int plant) const {
    return store().getBoolForKey(scenekeys::plantUnlocked(plant), false);
}

int HelloWorldScene::getSanhoLevel(int plant) const { return economy::storedLevel(scenekeys::plantLevel(plant)); }

int HelloWorldScene::getSanhoBonusLevel(int plant) const {
    return economy::storedLevel(scenekeys::plantBonusLevel(plant), economy::kHighestBonusLevel);
}

void HelloWorldScene::addSanhoBonusLevel(int plant) {
    // Stores the new level only; the caller refreshes the row and the total.
    store().setIntegerForKey(scenekeys::plantBonusLevel(plant), raisedBy(getSanhoBonusLevel(plant), 1));
}

BigNum HelloWorldScene::getUpgradeSanhoFirstPrice(int plant) { return economy::plantFirstPrice(plant); }

BigNum HelloWorldScene::getUpgardeSanhoPriceForLevel(int plant, int level) {
    // With a count of 0 the first price is grown exactly `level` times, whereas
    // getUpgradeSanhoPrice starts from the stored level and adds its count.
    return economy::plantPrice(plant, level, 0);
}

BigNum HelloWorldScene::getUpgradeSanhoPrice(int plant, int count) const {
    return economy::plantPrice(plant, getSanhoLevel(plant), count);
}

BigNum HelloWorldScene::getSanhoFirstEffect(int plant) { return economy::plantFirstEffect(plant); }

BigNum HelloWorldScene::getSanhoEffect(int plant) const {
    // The animals act on the first effect before the tenth per level is taken, so they raise the
    // level steps as well.
    return economy::plantEffect(plant, getSanhoLevel(plant), getSanhoBonusLevel(plant),
                                [this](BigNum& amount) { applyAnimalEffect(&amount); });
}

int HelloWorldScene::getMaxAnimalPossessCount() const {
    int unlocked = 0;
    for (int plant = 0; plant < economy::kPlantCount; ++plant) unlocked += isSanhoUnlocked(plant) ? 1 : 0;
    // One share is there from the start: with two plants unlocked the limit is three times
    // POSSESS_COUNT_PER_PLANT.
    return POSSESS_COUNT_PER_PLANT * (1 + unlocked);
}

// Text keys count from 1, so plant 0 is named by "plant1".
std::string HelloWorldScene::getSanhoName(int plant) { return GameManager::getText("plant" + std::to_string(plant + 1)); }

void HelloWorldScene::updateTotalSanhoEffect() {
    if (!lifePerSecond) return;  // before init made the number
    std::array<economy::PlantState, economy::kPlantCount> plants;
    for (int plant = 0; plant < economy::kPlantCount; ++plant) {
        // A snapshot of every plant, locked ones included; the rules stop at the first locked one.
        plants[static_cast<size_t>(plant)] = {isSanhoUnlocked(plant), getSanhoLevel(plant),
                                              getSanhoBonusLevel(plant)};
    }
    lifePerSecond->setNum(economy::totalLifePerSecond(
        plants, getRelicEffectRate(RELIC_EFFECT_LIFE_PER_SECOND, 0.0f), isRaining,
        [this](BigNum& amount) { applyAnimalEffect(&amount); }));
    const std::string shown = lifePerSecond->getExpression();
    // The number is updated even without a layout, so income is right before the label exists.
    if (mainLayout) findWidget<engine::ui::Text>(mainLayout, "pnlStatus/lblTime")->setString(shown);
    engine::logDebug("update sanho: %s", shown.c_str());
}

void HelloWorldScene::unlockSanho(int plant) {
    GameManager::getInstance()->playSoundEffect(SOUND_CREATE_DECO);
    // The flag is stored before the two updates below, because the total reads it back from the
    // store.
    store().setBoolForKey(scenekeys::plantUnlocked(plant), true);
    updateSanhoImages();
    updateTotalSanhoEffect();

    // Only a plant beyond every one bought before is recorded.
    if (store().getIntegerForKey(scenekeys::kLastPlantUnlocked, 0) >= plant) return;
    store().setIntegerForKey(scenekeys::kLastPlantUnlocked, plant);
    // The three plant achievements take the index of the highest plant bought, replaced, not added to; plants
    // can be bought out of order, so a goal is met by reaching, not by hitting, the index.
    for (int code = ACHIEVEMENT_PLANT_FIRST; code < ACHIEVEMENT_PLANT_FIRST + 3; ++code) {
        setAchievementCurrent(code, plant);
    }
    store().setIntegerForKey(scenekeys::kPlantUnlockEventCount,
                             raisedBy(store().getIntegerForKey(scenekeys::kPlantUnlockEventCount, 0), 1));
    NativeInterface::NativeInterface::trackEvent("decoration", getSanhoName(plant).c_str(), "", "", "unlock", 1);
}

void HelloWorldScene::upgradeSanho(int plant, int count) {
    GameManager::getInstance()->playSoundEffect(SOUND_BTN_UPGRADE);
    store().setIntegerForKey(scenekeys::plantLevel(plant), raisedBy(getSanhoLevel(plant), count));
    // Comes after the level is stored; before it, the total would still be that of the old level.
    updateTotalSanhoEffect();
}

// Adds one second's income to the life, then floats a label with the amount above the life count.
// The payment comes first and does not depend on the label, so income is still paid while the life
// label is missing.
void HelloWorldScene::payLifePerSecond() {
    if (!theLife || !lifePerSecond) return;
    theLife->addNum(*lifePerSecond);
    if (!lifeLabel) return;
    engine::Node* parent = lifeLabel->getParent();
    const std::string text = "+" + lifePerSecond->getExpression();
    engine::Vec2 above = lifeLabel->getPosition() + engine::Vec2(lifeLabel->getContentSize().width / 2, kIncomeLabelLift);
    // The status strip can sit at the top of the screen (landscape): the label then starts as much lower as its
    // rise would carry its top past the top edge, so it is never cut.
    if (parent && !labelPool.empty()) {
        // The cursor is clamped into the pool, so an out-of-range value cannot make the lookup
        // fail.
        engine::Label* next = labelPool.at(static_cast<size_t>(std::clamp(labelPoolCursor, 0, static_cast<int>(labelPool.size()) - 1)));
        // The text is set before measuring, since the label's height enters the position below.
        next->setString(text);
        const float top = parent->convertToWorldSpace(above + engine::Vec2(0, kIncomeLabelRise)).y +
                          next->getContentSize().height / 2;
        // If the risen label's top would reach 660 on a screen 640 high, the start moves down by
        // 20.
        if (top > visibleSize.height) above.y -= top - visibleSize.height;
    }
    showLabelFromPool(parent, above, text, static_cast<int>(kIncomeLabelRise));
}
