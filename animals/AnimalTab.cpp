/*
 * Refreshes the animal tab and the collection cells from the current counts, and decides and words
 * the conditions a species sets. The tree level and animal needs come from catalogue columns;
 * where the animal need is absent, a small built-in table of plant rules takes over. The condition
 * tests and the condition texts walk the same branches separately, so a change to one must be made
 * to the other. isAnimalUnlocked also keeps its verdict in the key-value store, where later calls
 * can read it without working it out again.
 */
#include <string>

#include "animals/AnimalKeys.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/TextToInt.h"
#include "platform/scene/Label.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

std::string text(const char* key) { return GameManager::getInstance()->getText(key); }

// A species whose condition-1 column is empty (or -1) follows a fixed plant rule instead.
constexpr int kNoAnimalNeed = -1;

struct PlantRule {
    int catalogueIndex;
    int plant;
    int minLevel;  // 0: the plant need only be bought
};
// For example, species 13 needs plant 2 at level 199, while species 5 just needs plant 2 unlocked.
constexpr PlantRule kPlantRules[] = {{5, 2, 0}, {11, 5, 0}, {13, 2, 199}, {18, 7, 0}, {27, 8, 0}};

const PlantRule* plantRuleOf(int catalogueIndex) {
    for (const PlantRule& rule : kPlantRules) {
        if (rule.catalogueIndex == catalogueIndex) return &rule;
    }
    return nullptr;
}

}  // namespace

void HelloWorldScene::updateAnimalTapDescription() {
    // The tab may not be built yet, and then there is nothing to refresh.
    if (!animalItem) return;
    const int owned = getTotalAnimalCountThatIHave();
    const int max = getMaxAnimalPossessCount();
    findWidget<engine::ui::Text>(animalItem, "lblAnimalCount")
        ->setString(safeFormat("%s %d/%d", {text("total animal"), owned, max}));
    findWidget<engine::ui::Text>(animalItem, "lblSurvivalPower")
        ->setString(safeFormat("%s %d", {text("total survival power"), getTotalSurvivalPower()}));
    findWidget<engine::ui::Text>(animalItem, "lblPercent")->setString(safeFormat("%d/%d", {owned, max}));
    // The tab counts the animals kept off the field too, so it can pass the limit: the bar then stays full.
    const float percent = max > 0 ? static_cast<float>(owned) * 100.0f / static_cast<float>(max) : 100.0f;
    // 12 of 40 gives 30. A limit of zero or less gives 100 without dividing.
    findWidget<engine::ui::LoadingBar>(animalItem, "lbProgress")->setPercent(percent);
    updateAnimalPickTab();
}

void HelloWorldScene::updateCollectionItems() {
    if (!collectionView) return;
    engine::Node* inner = collectionView->getInnerContainer();
    const bool anyOwned = getTotalAnimalCount(0) >= 1;
    // Kept outside the loop on purpose of the code below: a species with an empty atlas cell takes
    // the stem of the last species before it that had both a collection cell and an atlas.
    std::string stem;
    for (int s = 0; s < getSpeciesCount(); ++s) {
        // Cells are found by tag, which is the catalogue index. A species without a cell is passed
        // over.
        engine::Node* cell = inner->getChildByTag(s);
        if (!cell) continue;
        const int level = getAnimalLevel(s);
        const int exp = getAnimalExp(s);
        const int need = getAnimalCountForLevelUp(level);
        // The level shows while the player owns any animal at all, and follows every draw and release.
        if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByName("lblLevel"))) {
            label->setString(safeFormat("Lv.%d", {level}));
            label->setVisible(anyOwned);
        }
        const std::string& atlas = catalogueCell(csvAnimalSpineAtlas, s);
        if (!atlas.empty()) stem = iconStemOfAtlas(atlas);
        // Once obtained the colour icon stays, even after every animal of the species went back to nature.
        if (getAccumulatedAnimalCount(s) > 0) {
            if (auto* icon = dynamic_cast<engine::Sprite*>(cell->getChildByName("sptIcon"))) {
                icon->setTexture("res/ui-icons/icon_" + stem + ".png");
                icon->setOpacity(255);
                // White leaves the picture's own colours as they are and lifts any tint set on the
                // icon before.
                icon->setColor(engine::Color3B::WHITE);
            }
        }
        if (auto* bar = dynamic_cast<engine::ui::ImageView*>(cell->getChildByName("sptProgress"))) {
            // A full bar is 110 wide: 3 of 10 gives 33. The division relies on the count for the
            // next level being above zero.
            bar->setContentSize(
                engine::Size(static_cast<float>(exp) * 110.0f / static_cast<float>(need), 20.0f));
        }
        if (auto* label = dynamic_cast<engine::Label*>(cell->getChildByName("lblExp"))) {
            label->setString(safeFormat("%d/%d", {exp, need}));
        }
    }
}

