/*
 * Shows, refreshes and carries out the two bulk purchases for the tree or a plant. Showing moves
 * both buttons into the target's list, writes the target into their tags and starts a timed hide.
 * Refreshing and buying then read the target back from the x10 button's tag, so that tag is the
 * shared state and must be set before either runs. A purchase ends by showing the buttons again,
 * which renews their time and reprices them at the new level.
 */
#include <string>
#include <utility>
#include <vector>

#include "economy/AmountSteps.h"
#include "economy/BulkUpgradeRules.h"
#include "economy/PlantRules.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "goals/DailyQuestIndex.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;

namespace {

// Seconds from the start of the hiding action to its fade; the fade-in and slide run within this
// time.
constexpr float kShownTime = 3.0f;
constexpr float kFadeTime = 0.1f;
constexpr float kSlideTime = 0.2f;
constexpr float kShownScale = 0.8f;
const engine::Vec2 kSlide(-45, 0);
const engine::Vec2 kParked(-5000, 0);
constexpr float kSmallJumpX = 568;
constexpr float kLargeJumpX = 455;

bool isPlantTarget(int target) { return target >= 0 && target < economy::kPlantCount; }

// Wait, fade out (parked off screen when asked) and hide, so that a faded button takes no touch.
engine::Action* hidingAction(bool park) {
    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(kShownTime),
                                                    engine::FadeOut::create(kFadeTime)};
    if (park) steps.push_back(engine::Place::create(kParked));
    steps.push_back(engine::Hide::create());
    engine::Action* action = engine::Sequence::create(steps);
    // The tag lets a later call stop the hide alone and leave the button's other actions running.
    action->setTag(HelloWorldScene::BULK_HIDE_ACTION_TAG);
    return action;
}

void showOffer(Button* button, const economy::BulkOffer& offer) {
    button->setEnabled(offer.enabled);
    // The price text is set before the icon and price are centred, so that the centring works with
    // the new text.
    auto* price = findWidget<engine::ui::Text>(button, "lblPrice");
    price->setString(offer.price.getExpression());
    GameManager::alignToCenter(findWidget<engine::Node>(button, "sptIcon"), price, 0,
                               button->getContentSize().width / 2, -4);
    findWidget<engine::ui::Text>(button, "lblDescription")->setString("+" + offer.gain.getExpression());
}

}  // namespace

void HelloWorldScene::showBigUpgradeButtons(int target) {
    engine::Node* anchor = nullptr;
    engine::Node* parent = nullptr;
    if (target == TREE_ROW_TAG) {
        anchor = treeItem;
        parent = mainLayout;
    } else if (isPlantTarget(target) && plantListView) {
        parent = plantListView->getInnerContainer();
        // A plant without a row in the list gives null here and ends in the log branch below.
        anchor = parent->getChildByName(indexedName("sanhoItem", target));
    }
    if (!anchor || !parent || !upgrade10Button || !upgrade100Button) {
        engine::log("bulk upgrade: no row for target %d", target);
        return;
    }
    const std::pair<Button*, float> buttons[] = {{upgrade10Button, kSmallJumpX}, {upgrade100Button, kLargeJumpX}};
    for (const auto& [button, x] : buttons) {
        // Moved without cleanup: a running hide goes on under the new parent.
        button->retain();
        // Leaving the old parent gives up its reference, so the retain around the move keeps the
        // button alive until the new parent holds it.
        if (button->getParent() != parent) {
            button->removeFromParentAndCleanup(false);
            parent->addChild(button);
        }
        button->release();
    }

    // Must run before the tags are set below, as it compares the old target with the new one. A
    // button in mid-fade has an opacity under 255 and takes the full path instead.
    if (economy::isBulkFullyShownFor(upgrade10Button->getTag(), upgrade10Button->getOpacity(), target)) {
        for (const auto& [button, x] : buttons) {
            // Only the hide restarts, for another full wait; position and scale stay as they are.
            button->stopActionByTag(BULK_HIDE_ACTION_TAG);
            button->runAction(hidingAction(true));
        }
        // The level or the life may have changed since the buttons came up, for example through
        // the purchase that led here.
        updateBigUpgradeButtons();
        return;
    }

    // Set before the refresh, which takes its target from the x10 button's tag.
    upgrade10Button->setTag(target);
    upgrade100Button->setTag(target);
    updateBigUpgradeButtons();
    for (const auto& [button, x] : buttons) {
        button->setVisible(true);
        // Clears leftover slides, fades and hides before the new position is set; an unfinished
        // MoveBy would otherwise add to the new slide.
        button->stopAllActions();
        // The start of the slide: the x10 button goes from 568 to 523 and the x100 button from 455
        // to 410, relative to the row.
        button->setPosition(anchor->getPosition() + engine::Vec2(x, -button->getContentSize().height / 2));
        button->runAction(engine::ScaleTo::create(kSlideTime, kShownScale));
        button->runAction(engine::FadeIn::create(kFadeTime));
        button->runAction(engine::MoveBy::create(kSlideTime, kSlide));
        // Runs alongside the fade-in, so the wait counts from now. It does not park the button,
        // since the next full showing sets the position anyway.
        button->runAction(hidingAction(false));
    }
}

