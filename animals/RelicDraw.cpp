/*
 * Sells and delivers one random relic at a time. Both buttons of the popup lead to payRelicDraw,
 * which takes the price, raises relicDrawInFlight and schedules onRelicPickLater; that picks the
 * relic through gochaRelic, which marks it owned, and then shows it. While the flag is up, a
 * further payment is refused and a popup opened again hides its buttons. The currency and the
 * price paid are kept from payment to delivery, so a draw that finds nothing to give can be
 * refunded exactly.
 */
#include <climits>
#include <cstdint>
#include <string>

#include "animals/RelicKeys.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/UniformRandom.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TimelineAction.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {
constexpr const char* kDrawLayout = "relicGet.csb";
constexpr const char* kPickKey = "onRelicPickLater";
constexpr int kTimelineStartFrame = 5;
constexpr float kPriceGap = 5;
constexpr int kGrade4Achievement = 40;
constexpr int kGrade5Achievement = 50;
constexpr int kTrackedRelicStep = 10;  // the first relic, then every tenth, is reported

// Does not check the flag first: gochaRelic calls it only for a relic that isRelicUnlocked has
// just reported as not owned.
void markOwned(int relic) { engine::KeyValueStore::getInstance().setBoolForKey(relickeys::haveIt(relic), true); }
}  // namespace

void HelloWorldScene::onGochaRelicClick(engine::Ref*) {
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode(kDrawLayout);
    if (!openPopup(root, PopupPlace::First)) return;
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblTitle"), "discover relic");
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblDescription"), "get relic description");

    struct PayButton {
        const char* path;
        void (HelloWorldScene::*handler)();
        int price;
    };
    // These prices are only for display. payRelicDraw works out the price again when a button is
    // pressed.
    const PayButton buttons[] = {
        {"frame/btnRelic", &HelloWorldScene::onGochaWithRelicClick, getRelicPrice()},
        {"frame/btnGem", &HelloWorldScene::onGochaWithGemClick, relicDrawGemPrice},
    };
    for (const PayButton& pay : buttons) {
        Button* button = findWidget<Button>(root, pay.path);
        // The handler is copied into the closure because the buttons array is gone by the time of
        // a click.
        button->addClickEventListener([this, handler = pay.handler](engine::Ref*) { (this->*handler)(); });
        GameManager::setLocalizedString(findWidget<Text>(button, "lblDescription"), "discover relic");
        Text* price = findWidget<Text>(button, "lblPrice");
        price->setString(std::to_string(pay.price));
        GameManager::alignToCenter(findWidget<engine::ui::ImageView>(button, "sptIcon"), price, kPriceGap,
                                   button->getContentSize().width / 2, 0);
        // A draw paid in a popup closed since is still running: it cannot be paid again until it lands.
        button->setVisible(!relicDrawInFlight);
    }
}

// Falls back to INT_MAX when the price table is empty or has no price for the number of relics
// owned, so any smaller balance is refused.
int HelloWorldScene::getRelicPrice() const {
    if (csvRelicPointPrice.empty()) return INT_MAX;
    return priceForPurchase(csvRelicPointPrice, getOwnedRelicCount()).value_or(INT_MAX);
}

void HelloWorldScene::onGochaWithGemClick() { payRelicDraw(RelicCurrency::Gem); }

void HelloWorldScene::onGochaWithRelicClick() { payRelicDraw(RelicCurrency::RelicPoint); }

