#include "foundation/BigNum.h"
#include "platform/ui/ImageView.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {
constexpr const char* kDotName = "redBean";
constexpr const char* kDotImage = "notice_point_2.png";     // also the dot of the tab that is chosen
constexpr const char* kDotImageOther = "notice_point_1.png";  // the dot of every other tab
}  // namespace

void HelloWorldScene::addRedBean(engine::Node* node, const engine::Vec2& point) {
    if (!node) return;
    engine::ui::ImageView* dot = engine::ui::ImageView::create(kDotImage);
    node->addChild(dot);
    if (point == engine::Vec2(0, 0)) {
        dot->setPosition(engine::Vec2(-dot->getContentSize().width / 2, node->getContentSize().height / 2));
    } else {
        dot->setPosition(point);
    }
    dot->setName(kDotName);
    dot->setVisible(false);
}

void HelloWorldScene::showRedBean(engine::Node* node, bool visible) {
    if (!node) return;
    if (engine::Node* dot = node->getChildByName(kDotName)) dot->setVisible(visible);
}

void HelloWorldScene::updateMainMenuRedBean() {
    auto tab = [this](int index) -> engine::Node* {
        return index < static_cast<int>(mainMenuButtons.size()) ? mainMenuButtons.at(index) : nullptr;
    };
    // The chosen tab's dot is drawn in the other picture; both are set again on every call.
    auto paintTabDot = [this, &tab](int index) {
        engine::Node* button = tab(index);
        if (auto* dot = button ? button->getChildByName<engine::ui::ImageView*>(kDotName) : nullptr) {
            dot->loadTexture(selectedTab == index ? kDotImage : kDotImageOther);
        }
    };

    showRedBean(tab(TAB_SHOP), true);
    showRedBean(tab(TAB_ACHIEVEMENT), isAchievementRedBeanEnabled());
    paintTabDot(TAB_SHOP);
    paintTabDot(TAB_ACHIEVEMENT);

    // Life must be above the price (equal is not enough); relic points may equal theirs.
    const bool animalAffordable = theLife && nextAnimalPrice && theLife->IsBiggerThanThis(*nextAnimalPrice) > 0;
    const int relicPoints = getRelicPoint();
    const bool rareAffordable = relicPoints >= gerRareAnimalPointPrice();
    if (animalItem) {
        showRedBean(findWidget<engine::Node>(animalItem, "itemAnimal_0/btnUpgrade"), animalAffordable);
        showRedBean(findWidget<engine::Node>(animalItem, "itemAnimal_1/btnUpgrade"), rareAffordable);
    }
    showRedBean(tab(TAB_ANIMAL), animalAffordable || rareAffordable);

    const bool relicAffordable = relicPoints >= getRelicPrice();
    showRedBean(tab(TAB_RELIC), relicAffordable);
    if (relicItem) showRedBean(findWidget<engine::Node>(relicItem, "btnUpgrade"), relicAffordable);
    paintTabDot(TAB_ANIMAL);
    paintTabDot(TAB_RELIC);
}