void HelloWorldScene::updateBigUpgradeButtons() {
    if (!upgrade10Button || !upgrade100Button || !theLife) return;
    // Both buttons carry the same tag, so one is enough. A tag that names neither the tree nor a
    // plant leaves the offers unchanged.
    const int target = upgrade10Button->getTag();
    const std::pair<Button*, int> jumps[] = {{upgrade10Button, economy::kBulkSmallJump},
                                             {upgrade100Button, economy::kBulkLargeJump}};
    if (target == TREE_ROW_TAG) {
        const int level = getMainTreeLevel();
        const economy::TapMultipliers multipliers = tapMultipliers();
        for (const auto& [button, levels] : jumps) {
            showOffer(button, economy::treeBulkOffer(level, levels, multipliers, *theLife));
        }
    } else if (isPlantTarget(target)) {
        const int level = getSanhoLevel(target);
        for (const auto& [button, levels] : jumps) {
            showOffer(button, economy::plantBulkOffer(target, level, levels, *theLife));
        }
    }
}

bool HelloWorldScene::isBulkOfferClickable() const {
    // A button that is partly faded still counts; only opacity 0 or a hidden button refuses.
    return upgrade10Button && upgrade10Button->isVisible() && upgrade10Button->getOpacity() != 0;
}

void HelloWorldScene::buyBulkLevels(int levels) {
    if (!isBulkOfferClickable()) return;  // faded out or cleared by a tab change: an unseen button never buys
    const int target = upgrade10Button->getTag();
    // The x10 jump charges before it raises the levels; the x100 jump raises the tree first and counts the
    // quest after the plant.
    const bool small = levels == economy::kBulkSmallJump;
    if (target == TREE_ROW_TAG) {
        // Computed afresh from the present level and kept before the level rises: at level 20 a
        // jump of 10 costs the price at level 30. The life is tested again too, whatever the
        // button last showed.
        const BigNum price = getUpgradeTapRewardPrice(getMainTreeLevel() + levels);
        if (economy::covers(*theLife, price)) {
            if (small) theLife->subtractNum(price);
            upgradeTapReward(levels);
            if (!small) theLife->subtractNum(price);
            addQuestProgress(QUEST_UPGRADE_PLANT, levels);
            showBigUpgradeButtons(TREE_ROW_TAG);
            handleTheLifeChanged();
        }
    } else if (isPlantTarget(target)) {
        const BigNum price = economy::plantPrice(target, getSanhoLevel(target), levels);
        if (economy::covers(*theLife, price)) {
            theLife->subtractNum(price);
            if (small) addQuestProgress(QUEST_UPGRADE_PLANT, levels);
            upgradeSanho(target, levels);
            if (!small) addQuestProgress(QUEST_UPGRADE_PLANT, levels);
            updateSanhoItem(target);
            // The next plant's row is refreshed as well; the last plant has none after it.
            if (target + 1 < economy::kPlantCount) updateSanhoItem(target + 1);
            showBigUpgradeButtons(target);
            handleTheLifeChanged();
        }
    }
    // Also reached when the life did not cover the price, but not after the early return above.
    updateSanhoImages();
}

void HelloWorldScene::onUpgrade10Click(engine::Ref* /*sender*/) { buyBulkLevels(economy::kBulkSmallJump); }

void HelloWorldScene::onUpgrade100Click(engine::Ref* /*sender*/) { buyBulkLevels(economy::kBulkLargeJump); }
