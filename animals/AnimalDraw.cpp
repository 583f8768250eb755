/*
 * Prices and runs the animal draws, paid with life, relic points or gems. Each draw first asks
 * mayStartDraw, then checks the price, settles on a species, takes the payment and hands the
 * catalogue index to createAnimal. Choosing before paying means that an empty class or catalogue
 * costs the player nothing. Life and relic-point prices are worked out from the stored animal ids,
 * so they follow the herd as it grows and shrinks; gem prices come from members of the scene.
 */
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "animals/AnimalArea.h"
#include "animals/AnimalKeys.h"
#include "animals/StoredAnimalIds.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/UniformRandom.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

constexpr const char* kDrawPopupFile = "rareAnimalGet.csb";
constexpr const char* kNormalClass = "normal";
constexpr const char* kRareClass = "rare";
constexpr float kPickTabPriceCentreX = 69;
constexpr float kPickTabPriceGap = 10;
constexpr float kPopupPriceGap = 5;

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
void countOneMore(const std::string& key) { store().setIntegerForKey(key, store().getIntegerForKey(key, 0) + 1); }

void refuseForPrice(HelloWorldScene* scene, const char* textKey) {
    GameManager::showDisposableMessage(textKey, scene);
    GameManager::getInstance()->playSoundEffect(SOUND_POPUP_NEGA);
}

}  // namespace

// Rebuilds the price from the first price each time instead of updating it step by step, so
// animals that have left the herd need no undoing.
void HelloWorldScene::updateNextAnimalPrice() {
    if (!nextAnimalPrice) return;
    nextAnimalPrice->resetNum();
    nextAnimalPrice->addNum(FIRST_ANIMAL_PRICE, 0);
    if (csvNormalAnimalPrice.empty()) return;  // the draw refuses; the loader named the empty table
    // Each normal animal owned multiplies by the factor of its purchase number, in id order; one returned to
    // nature or hunted no longer counts, so the price falls again. A herd past the possession limit cannot
    // draw at all, so its price stops there: a damaged store's many ids would otherwise grow the number to
    // tens of thousands of digits on every refresh.
    const int limit = getMaxAnimalPossessCount();
    // Counts only the owned normal animals met so far. It serves both as the row of the next
    // factor and as the test against the limit.
    int purchase = 0;
    for (int id : storedAnimalIds()) {
        if (purchase >= limit) break;
        if (!isOwnedArea(getArea(id))) continue;
        if (catalogueCell(csvAnimalClass, getAnimalIndexForID(id)) != kNormalClass) continue;
        // With factors 2, 3 and 5 and two normal animals owned, the next one costs the first price
        // times 2 times 3. A herd longer than the table keeps multiplying by the last factor.
        const int factor = priceForPurchase(csvNormalAnimalPrice, purchase).value_or(1);
        nextAnimalPrice->multiply(static_cast<float>(factor));
        ++purchase;
    }
}

void HelloWorldScene::updateAnimalPickTab() {
    updateNextAnimalPrice();
    if (!animalItem || !nextAnimalPrice) return;
    auto* price = findWidget<Text>(animalItem, "itemAnimal_0/btnUpgrade/lblPrice");
    price->setString(nextAnimalPrice->getExpression());
    GameManager::alignToCenter(findWidget<engine::Node>(animalItem, "itemAnimal_0/btnUpgrade/sptIcon"), price,
                               kPickTabPriceGap, kPickTabPriceCentreX, 0);
}

int HelloWorldScene::gerRareAnimalPointPrice() const {
    // INT_MAX stands for "no price": it keeps the result an ordinary int that can be compared and
    // shown. onGetRareAnimalByPoint refuses an empty table before it asks for the price.
    if (csvRareAnimalPointPrice.empty()) return INT_MAX;
    int rare = 0;
    for (int id : storedAnimalIds()) {
        if (isOwnedArea(getArea(id)) && catalogueCell(csvAnimalClass, getAnimalIndexForID(id)) == kRareClass) ++rare;
    }
    // Rare animals bought with gems leave the relic-point price where it was; below row 0 reads the last row.
    const int purchase = rare - store().getIntegerForKey(animalkeys::kAnimalByGem, 0);
    // Five rare animals owned and two bought with gems give purchase 3, the fourth loaded row.
    return priceForPurchase(csvRareAnimalPointPrice, purchase).value_or(INT_MAX);
}

// Gives the catalogue index of a random species of the class, or no value when the class has none.
// Callers must test the result before they charge.
std::optional<int> HelloWorldScene::pickAnimalOfClass(const std::string& animalClass) const {
    std::vector<int> candidates;
    for (int s = 0; s < getSpeciesCount(); ++s) {
        if (catalogueCell(csvAnimalClass, s) == animalClass) candidates.push_back(s);
    }
    if (candidates.empty()) {
        engine::log("no \"%s\" species in the catalogue: the draw is refused", animalClass.c_str());
        return std::nullopt;
    }
    // The list cannot be empty here, which the remainder relies on. With 5 candidates, a random 13
    // picks position 3.
    return candidates[static_cast<size_t>(uniformRandomInt()) % candidates.size()];
}

// The limit is exclusive: with a limit of 10, the draw goes ahead at 9 animals and is refused at
// 10. A draw already running is refused silently, the full herd with a message.
bool HelloWorldScene::mayStartDraw() {
    if (creatingAnimal) return false;
    // Animals kept off the field do not count.
    if (getTotalAnimalCountInArea(currentArea) < getMaxAnimalPossessCount()) return true;
    GameManager::showDisposableMessage("exceed max animal possess count", this);
    return false;
}

void HelloWorldScene::onPickNormalAnimalClick(engine::Ref*) { onGetNormalAnimalByPoint(); }

