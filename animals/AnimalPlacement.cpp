/*
 * Opens the animal detail popup and carries out the choices made in it: put an animal on the
 * field, take it off, or release it to nature. The popup's tag carries the subject from opening to
 * click, but in two ways: showAnimal, hideAnimal and onToNatureConfirmed read it as a stored
 * animal id, onAnimalPutInClick, onAnimalPutOutClick and onAnimalToNature as a species index.
 * These handlers take the tag while the popup still stands, update the stored area or count
 * together with the characters in fieldAnimals, and leave the management page rebuilt.
 */
#include <string>

#include "animals/AnimalArea.h"
#include "animals/AnimalBackdrop.h"
#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kPopupAnimalScale = 1.5f;
constexpr float kPopupAnimalDrop = 100;
constexpr float kPlacedFadeTime = 1.0f;

// Shown and hidden together as the release question. Each name is looked up and used at once, so
// the layout must hold all four.
const char* const kConfirmationNodes[] = {"returnToNatureFrame", "lblReturnDescription", "btnOk", "btnCancel"};

}  // namespace

void HelloWorldScene::setPopupBackdrop(engine::ui::ImageView* innerFrame, bool nineSliceOff) {
    // The size is read before the new picture is loaded and written back last, so the frame keeps
    // its layout size whatever the picture measures.
    const engine::Size size = innerFrame->getContentSize();
    innerFrame->loadTexture(animalbackdrop::imageForNow());
    if (nineSliceOff) innerFrame->setScale9Enabled(false);
    innerFrame->ignoreContentAdaptWithSize(false);
    innerFrame->setContentSize(size);
}

Character* HelloWorldScene::addPopupAnimal(engine::ui::ImageView* innerFrame, int species, int z) {
    Character* animal = Character::create();
    animal->setSpine(species);
    // This scale multiplies the skeleton's own: a species at 80% has its skeleton at 0.4 and shows
    // here at 0.4 x 1.5 = 0.6.
    animal->setScale(kPopupAnimalScale);
    animal->setPosition(getHalfPos(innerFrame->getContentSize()) + engine::Vec2(0, -kPopupAnimalDrop));
    innerFrame->addChild(animal, z);
    return animal;
}

engine::Node* HelloWorldScene::popupFrame(engine::Node* root) const {
    return findWidget<engine::ui::Widget>(root, "frame");
}

// The tag is what the popup's buttons later act on, so it must be of the kind they expect; the
// inventory passes an animal id. Gives nullptr when the popup could not be opened, and callers
// must stop there.
engine::Node* HelloWorldScene::openAnimalDetailLayout(int tag, int species, bool nineSliceOff) {
    engine::Node* root = engine::ui::LayoutLoader::createNode("animalDetail.csb");
    // The second slot: whatever stood there is closed first, never orphaned.
    if (!openPopup(root, PopupPlace::Second)) return nullptr;
    root->setTag(tag);
    engine::Node* frame = popupFrame(root);
    auto* innerFrame = findWidget<engine::ui::ImageView>(frame, "innerFrame");
    setPopupBackdrop(innerFrame, nineSliceOff);
    findWidget<engine::ui::Text>(frame, "lblTitle")
        ->setString(GameManager::getInstance()->getText(catalogueCell(csvAnimalName, species)));
    addPopupAnimal(innerFrame, species, 0);
    return frame;
}

