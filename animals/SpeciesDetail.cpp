/*
 * Shows the detail popup for a species rather than for one placed animal, with two conditions and
 * their check marks, and two buttons with counts. It reuses the layout opened by
 * openAnimalDetailLayout and reaches its parts by name, so a widget renamed in the layout must be
 * renamed here too.
 */
#include <string>

#include "animals/AnimalArea.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

// What only the animal detail shows; this popup shares its layout and keeps them out of sight.
const char* const kAnimalDetailOnly[] = {"lblLevel", "lblSurvivalPower", "sptLock", "btnReturn"};

}  // namespace

void HelloWorldScene::showAnimalDetail(int species) {
    closePopup();
    // The layout's nine-slice setting of the backdrop stays as it is here.
    engine::Node* frame = openAnimalDetailLayout(species, species, false);
    if (!frame) return;
    for (const char* name : kAnimalDetailOnly) findWidget<engine::ui::Widget>(frame, name)->setVisible(false);

    const bool conditions[] = {isAnimalCondition0Meet(species), isAnimalCondition1Meet(species)};
    const std::string texts[] = {getAnimalCondition0(species), getAnimalCondition1(species)};
    for (int k = 0; k < 2; ++k) {
        auto* check = findWidget<engine::ui::ImageView>(frame, indexedName("sptCheck", k));
        check->loadTexture(conditions[k] ? "sptChecked.png" : "sptUnchecked.png");
        // The first mark is always shown, the second only when its condition has a text; otherwise
        // a mark would stand beside an empty line.
        check->setVisible(k == 0 || !texts[k].empty());
        auto* label = findWidget<engine::ui::Text>(frame, indexedName("lblCondition", k));
        label->setString(texts[k]);
        label->setVisible(true);
    }

    // Both buttons count against the same total: with 2 animals stored, 3 in the current area and
    // 7 overall they read "2/7" and "3/7". Animals in other areas appear in the total alone.
    const int total = getTotalAnimalCount(species);
    const int onField = getAnimalCountInArea(currentArea, species);
    const int stored = getAnimalCountInArea(AREA_PROTECTED, species);
    const struct {
        const char* button;
        const char* key;
        int count;
        void (HelloWorldScene::*handler)();
    } buttons[] = {
        {"btnInput", "put in", stored, &HelloWorldScene::onAnimalPutInClick},
        {"btnOutput", "put out", onField, &HelloWorldScene::onAnimalPutOutClick},
    };
    for (const auto& b : buttons) {
        auto* button = findWidget<engine::ui::Button>(frame, b.button);
        button->setVisible(true);
        // The listener runs long after this method has returned, when the buttons array is gone,
        // so it captures a copy of the method pointer instead of a reference to b.
        const auto handler = b.handler;
        button->addClickEventListener([this, handler](engine::Ref*) { (this->*handler)(); });
        GameManager::setLocalizedString(findWidget<engine::ui::Text>(button, "sptDescription"), b.key);
        findWidget<engine::ui::Text>(button, "lblCount")->setString(safeFormat("%d/%d", {b.count, total}));
    }
}
