/*
 * Pays for a watched video, then shows what was paid. rewardVideoLater applies the pending kind to
 * the skills, the rain, the gems, the relic points or the life, and passes that same kind to
 * showRewardPopup, which takes title and icon from the table behind rewardLook. A kind outside the
 * table pays nothing and gets a popup with an empty title and no icon.
 */
#include <iterator>
#include <string>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/base/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

// How each kind is shown: the icon (a file), its size, and the title's key with the number it carries (-1:
// none).
struct RewardLook {
    const char* icon;
    engine::Size iconSize;
    const char* titleKey;
    int number;
};

// The kind is the row's index, so the rows must stay in the order of the VIDEO_REWARD_ values. The
// pointer refers to static storage and stays valid; null means there is no such row.
const RewardLook* rewardLook(int kind) {
    static const RewardLook kLooks[] = {
        {"skill3.png", {92, 92}, "cooltime reset", -1},
        {"UI/shop/gem_0.png", {92, 92}, "get gem amount", HelloWorldScene::VIDEO_GEM_AMOUNT},
        {"icon_relic.png", {42, 42}, "get relic amount", HelloWorldScene::VIDEO_RELIC_POINT_AMOUNT},
        {"UI/shop/blessing_shoure.png", {92, 92}, "double life for min", HelloWorldScene::VIDEO_RAIN_MINUTES},
        {"icon_life.png", {42, 32}, "skill description 1", HelloWorldScene::VIDEO_LIFE_TAPS},
    };
    // With five rows, kind 4 gives the last one, while 5 and -1 give null.
    if (kind < 0 || kind >= static_cast<int>(std::size(kLooks))) return nullptr;
    return &kLooks[kind];
}

}  // namespace

std::string HelloWorldScene::getVideoRewardTitle(int kind) {
    const RewardLook* look = rewardLook(kind);
    if (!look) return "";
    const std::string text = GameManager::getText(look->titleKey);
    // A title without a number skips the formatting and is returned as looked up.
    return look->number < 0 ? text : safeFormat(text, {look->number});
}

void HelloWorldScene::rewardVideoLater(float /*dt*/) {
    engine::logDebug("reward video");
    GameManager* manager = GameManager::getInstance();
    // The kind is read now: a video asked for since the report would change what is paid.
    const int kind = manager->pendingVideoKind;
    switch (kind) {
        case VIDEO_REWARD_SKILL_RESET:
            resetSkills();
            break;
        case VIDEO_REWARD_BLESS_RAIN:
            startRaining(VIDEO_RAIN_MINUTES);
            break;
        case VIDEO_REWARD_GEM:
            manager->addGem(VIDEO_GEM_AMOUNT);
            updateCurrencyLabels();
            break;
        case VIDEO_REWARD_RELIC_POINT:
            addRelicPoint(VIDEO_RELIC_POINT_AMOUNT);
            updateCurrencyLabels();
            break;
        case VIDEO_REWARD_LIFE: {
            // The product is built in a BigNum of its own, so tapReward keeps its value for later
            // taps.
            BigNum gain;
            gain.setNum(*tapReward);
            gain.multiply(static_cast<float>(VIDEO_LIFE_TAPS));
            theLife->addNum(gain);
            updateCurrencyLabels();
            saveLife();
            break;
        }
        default:
            break;
    }
    // The popup comes after the payment, so a reward stands even when the popup cannot be opened.
    showRewardPopup(kind);
}

void HelloWorldScene::showRewardPopup(int kind) {
    const RewardLook* look = rewardLook(kind);
    engine::Node* root = engine::ui::LayoutLoader::createNode("rewardPopup.csb");
    // The first slot: whatever is open there (an absence summary that came back with the game) is closed first.
    if (!openPopup(root, PopupPlace::First, true, {"btnBlock", "frame/btnCloseBig", "frame/btnOk"})) return;
    // This title is already translated and formatted, so it is set as text; the button below
    // passes a key instead.
    GameManager::setStringWithLocalizedFont(getVideoRewardTitle(kind), findWidget<engine::ui::Text>(root, "frame/lblTitle"));
    auto* icon = findWidget<engine::ui::ImageView>(root, "frame/sptIcon");
    if (look) {
        icon->loadTexture(look->icon);
        icon->setContentSize(look->iconSize);
    } else {
        icon->setVisible(false);
    }
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/btnOk/lblText"), "ok");
}