// One button serves both directions: a protected animal gets showAnimal with its texts and icon,
// any other gets hideAnimal. The icon, the text and the handler follow the same flag and must
// change together. Level and survival power belong to the species, so two animals of one species
// show the same values.
void HelloWorldScene::showAnimalDetailFromInventory(int id) {
    const bool isProtected = getArea(id) == AREA_PROTECTED;
    const int species = getAnimalIndexForID(id);
    engine::Node* frame = openAnimalDetailLayout(id, species, true);
    if (!frame) return;

    findWidget<engine::ui::Text>(frame, "lblLevel")->setString(safeFormat("Lv.%d", {getAnimalLevel(species)}));
    findWidget<engine::ui::Text>(frame, "lblSurvivalPower")
        ->setString(safeFormat("%s: %d", {GameManager::getInstance()->getText("survival power"),
                                          getSurvivalPower(species)}));
    findWidget<engine::ui::Widget>(frame, "sptLock")->setVisible(isProtected);

    auto* input = findWidget<engine::ui::Button>(frame, "btnInput");
    findWidget<engine::ui::ImageView>(input, "sptIcon")
        ->loadTexture(isProtected ? "sptAnimalOut.png" : "sptAnimalIn.png");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(input, "sptDescription"),
                                    isProtected ? "show" : "hide");
    bindClick(input, isProtected ? &HelloWorldScene::showAnimal : &HelloWorldScene::hideAnimal);

    auto* toNature = findWidget<engine::ui::Button>(frame, "btnReturn");
    bindClick(toNature, &HelloWorldScene::onToNatureClick);
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(toNature, "sptDescription"), "to nature");
    auto* ok = findWidget<engine::ui::Button>(frame, "btnOk");
    ok->addClickEventListener([this](engine::Ref*) { onToNatureConfirmed(); });
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(ok, "sptDescription"), "ok");
    auto* cancel = findWidget<engine::ui::Button>(frame, "btnCancel");
    cancel->addClickEventListener([this](engine::Ref*) { onToNatureCanceled(); });
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(cancel, "sptDescription"), "cancel");
}

bool HelloWorldScene::removeFieldCharacter(const std::function<bool(Character*)>& matches) {
    // Stops at the first match. Leaving the loop right after the erase also matters because the
    // erase changes the list being walked.
    for (Character* animal : fieldAnimals) {
        if (!matches(animal)) continue;
        engine::RefPtr<Character> keep(animal);  // the list held the last reference while it is detached
        fieldAnimals.eraseObject(animal);
        // A character on the list may be detached from the scene at this moment, so it need not
        // have a parent.
        if (animal->getParent()) animal->removeFromParent();
        return true;
    }
    return false;
}

// Gives back a character without a stored id; the caller sets animalId. The name "animal_5" for
// species 5 is what the handlers working by species search for, so both sides must build it alike.
Character* HelloWorldScene::placeFieldCharacter(int species) {
    const float home = GameManager::getInstance()->isPortrait ? screenlayout::kInnerHomePortrait
                                                              : screenlayout::kInnerHomeLandscape;
    // Scrolls the field so that the home x lies in the middle of the screen: a visible width of
    // 1000 and a home of 1500 would give 500 - 1500 = -1000.
    fieldView->getInnerContainer()->setPosition(engine::Vec2(visibleSize.width / 2 - home, 0));
    Character* animal = Character::create();
    animal->setSpineAnimation(species);
    // The first choice of behaviour is then an idle or a pause instead of a walk, except for
    // birds, which walk regardless.
    animal->idleOnlyCount = 1;
    fieldAnimals.pushBack(animal);
    animal->setName("animal_" + std::to_string(species));
    animal->setTag(species);
    // Must follow setSpineAnimation, which puts the character at a random point.
    animal->setPosition(engine::Vec2(PLACED_ANIMAL_X, PLACED_ANIMAL_Y));
    fieldView->addChild(animal, 0);
    if (animal->skeleton) {
        // From nothing: without this the fade would start from a skeleton already fully shown.
        animal->skeleton->setOpacity(0);
        // The fade runs on the skeleton, apart from the walk, which is an action of the character
        // itself, so stopping the character's actions does not cut it short.
        animal->skeleton->runAction(engine::FadeIn::create(kPlacedFadeTime));
    }
    return animal;
}

void HelloWorldScene::closeAndRebuildManagement() {
    closePopup();
    // A first popup still standing after one close is the page beneath. It is closed and opened
    // anew so that it shows the changed animals; with none there, nothing is reopened.
    if (popupFirst) {
        closePopup();
        onManageCharacterClick(nullptr);
    }
}

void HelloWorldScene::showAnimal(engine::Ref*) {
    if (!popupSecond) return;
    const int id = popupSecond->getTag();
    setAnimalArea(id, AREA_FIELD);
    // Only the species is needed to build the character. The id and area are filled in afterwards
    // so that hideAnimal can find this very animal among others of its species.
    Character* animal = placeFieldCharacter(getAnimalIndexForID(id));
    animal->animalId = id;
    animal->animalArea = AREA_FIELD;
    closeAndRebuildManagement();
}