bool HelloWorldScene::isAnimalCondition0Meet(int catalogueIndex) const {
    const int need = textToInt(catalogueCell(csvAnimalNeedTreeLevel, catalogueIndex));
    // A need of 0 is met without asking for the tree level.
    return need == 0 || getMainTreeLevel() >= need;
}

bool HelloWorldScene::isAnimalCondition1Meet(int catalogueIndex) const {
    const std::string& cell = catalogueCell(csvAnimalNeedAnimals, catalogueIndex);
    const int need = cell.empty() ? kNoAnimalNeed : textToInt(cell);
    // A cell of 0 is a real need that any count from 0 up meets; it does not fall through to the
    // plant rules as an empty cell or -1 does. The count is that of the current area, not of the
    // whole collection.
    if (need != kNoAnimalNeed) return getTotalAnimalCountInArea(currentArea) >= need;
    const PlantRule* rule = plantRuleOf(catalogueIndex);
    // Neither a number nor a plant rule: the condition does not exist and counts as met.
    if (!rule) return true;
    return rule->minLevel > 0 ? getSanhoLevel(rule->plant) >= rule->minLevel : isSanhoUnlocked(rule->plant);
}

std::string HelloWorldScene::getAnimalCondition0(int catalogueIndex) const {
    const int need = textToInt(catalogueCell(csvAnimalNeedTreeLevel, catalogueIndex));
    return safeFormat("%s %s %d", {text("tree of life"), text("level"), need});
}

// An empty result means there is no second condition to show, the case in which
// isAnimalCondition1Meet answers true for want of a rule.
std::string HelloWorldScene::getAnimalCondition1(int catalogueIndex) const {
    const std::string& cell = catalogueCell(csvAnimalNeedAnimals, catalogueIndex);
    const int need = cell.empty() ? kNoAnimalNeed : textToInt(cell);
    if (need != kNoAnimalNeed) return safeFormat(text("need animal format"), {need});
    const PlantRule* rule = plantRuleOf(catalogueIndex);
    if (!rule) return "";
    const std::string plantName = getSanhoName(rule->plant);
    if (rule->minLevel > 0) return safeFormat("%s %s %d", {plantName, text("level"), rule->minLevel});
    return safeFormat("%s %s", {plantName, text("needed")});
}

// With check false it just reads the stored flag, false if none was stored. With check true it
// works the answer out and stores it, a negative one too, so a flag can go back to false. Species
// of other classes than "normal" answer false and leave the store untouched.
bool HelloWorldScene::isAnimalUnlocked(int catalogueIndex, bool check) {
    const std::string key = animalkeys::animalUnlocked(getAnimalIndex(catalogueIndex));
    if (!check) return store().getBoolForKey(key, false);
    if (catalogueCell(csvAnimalClass, catalogueIndex) != "normal") return false;
    const bool treeOk = getMainTreeLevel() >= textToInt(catalogueCell(csvAnimalNeedTreeLevel, catalogueIndex));
    bool animalsOk = true;
    if (!csvAnimalNeedAnimals.empty()) {
        int unlocked = 0;
        // Passing false here ends the recursion after one step. It counts unlocked species by
        // their stored flags, this species' own earlier flag included, whereas
        // isAnimalCondition1Meet compares the same column with the animals in the area.
        for (int i = 0; i < getSpeciesCount(); ++i) unlocked += isAnimalUnlocked(i, false) ? 1 : 0;
        animalsOk = unlocked >= textToInt(catalogueCell(csvAnimalNeedAnimals, catalogueIndex));
    }
    const bool result = treeOk && animalsOk;
    store().setBoolForKey(key, result);
    return result;
}

std::string HelloWorldScene::getAreaIconName(int area) { return area == 0 ? "africaIcon.png" : "asiaIcon.png"; }