void HelloWorldScene::payRelicDraw(RelicCurrency currency) {
    if (relicDrawInFlight) return;
    // Checked before any payment. onRelicPickLater must still handle an empty result, because the
    // last relic may be gained during the delay.
    if (!isThereRelicLeftToPick()) {
        GameManager::showDisposableMessage("no relic to pick anymore", this);
        return;
    }
    GameManager* manager = GameManager::getInstance();
    const bool withGems = currency == RelicCurrency::Gem;
    const int price = withGems ? relicDrawGemPrice : getRelicPrice();
    const int held = withGems ? manager->getGem() : getRelicPoint();
    // A balance equal to the price is enough.
    if (held < price) {
        GameManager::showDisposableMessage(withGems ? "not enough gem" : "not enough relic point", this);
        manager->playSoundEffect(SOUND_POPUP_NEGA);
        return;
    }
    if (withGems) {
        manager->addGem(-price);
    } else {
        addRelicPoint(-price);
    }
    updateCurrencyLabels();
    relicDrawInFlight = true;
    relicDrawCurrency = currency;
    // The amount is stored, not worked out again at refund time, since the relic point price
    // depends on how many relics are owned and that may change meanwhile.
    relicDrawPaid = price;

    if (popupFirst) {
        findWidget<Button>(popupFirst, "frame/btnGem")->setVisible(false);
        findWidget<Button>(popupFirst, "frame/btnRelic")->setVisible(false);
    }
    manager->playSoundEffect(SOUND_CREATE_RELIC);
    // The animation is optional: without a timeline or an open popup it is skipped, and the
    // scheduled pick below still delivers the relic.
    if (engine::ui::TimelineAction* timeline = engine::ui::LayoutLoader::createTimeline(kDrawLayout);
        timeline && popupFirst) {
        popupFirst->runAction(timeline);
        timeline->gotoFrameAndPlay(kTimelineStartFrame, false);
    }
    scheduleOnce([this](float dt) { onRelicPickLater(dt); }, RELIC_PICK_DELAY, kPickKey);
}

void HelloWorldScene::onRelicPickLater(float) {
    // Lowered before the result is known, so that both the refund and the delivery leave the
    // player able to draw again.
    relicDrawInFlight = false;
    closePopup();
    const int relic = gochaRelic();
    if (relic < 0) {
        // Every relic came to be owned while the draw ran: the player gets the price back, not nothing.
        engine::log("relic draw: no relic left to give; %d refunded", relicDrawPaid);
        if (relicDrawCurrency == RelicCurrency::Gem) {
            GameManager::getInstance()->addGem(relicDrawPaid);
        } else {
            refundRelicPoint(relicDrawPaid);
        }
        updateCurrencyLabels();
        GameManager::showDisposableMessage("no relic to pick anymore", this);
        return;
    }

    const int grade = getRelicGrade(relic);
    if (grade == 4 || grade == 5) {
        const int code = grade == 4 ? kGrade4Achievement : kGrade5Achievement;
        if (addAchievementCurrent(code, 1) > 0) unlockPlayServiceAchievement(code);
    }
    // Counted after gochaRelic has marked the new relic. Counts of 1, 10 and 20 are reported, 11
    // is not.
    const int owned = getOwnedRelicCount();
    if (owned == 1 || owned % kTrackedRelicStep == 0) {
        const std::string count = std::to_string(owned);
        NativeInterface::NativeInterface::trackEvent("legacy", "get", count.c_str(), "", "create", owned);
    }
    showRelicDetail(relic);
    resetRelic();
    onRelicClick();
}

// Walks the relics adding up their weights and stops at the first running total that reaches the
// roll. With weights 100 and 200 and a roll of 150, the total 100 is too low and 300 is enough, so
// relic 1 is drawn.
int HelloWorldScene::gochaRelic() {
    const int roll = uniformRandomInt() % RELIC_ROLL_RANGE;
    std::int64_t total = 0;  // weights come from the table: their sum must not overflow
    for (int relic = 0; relic < getRelicCount(); ++relic) {
        total += getRelicWeight(relic);
        if (total < roll) continue;
        if (!isRelicUnlocked(relic)) {
            markOwned(relic);
            return relic;
        }
        break;  // an owned relic gives the lowest one not owned, not a second roll
    }
    // Reached when the drawn relic is already owned or when the weights add up to less than the
    // roll. If relics 0 and 2 are owned and the roll lands on 2, relic 1 is given. A result of -1
    // means that every relic is owned.
    const int fallback = getNextAvailableRelicIndex();
    if (fallback >= 0) markOwned(fallback);
    return fallback;
}

int HelloWorldScene::getNextAvailableRelicIndex() const {
    for (int relic = 0; relic < getRelicCount(); ++relic) {
        if (!isRelicUnlocked(relic)) return relic;
    }
    return -1;
}

bool HelloWorldScene::isThereRelicLeftToPick() const {
    for (int relic = getRelicCount() - 1; relic >= 0; --relic) {
        if (!isRelicUnlocked(relic)) return true;
    }
    return false;
}
