/*
 * Handles presses on the shop's rows and repaints them. A video row shows a video and stores the
 * time at which its rest ends; the two gem rows take the price and start their effect.
 * updateShopItems works out each row's look from the stored end time, so a rest carries on across
 * scenes and launches. The row number joins the two: it is the button's tag, the index in the
 * row's name and part of the timer's key.
 */
#include <cstdint>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/TimeManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"

namespace {

constexpr int kTrackedVideoStep = 10;  // every tenth press of a video row is reported
constexpr int kShopRainMinutes = 15;
constexpr int kShopOdinDays = 1;

const engine::Color4B kTitleColour(57, 60, 51, 255);
const engine::Color4B kDescriptionColour(105, 102, 83, 255);
const engine::Color4B kRestingTextColour(251, 249, 219, 255);

// The -1 for a sender that is no node matches no row, so such a press only refreshes the display.
int rowOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}

// Seconds until the video row is ready again (0 or less: ready). An end further off than one cool-down can
// only come from a clock set back since the press: the rest is counted from now, so no row rests longer.
std::int64_t coolDownLeft(int row) {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::string key = scenekeys::shopTimerEnd(row);
    const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
    // A row never pressed reads -1 and comes out far below zero, which means ready. An end at 1300
    // with the clock at 1000 leaves 300 seconds.
    const std::int64_t left = store.getIntegerForKey(key, -1) - now;
    if (left <= HelloWorldScene::SHOP_VIDEO_COOL_DOWN) return left;
    // The corrected end is written back so that the next call counts down from it. Otherwise each
    // call would start again at the full rest.
    store.setIntegerForKey(key, static_cast<int>(now + HelloWorldScene::SHOP_VIDEO_COOL_DOWN));
    return HelloWorldScene::SHOP_VIDEO_COOL_DOWN;
}

}  // namespace

// Maps a video row to its reward; a row outside the table gives -1.
int HelloWorldScene::getShopVideoKind(int row) {
    static constexpr int kKinds[SHOP_VIDEO_ROW_COUNT] = {VIDEO_REWARD_BLESS_RAIN, VIDEO_REWARD_GEM,
                                                         VIDEO_REWARD_RELIC_POINT};
    return row >= 0 && row < SHOP_VIDEO_ROW_COUNT ? kKinds[row] : -1;
}

void HelloWorldScene::onShopItemClick(engine::Ref* sender) {
    const int row = rowOf(sender);
    GameManager* manager = GameManager::getInstance();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    if (row >= 0 && row < SHOP_VIDEO_ROW_COUNT) {
        manager->showVideo(getShopVideoKind(row));
        // The rest starts with the press, whatever becomes of the video.
        const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
        store.setIntegerForKey(scenekeys::shopTimerEnd(row), static_cast<int>(now + SHOP_VIDEO_COOL_DOWN));
        // One counter serves all the video rows, so the tenth press is counted across them and not
        // for each row.
        const int presses = store.getIntegerForKey(scenekeys::kShopVideoUseCount, 0) + 1;
        store.setIntegerForKey(scenekeys::kShopVideoUseCount, presses);
        if (presses % kTrackedVideoStep == 0) {
            const std::string count = std::to_string(presses);
            NativeInterface::NativeInterface::trackEvent("ad", "상점 광고 보기", count.c_str(), "", "video", presses);
        }
    } else if (row == SHOP_BLESS_RAIN || row == SHOP_ODIN) {
        // Both gem rows cost the same. The check comes before anything is taken, so a refused
        // press changes no balance and starts no effect.
        if (manager->getGem() < SHOP_GEM_PRICE) {
            GameManager::showDisposableMessage("not enough gem", this);
            manager->playSoundEffect(SOUND_POPUP_NEGA);
        } else {
            // A negative amount takes the price from the gems.
            manager->addGem(-SHOP_GEM_PRICE);
            if (row == SHOP_BLESS_RAIN) {
                startRaining(kShopRainMinutes);
                NativeInterface::NativeInterface::trackEvent("shop", "축복의 소나기", "", "", "iap", 1);
            } else {
                startOdin(kShopOdinDays);
                NativeInterface::NativeInterface::trackEvent("shop", "오딘의 보호", "", "", "iap", 1);
            }
        }
    }
    // Reached after every press, refused ones included, so a video row shows its rest at once.
    updateCurrencyLabels();
    updateShopItems();
}

void HelloWorldScene::updateShopItems() {
    if (!shopView) return;
    for (int i = 0; i < shopItemCount; ++i) {
        auto* row = dynamic_cast<engine::ui::ImageView*>(shopView->getChildByName(indexedName("item", i)));
        // A row that is missing or of another type is skipped, and the rest are still updated.
        if (!row) continue;
        auto* title = dynamic_cast<engine::ui::Text*>(row->getChildByName("lblDescription"));
        auto* description = dynamic_cast<engine::ui::Text*>(row->getChildByName("lblDescription_0"));
        auto* buy = dynamic_cast<engine::ui::Button*>(row->getChildByName("btnUpgrade"));
        auto* timer = dynamic_cast<engine::ui::Text*>(row->getChildByName("lblTimer"));
        if (!buy) continue;

        // Only rows with a timer label have a rest; the others keep their button as it is.
        if (timer) {
            const std::int64_t left = coolDownLeft(i);
            timer->setVisible(left > 0);
            // Exactly 0 seconds left is already ready: the label is hidden, the button works and
            // its dot shows. With 1 second left the row still rests.
            buy->setEnabled(left <= 0);
            showRedBean(buy, buy->isEnabled());
            GameManager::setTimeLeft(timer, left);
        }
        if (description) {
            // Read after the timer block, which may just have changed it, so the colours match the
            // button.
            const bool ready = buy->isEnabled();
            row->loadTexture(ready ? "ui_list_bg.png" : "ui_list_bg_locked.png");
            if (title) title->setTextColor(ready ? kTitleColour : kRestingTextColour);
            description->setTextColor(ready ? kDescriptionColour : kRestingTextColour);
            if (engine::Node* icon = row->getChildByName("sptIcon")) icon->setOpacity(ready ? 255 : 150);
        }
    }
}
