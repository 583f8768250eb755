/*
 * Builds and refreshes the relic page: a row for each owned relic in order of relic number, the
 * draw and manage buttons, and the equip slots. resetRelic makes the rows anew and then calls
 * updateRelic, which fills in their texts, colours and button states; updateRelic alone keeps the
 * rows unless their number no longer matches the relics owned. A row's name carries its place in
 * the list, while its button's tag carries the relic number, and the two differ as soon as a lower
 * relic is not owned.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "animals/RelicRowCheck.h"
#include "foundation/GameManager.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Text;
using engine::ui::Widget;

namespace {

// What a relic row does not show of the generic row it copies.
const char* const kRowLeftovers[] = {"sptCheck0", "sptCheck1", "lblCondition0", "lblCondition1", "sptLock"};

constexpr const char* kRowBackground = "ui_list_bg.png";
constexpr const char* kRowBackgroundGettingReady = "ui_list_bg_locked.png";
constexpr const char* kButtonImage = "btnUpgrade.png";
constexpr const char* kButtonImageEquipped = "btnSelected.png";
constexpr const char* kStarImage = "sptStar.png";
constexpr const char* kStarName = "star";
// Drawn above the icon's other children.
constexpr int kStarZ = 100;
constexpr float kStarY = 2;

const engine::Color4B kNameColour(94, 93, 73, 255);
const engine::Color4B kEffectColour(142, 137, 103, 255);
const engine::Color4B kNameColourGettingReady(250, 248, 214, 255);
const engine::Color4B kEffectColourGettingReady(206, 202, 169, 255);
// The equipped button's pale picture takes dark letters; the others light ones.
const engine::Color4B kButtonTextColour(255, 255, 255, 255);
const engine::Color4B kButtonPriceColour(255, 236, 79, 255);
const engine::Color4B kEquippedTextColour(94, 93, 73, 255);
const engine::Color4B kUnequipColour(168, 72, 48, 255);

constexpr float kRowIconRaise = 5;
constexpr float kButtonLabelHighY = 58;  // above the price or countdown
constexpr float kCountdownOffset = -4;
constexpr float kDrawLabelY = 45;
const engine::Size kSlotIconSize(92, 92);
constexpr float kSlotIconScale = 0.88f;
constexpr float kSlotIconY = 50;

// The position in this result is the row index, and the value there is the relic number.
// buildRelicRows and updateRelic both use it, so they agree on which row belongs to which relic.
std::vector<int> ownedRelics(const HelloWorldScene& scene) {
    std::vector<int> owned;
    for (int relic = 0; relic < scene.getRelicCount(); ++relic) {
        if (scene.isRelicUnlocked(relic)) owned.push_back(relic);
    }
    return owned;
}

}  // namespace

// The icon's presence tells whether the price is still there, so a repeated call on the same node
// does nothing. updateRelic relies on this, as it calls it at every refresh.
void HelloWorldScene::removeRelicPrice(engine::Node* node) {
    if (!node || !node->getChildByName("sptIcon")) return;
    node->removeChildByName("sptIcon");
    node->removeChildByName("lblPrice");
}

void HelloWorldScene::resetRelic() {
    // Without the list or the row template there is nothing to build yet.
    if (!relicListView || !listItemTemplate) return;
    buildRelicRows();
    updateRelic();
}

void HelloWorldScene::buildRelicRows() {
    relicListView->removeAllChildren();
    const std::vector<int> owned = ownedRelics(*this);
    const float pitch = static_cast<float>(listRowPitch());
    relicListView->setInnerContainerSize(engine::Size(screenlayout::kPageWidth, pitch * static_cast<float>(owned.size())));
    // The container is never lower than the page: rows hang from its top.
    const float top = relicListView->getInnerContainerSize().height;
    for (size_t k = 0; k < owned.size(); ++k) {
        const int relic = owned[k];
        Widget* row = listItemTemplate->clone();
        relicListView->addChild(row);
        // Rows go downwards from the top: with a top of 1000 and a pitch of 150 they stand at
        // 1000, 850 and 700.
        row->setPosition(engine::Vec2(LIST_ROW_X, top - pitch * static_cast<float>(k)));
        // updateRelic finds the row again by this name.
        row->setName(indexedName("item", static_cast<int>(k)));
        ImageView* icon = findWidget<ImageView>(row, "sptIcon");
        icon->loadTexture(getRelicIconFile(relic));
        Button* button = findWidget<Button>(row, "btnUpgrade");
        bindClick(button, &HelloWorldScene::onRelicItemClick);
        // onRelicItemClick reads the relic number from this tag, so it must not hold the row
        // index.
        button->setTag(relic);
        for (const char* name : kRowLeftovers) row->removeChildByName(name);
        // Comes after the texture is loaded, because the stars are centred on the icon's current
        // width.
        addStarToIcon(icon, relic);
        icon->setPositionY(icon->getPositionY() + kRowIconRaise);
    }
}

void HelloWorldScene::updateRelic() {
    if (!relicListView || !relicItem) return;
    const std::vector<int> owned = ownedRelics(*this);
    // A relic gained without a rebuild would have no row to show it in.
    if (listItemTemplate && relicListView->getInnerContainer()->getChildrenCount() != owned.size()) buildRelicRows();
    for (size_t k = 0; k < owned.size(); ++k) {
        // A row that cannot be found is passed over, and the others are still refreshed.
        if (auto* row = dynamic_cast<Widget*>(relicListView->getChildByName(indexedName("item", static_cast<int>(k))))) {
            updateRelicRow(row, owned[k]);
        }
    }

    Button* draw = findWidget<Button>(relicItem, "btnUpgrade");
    removeRelicPrice(draw);
    Text* drawLabel = findWidget<Text>(draw, "lblDescription");
    drawLabel->setPositionY(kDrawLabelY);
    GameManager::setLocalizedString(drawLabel, "discover relic");
    GameManager::setLocalizedString(findWidget<Text>(relicItem, "btnManage/lblDescription"), "manage");

    for (int slot = 0; slot < RELIC_SLOT_COUNT; ++slot) {
        if (!isRelicSlotUnlocked(slot)) continue;  // the layout's lock and price stay
        engine::Node* holder = findWidget<engine::Node>(relicItem, indexedName("slot", slot));
        removeRelicPrice(holder);
        ImageView* icon = findWidget<ImageView>(holder, "sptLock");
        // The icon is moved only when it shows a relic; in an empty slot it has just been hidden.
        if (showRelicInSlot(icon, slot, kSlotIconScale) >= 0) icon->setPositionY(kSlotIconY);
    }
}

// Shows the slot's relic in the holder and returns its number. For an empty slot it hides the
// holder and returns a negative number, which callers use to skip their own placing.
int HelloWorldScene::showRelicInSlot(ImageView* holder, int slot, float scale) {
    const int relic = getRelicInSlot(slot);
    holder->setVisible(relic >= 0);
    if (relic < 0) return relic;
    holder->loadTexture(getRelicIconFile(relic));
    // Has to come before the size is set, so that the slot size holds instead of the picture's
    // own. The stars added below are centred on that size.
    holder->ignoreContentAdaptWithSize(false);
    holder->setContentSize(kSlotIconSize);
    holder->setScale(scale);
    addStarToIcon(holder, relic);
    return relic;
}

void HelloWorldScene::updateRelicRow(Widget* row, int relic) {
    // Frees the relic once its delay has run out, so the row shows it free in this same refresh.
    const std::optional<int> secondsLeft = refreshRelicReady(relic);
    // Read after refreshRelicReady, which may just have ended the delay; read earlier, it would
    // give the row the colours of a relic still getting ready.
    const bool gettingReady = getRelicReadyStartedTime(relic) > 0;

    Text* name = findWidget<Text>(row, "lblDescription");
    GameManager::setLocalizedString(name, "relic_" + std::to_string(relic));
    Text* effects = findWidget<Text>(row, "lblDescription_0");
    GameManager::setStringWithLocalizedFont(getRelicEffect0(relic) + "\n" + getRelicEffect1(relic), effects);
    name->setTextColor(gettingReady ? kNameColourGettingReady : kNameColour);
    effects->setTextColor(gettingReady ? kEffectColourGettingReady : kEffectColour);
    if (auto* background = dynamic_cast<ImageView*>(row)) {
        background->loadTexture(gettingReady ? kRowBackgroundGettingReady : kRowBackground);
    }

    Button* button = findWidget<Button>(row, "btnUpgrade");
    const engine::Size size = button->getContentSize();
    Text* label = findWidget<Text>(button, "lblDescription");
    Text* price = findWidget<Text>(button, "lblPrice");
    ImageView* clock = findWidget<ImageView>(button, "sptIcon");
    // Rows are reused between refreshes, so the clock and price start from a known state here, and
    // each case below changes only what it needs.
    clock->setVisible(false);
    price->setVisible(true);
    const bool equipped = isRelicInUse(relic);
    label->setTextColor(equipped ? kEquippedTextColour : kButtonTextColour);
    price->setTextColor(equipped ? kUnequipColour : kButtonPriceColour);
    if (equipped) {
        label->setPositionY(kButtonLabelHighY);
        GameManager::setLocalizedString(label, "equipped");
        GameManager::setLocalizedString(price, "unequip");
        // The countdown case may have moved this text aside to make room for the clock, so it is
        // centred again.
        price->setPositionX(size.width / 2);
        button->loadTextures(kButtonImageEquipped, kButtonImageEquipped);
        return;
    }
    price->setVisible(false);
    // An empty value means that no delay is running and the relic can be equipped.
    if (secondsLeft) {
        label->setPositionY(kButtonLabelHighY);
        GameManager::setLocalizedString(label, "getting ready");
        clock->setVisible(true);
        GameManager::setTimeLeft(price, *secondsLeft);
        price->setVisible(true);
        GameManager::alignToCenter(clock, price, 0, size.width / 2, kCountdownOffset);
    } else {
        label->setPositionY(size.height / 2);
        GameManager::setLocalizedString(label, "equip");
    }
    button->loadTextures(kButtonImage, kButtonImage);
}

// Toggles the relic whose button was pressed. An equipped one is taken off, one getting ready is
// left alone, and a free one is equipped if a slot is open.
void HelloWorldScene::onRelicItemClick(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int relic = button->getTag();
    if (isRelicInUse(relic)) {
        unequipRelic(relic);
    } else if (getRelicReadyStartedTime(relic) > 0) {
        return;  // still getting ready: the row already says so
    } else if (getUnlockedRelicSlotCount() > static_cast<int>(getEquippedRelics().size())) {
        equipRelic(relic);
    } else {
        GameManager::showDisposableMessage("out of relic slot", this);
    }
    // This replaces the rows, including the one holding the pressed button, so the button must not
    // be used after it. The relic number was copied out beforehand.
    resetRelic();
    updateCurrencyLabels();
}

void HelloWorldScene::onRelicSlotClick(engine::Ref* sender) {
    auto* slot = dynamic_cast<engine::Node*>(sender);
    // The tag must be a slot number here. A press on an unlocked slot does nothing.
    if (slot && !isRelicSlotUnlocked(slot->getTag())) tryUnlockRelicSlot(slot->getTag());
}

void HelloWorldScene::tryUnlockRelicSlot(int slot) {
    // Only a slot that exists and is still locked is for sale: nothing is ever paid for nothing.
    if (slot < RELIC_FREE_SLOT_COUNT || slot >= RELIC_SLOT_COUNT || isRelicSlotUnlocked(slot)) return;
    GameManager* manager = GameManager::getInstance();
    // Checked before anything changes, so a refusal leaves both the gems and the slot as they
    // were.
    if (manager->getGem() < relicSlotPrice) {
        GameManager::showDisposableMessage("not enough gem", this);
        manager->playSoundEffect(SOUND_POPUP_NEGA);
        return;
    }
    manager->addGem(-relicSlotPrice);
    updateCurrencyLabels();
    unlockRelicSlot(slot);
    // Refreshes the page first; the popup, if one is open, is dealt with after it.
    onRelicClick();
    if (popupFirst) {
        // Bought from the management popup: it opens again with the new slot.
        closePopup();
        onRelicManageClick(nullptr);
    }
    GameManager::showDisposableMessage("relic slot unlocked", this);
}

// Puts as many stars on the node as the relic's grade. The old ones are removed by name first, so
// a repeated call does not pile them up, and grade 0 leaves the icon bare.
void HelloWorldScene::addStarToIcon(engine::Node* node, int relic) {
    if (!node) return;
    while (engine::Node* star = node->getChildByName(kStarName)) node->removeChild(star);
    // Grades run 0 to 5; a damaged table's grade must not make a sprite per unit of it.
    const int grade = std::clamp(getRelicGrade(relic), 0, kMaxRelicGrade);
    const float width = node->getContentSize().width;
    for (int i = 0; i < grade; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStarImage);
        const float starWidth = star->getContentSize().width;
        // Centre of the leftmost star, cut to a whole unit, such that the row is centred on the
        // icon. With a width of 92, a star width of 25 and grade 2, (92 - 50) / 2 + 12.5 is 33.5,
        // cut to 33, and the second star stands at 58.
        const int firstX = static_cast<int>((width - starWidth * static_cast<float>(grade)) / 2 + starWidth / 2);
        star->setPosition(engine::Vec2(static_cast<float>(firstX) + starWidth * static_cast<float>(i), kStarY));
        star->setName(kStarName);
        node->addChild(star, kStarZ);
    }
}