void HelloWorldScene::hideAnimal(engine::Ref*) {
    if (!popupSecond) return;
    const int id = popupSecond->getTag();
    setAnimalArea(id, AREA_PROTECTED);
    // The new area is kept even if no character with this id stands on the field; just the log
    // line is left out.
    if (removeFieldCharacter([id](Character* c) { return c->animalId == id; })) engine::log("hide animal : %d", id);
    closeAndRebuildManagement();
}

// Releases nothing yet: it sets the warning text and reveals the question, whose two buttons lead
// to onToNatureConfirmed or onToNatureCanceled.
void HelloWorldScene::onToNatureClick(engine::Ref*) {
    if (!popupSecond) return;
    engine::Node* frame = popupFrame(popupSecond);
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(frame, "lblReturnDescription"),
                                    "return to nature warning");
    for (const char* name : kConfirmationNodes) findWidget<engine::ui::Widget>(frame, name)->setVisible(true);
}

void HelloWorldScene::onToNatureCanceled() {
    if (!popupSecond) return;
    engine::Node* frame = popupFrame(popupSecond);
    for (const char* name : kConfirmationNodes) findWidget<engine::ui::Widget>(frame, name)->setVisible(false);
}

void HelloWorldScene::onToNatureConfirmed() {
    if (!popupSecond) return;
    // Taken first, because the tag goes with the popup that is closed below.
    const int id = popupSecond->getTag();
    removeFieldCharacter([id](Character* c) { return c->animalId == id; });
    setAnimalArea(id, AREA_NATURE);
    subtractAccumulatedAnimalCount(getAnimalIndexForID(id));
    GameManager::getInstance()->addGem(TO_NATURE_GEMS);
    closePopup();
    closePopup();
    // Opened in any case here, whereas closeAndRebuildManagement does so just when a first popup
    // was standing.
    onManageCharacterClick(nullptr);
    // The owned animals multiply both incomes: both drop the released one before the labels show them.
    updateTapReward();
    updateTotalSanhoEffect();
    updateCurrencyLabels();
}

// The second popup wins over the first. -1 stands for no popup, and callers pass the result
// through isCatalogueIndex before using it.
int HelloWorldScene::topPopupTag() const {
    engine::Node* top = popupSecond ? popupSecond : popupFirst;
    return top ? top->getTag() : -1;
}

void HelloWorldScene::onAnimalPutInClick() {
    const int species = topPopupTag();
    if (!isCatalogueIndex(species)) return;
    // Moves one animal between two counts, so the sum stays the same: 2 protected and 3 in the
    // area become 3 and 2.
    addAnimalCountInArea(AREA_PROTECTED, species, +1);
    addAnimalCountInArea(currentArea, species, -1);
    const std::string name = "animal_" + std::to_string(species);
    // Counts have no ids, so the first character of the species is taken, whichever it is.
    removeFieldCharacter([&name](Character* c) { return c->getName() == name; });
    closeAndRebuildManagement();
}

void HelloWorldScene::onAnimalPutOutClick() {
    const int species = topPopupTag();
    if (!isCatalogueIndex(species)) return;
    addAnimalCountInArea(AREA_PROTECTED, species, -1);
    addAnimalCountInArea(currentArea, species, +1);
    // No stored id stands behind it: no search by id may take it for id 0's animal.
    placeFieldCharacter(species)->animalId = NO_ANIMAL_ID;
    closeAndRebuildManagement();
}

void HelloWorldScene::onAnimalToNature() {
    const int species = topPopupTag();
    if (!isCatalogueIndex(species)) return;
    // No other area gains the animal, unlike the put-in and put-out handlers, which balance one
    // count against another.
    addAnimalCountInArea(currentArea, species, -1);
    const std::string name = "animal_" + std::to_string(species);
    removeFieldCharacter([&name](Character* c) { return c->getName() == name; });
    closeAndRebuildManagement();
    subtractAccumulatedAnimalCount(species);
    GameManager::getInstance()->addGem(TO_NATURE_GEMS);
    updateCurrencyLabels();
}

void HelloWorldScene::onAnimalDetailClick(engine::Ref* sender) {
    // A null sender or one that is not a node ends here. The cell's tag is the species index, and
    // a species with no accumulated animals opens nothing.
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell) return;
    const int species = cell->getTag();
    if (getAccumulatedAnimalCount(species) > 0) showAnimalGot(species, false);
}
