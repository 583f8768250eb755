#include <cstdlib>
#include <iterator>
#include <string>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "platform/base/Log.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

// A fifth of the tab presses asks for an interstitial; the tab changes at once whatever the ad does.
constexpr int kAdChancePercent = 20;
constexpr const char* kAdPlacement = "interstitial";

constexpr const char* kTabTextKeys[] = {"field", "animal", "collection", "relic", "map", "shop", "achievement"};
constexpr const char* kTabOnImage = "MainBtn_On_pixel.png";
constexpr const char* kTabOffImage = "MainBtn_Off_pixel.png";
const engine::Color3B kSelectedColour(255, 255, 255);
const engine::Color3B kIconOffColour(148, 126, 65);
const engine::Color3B kLabelOffColour(118, 97, 40);

void showIfSet(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Exactly one fold button shows: "btnAppear" while the menu is folded, "btnHidden" while it is out. The
// relayout then re-opens the visible page, so the tab sound follows the fold sound.
void foldMenu(HelloWorldScene& scene, bool folded) {
    GameManager::getInstance()->playSoundEffect(folded ? SOUND_BTN_MENU_DOWN : SOUND_BTN_MENU_UP);
    if (!scene.mainLayout) return;
    findWidget<engine::Node>(scene.mainLayout, "btnAppear")->setVisible(folded);
    findWidget<engine::Node>(scene.mainLayout, "btnHidden")->setVisible(!folded);
    scene.updateOrientation();
}

}  // namespace

void HelloWorldScene::onMainMenuClick(engine::Ref* sender) {
    // The draw animation owns the screen until it ends.
    if (creatingAnimal) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        engine::log("main menu: a press without a button");
        return;
    }
    if (std::rand() % 100 < kAdChancePercent) engine::PluginSdk::get().ads().show(kAdPlacement);
    setAbsentRewardTime();
    onTabChange(button->getTag());
    if (isMenuFolded()) OnAppearClick(nullptr);
}

void HelloWorldScene::onTabChange(int tab) {
    openTabPage(tab);
    // The bulk-upgrade offer belongs to the page it was shown on. Hidden, not only transparent: a transparent
    // button still takes touches and would sell 10 or 100 tree levels from under another page.
    for (engine::ui::Button* offer : {upgrade10Button, upgrade100Button}) {
        if (!offer) continue;
        offer->setOpacity(0);
        offer->setVisible(false);
    }
    selectedTab = tab;
    updateMainButtons();
    updateMainMenuRedBean();
}

void HelloWorldScene::openTabPage(int tab) {
    switch (tab) {
    case TAB_FIELD: onTreeClick(); break;
    case TAB_ANIMAL: onAnimalClick(); break;
    case TAB_COLLECTION: onCollectionClick(); break;
    case TAB_RELIC: onRelicClick(); break;
    case TAB_MAP: onMapClick(); break;
    case TAB_SHOP: onShopClick(); break;
    case TAB_ACHIEVEMENT: onAchievementClick(); break;
    default: break;  // no such tab: no page opens
    }
}

void HelloWorldScene::onTreeClick() {
    showScrollView(TAB_FIELD);
    updateMainTreeItem();
}

void HelloWorldScene::onAnimalClick() {
    showScrollView(TAB_ANIMAL);
    updateVisibleItemsOnAnimalTap();
    updateAnimalTapDescription();
}

void HelloWorldScene::onCollectionClick() {
    showScrollView(TAB_COLLECTION);
    updateCollectionItems();
}

void HelloWorldScene::onRelicClick() {
    showScrollView(TAB_RELIC);
    updateRelic();
}

void HelloWorldScene::onMapClick() {
    showScrollView(TAB_MAP);
    updateMap();
}

void HelloWorldScene::onShopClick() {
    showScrollView(TAB_SHOP);
    updateShopItems();
}

void HelloWorldScene::showScrollView(int tab) {
    GameManager::getInstance()->playSoundEffect(SOUND_BTN_POSI);
    visibleTab = tab;
    engine::Node* const pages[] = {plantListView, animalListView, collectionView, relicListView,
                                   mapView,       shopView,       achievementItem};
    for (int page = 0; page < static_cast<int>(std::size(pages)); ++page) showIfSet(pages[page], page == tab);
}

void HelloWorldScene::updateMainButtons() {
    for (size_t i = 0; i < mainMenuButtons.size(); ++i) {
        engine::ui::Button* button = mainMenuButtons.at(i);
        auto* label = findWidget<engine::ui::Text>(button, "lbl");
        auto* icon = findWidget<engine::Node>(button, "icon");
        const bool selected = static_cast<int>(i) == selectedTab;
        button->loadTextureNormal(selected ? kTabOnImage : kTabOffImage);
        icon->setColor(selected ? kSelectedColour : kIconOffColour);
        label->setTextColor(engine::Color4B(selected ? kSelectedColour : kLabelOffColour, 255));
        if (i < std::size(kTabTextKeys)) GameManager::setLocalizedString(label, kTabTextKeys[i]);
    }
    // The header rows above the pages belong to single tabs.
    showIfSet(treeItem, selectedTab == TAB_FIELD);
    showIfSet(animalItem, selectedTab == TAB_ANIMAL);
    showIfSet(relicItem, selectedTab == TAB_RELIC);
}

void HelloWorldScene::updateCurrencyLabels() {
    if (!mainLayout) return;
    engine::Node* status = findWidget<engine::Node>(mainLayout, "pnlStatus");
    if (tapReward) findWidget<engine::ui::Text>(status, "lblTap")->setString(tapReward->getExpression());
    if (lifePerSecond) findWidget<engine::ui::Text>(status, "lblTime")->setString(lifePerSecond->getExpression());
    findWidget<engine::ui::Text>(status, "lblRelic")->setString(std::to_string(getRelicPoint()));
    findWidget<engine::ui::Text>(status, "lblGem")->setString(std::to_string(GameManager::getInstance()->getGem()));
}

bool HelloWorldScene::isMenuFolded() const {
    return mainLayout && findWidget<engine::Node>(mainLayout, "btnAppear")->isVisible();
}

void HelloWorldScene::OnHideClick(engine::Ref*) { foldMenu(*this, true); }

void HelloWorldScene::OnAppearClick(engine::Ref*) { foldMenu(*this, false); }