void HelloWorldScene::onPickRareAnimalClick(engine::Ref*) { showAnimalDrawPopup(true); }

// Only tests the balance and tells the player when it falls short. The caller takes the gems
// later, once a species is certain.
bool HelloWorldScene::hasGems(int price) {
    if (GameManager::getInstance()->getGem() >= price) return true;
    refuseForPrice(this, "not enough gem");
    return false;
}

void HelloWorldScene::onGetNormalAnimalByPoint() {
    if (!mayStartDraw()) return;
    // Without factors updateNextAnimalPrice stops at the first price, and every draw would then
    // cost just that.
    if (csvNormalAnimalPrice.empty()) {
        engine::log("normal draw refused: the price table is empty");
        return;
    }
    // The price as the store has it now, which is also what the button shows from here on.
    updateAnimalPickTab();
    // A negative result means that the life held is less than the price.
    if (theLife->IsBiggerThanThis(*nextAnimalPrice) < 0) {
        refuseForPrice(this, "not enough life");
        return;
    }
    const std::optional<int> species = pickAnimalOfClass(kNormalClass);
    if (!species) return;
    // The new animal has no stored id yet, so nextAnimalPrice is still the price of this purchase.
    // createAnimalDone refreshes it for the next one.
    theLife->subtractNum(*nextAnimalPrice);
    handleTheLifeChanged();
    createAnimal(*species);
}

void HelloWorldScene::onGetNormalAnimalByGem() {
    if (!mayStartDraw()) return;
    // Gem draws use a fixed price and need neither price table.
    if (!hasGems(normalAnimalGemPrice)) return;
    // Any of the first rows, whatever its class.
    const int pool = std::min(GEM_DRAW_SPECIES, getSpeciesCount());
    if (pool <= 0) {
        engine::log("gem draw refused: the catalogue is empty");
        return;
    }
    GameManager::getInstance()->addGem(-normalAnimalGemPrice);
    updateCurrencyLabels();
    // The index is drawn straight from the first rows: a catalogue of 6 rows and a larger
    // GEM_DRAW_SPECIES give 0 to 5. The pool was checked above because a remainder by zero is
    // undefined.
    createAnimal(uniformRandomInt() % pool);
    // Closes the popup the draw was started from. The popup of the new animal opens later, from
    // createAnimalDone, so this does not touch it.
    closePopup();
}

void HelloWorldScene::onGetRareAnimalByPoint() {
    if (!mayStartDraw()) return;
    if (csvRareAnimalPointPrice.empty()) {
        engine::log("rare draw refused: the relic-point price table is empty");
        return;
    }
    // Read once, so the amount tested is also the amount charged, although the herd changes during
    // the draw.
    const int price = gerRareAnimalPointPrice();
    if (getRelicPoint() < price) {
        refuseForPrice(this, "not enough relic point");
        return;
    }
    const std::optional<int> species = pickAnimalOfClass(kRareClass);
    if (!species) return;
    addRelicPoint(-price);
    createAnimal(*species);
    countOneMore(animalkeys::kTotalRareAnimalCreate);
    closePopup();
}

void HelloWorldScene::onGetRareAnimalByGem() {
    if (!mayStartDraw()) return;
    if (!hasGems(rareAnimalGemPrice)) return;
    // Chosen before the gems are taken, so a catalogue without rare species costs nothing.
    const std::optional<int> species = pickAnimalOfClass(kRareClass);
    if (!species) return;
    GameManager::getInstance()->addGem(-rareAnimalGemPrice);
    updateCurrencyLabels();
    // Balances the new animal in the relic-point price: with 4 rare owned and 1 bought by gems the
    // purchase is 3, and afterwards 5 less 2 is still 3.
    countOneMore(animalkeys::kAnimalByGem);
    createAnimal(*species);
    countOneMore(animalkeys::kTotalRareAnimalCreate);
    closePopup();
}

// One layout serves both kinds of draw; the flag picks the texts and the handlers. It does nothing
// while a draw is running.
void HelloWorldScene::showAnimalDrawPopup(bool rare) {
    if (creatingAnimal) return;
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode(kDrawPopupFile);
    if (!openPopup(root, PopupPlace::First)) return;
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblTitle"), rare ? "pick rare" : "pick normal");
    GameManager::setLocalizedString(findWidget<Text>(root, "frame/lblDescription"),
                                    rare ? "get rare animal" : "get normal animal");
    using Handler = void (HelloWorldScene::*)();
    // Pairs each button's path with the member function it calls, so the loop below can set up
    // both buttons alike.
    const struct {
        const char* path;
        Handler handler;
        int price;
    } buttons[] = {
        {"frame/btnRelic", rare ? &HelloWorldScene::onGetRareAnimalByPoint : &HelloWorldScene::onGetNormalAnimalByPoint,
         gerRareAnimalPointPrice()},
        {"frame/btnGem", rare ? &HelloWorldScene::onGetRareAnimalByGem : &HelloWorldScene::onGetNormalAnimalByGem,
         rareAnimalGemPrice},
    };
    for (const auto& [path, handler, price] : buttons) {
        auto* button = findWidget<Button>(root, path);
        // The handler is copied into the closure because the table is a local that is gone by the
        // time of the click. The explicit "handler = handler" is needed before C++20, where a
        // lambda cannot capture a structured binding.
        button->addClickEventListener([this, handler = handler](engine::Ref*) { (this->*handler)(); });
        GameManager::setLocalizedString(findWidget<Text>(button, "lblDescription"), "create");
        auto* label = findWidget<Text>(button, "lblPrice");
        label->setString(std::to_string(price));
        GameManager::alignToCenter(findWidget<engine::Node>(button, "sptIcon"), label, kPopupPriceGap,
                                   button->getContentSize().width / 2, 0);
    }
}
