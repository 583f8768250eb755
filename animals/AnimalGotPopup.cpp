/*
 * Builds the popup that presents one species, either just drawn or opened again later. It fills
 * the texts from the catalogue and the scene's figures, sets a still portrait before the day or
 * night backdrop, and adds turning lights when the animal is new. The species travels to the
 * put-in and put-out handlers as the tag of the root node. Which of those two buttons works
 * depends on the field animals and the hunted mark at the moment of opening; nothing here updates
 * them afterwards.
 */
#include <string>

#include "animals/AnimalBackdrop.h"
#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/TextToInt.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

constexpr const char* kAnimalGotFile = "animalGot.csb";
constexpr const char* kBackLightImage = "backLight.png";
const engine::Vec2 kAnimalBelowCentre(0, -100);
const engine::Vec2 kBackLightAboveAnimal(0, 80);
constexpr float kBackLightTurns[] = {50, -90};  // degrees a second, one ray each way

// Any class other than these three, an empty cell included, is shown as normal.
const char* rarenessTextKey(const std::string& animalClass) {
    if (animalClass == "rare") return "rare species";
    if (animalClass == "unique") return "unique species";
    if (animalClass == "limited") return "limited species";
    return "normal species";
}

}  // namespace

void HelloWorldScene::showAnimalGot(int catalogueIndex, bool isNew) {
    const int s = catalogueIndex;
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode(kAnimalGotFile);
    // Tested before the tag is set, since that needs a node. The popup that was open has already
    // been closed by then.
    if (!root) return;
    // The put-in and put-out buttons read the species back from here.
    root->setTag(s);
    if (!openPopup(root, PopupPlace::FirstFree)) return;
    auto* frame = findWidget<engine::ui::Widget>(root, "frame");

    auto* inner = findWidget<engine::ui::ImageView>(frame, "innerFrame");
    // Taken before the texture is loaded and set again afterwards, so the backdrop fills the
    // layout's frame whatever the size of the image. The portrait is centred on the same size.
    const engine::Size innerSize = inner->getContentSize();
    inner->loadTexture(animalbackdrop::imageForNow());
    inner->setScale9Enabled(false);
    inner->ignoreContentAdaptWithSize(false);
    inner->setContentSize(innerSize);

    findWidget<Text>(frame, "lblTitle")->setString(GameManager::getText(catalogueCell(csvAnimalName, s)));
    findWidget<Text>(frame, "lblLevel")->setString(safeFormat("Lv.%d", {getAnimalLevel(s)}));
    findWidget<Text>(frame, "lblSurvivalPower")
        ->setString(safeFormat("%s: %d", {GameManager::getText("survival power"), getSurvivalPower(s)}));
    findWidget<Text>(frame, "lblRareness")
        ->setString(safeFormat("%s: %s", {GameManager::getText("rareness"),
                                          GameManager::getText(rarenessTextKey(catalogueCell(csvAnimalClass, s)))}));
    findWidget<Text>(frame, "lblBonusEffect")
        ->setString(safeFormat(GameManager::getText("life get increase effect from animal"),
                               {textToInt(catalogueCell(csvAnimalCol8, s))}));

    // A still portrait of the species: it never walks and is no field animal.
    Character* animal = Character::create();
    animal->setSpine(s);
    animal->setScale(GOT_ANIMAL_SCALE);
    animal->setPosition(getHalfPos(innerSize) + kAnimalBelowCentre);
    // Order 1 puts the portrait in front of the lights, which are added at order 0.
    inner->addChild(animal, 1);
    if (isNew) {
        for (float turn : kBackLightTurns) {
            engine::Sprite* light = engine::Sprite::create(kBackLightImage);
            light->setPosition(animal->getPosition() + kBackLightAboveAnimal);
            light->setScale(BACK_LIGHT_SCALE);
            // Each action turns by the given degrees in one second and repeats without end: 50
            // makes a full turn in 7.2 seconds, -90 makes one the other way in 4.
            light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, turn)));
            inner->addChild(light, 0);
        }
    }

    // Must match the name createAnimalLater gives a field animal. One animal of the species on the
    // field is enough to count as present.
    const std::string name = safeFormat("animal_%d", {s});
    bool onField = false;
    for (Character* fieldAnimal : fieldAnimals) onField = onField || fieldAnimal->getName() == name;
    const bool hunted = isHunted(s);
    auto* putIn = findWidget<Button>(frame, "btnInput");
    putIn->addClickEventListener([this](engine::Ref*) { onAnimalPutInClick(); });
    // At most one of the two buttons is enabled: put-in for a species on the field, put-out for
    // one that is not. A hunted species gets neither.
    putIn->setEnabled(onField && !hunted);
    GameManager::setLocalizedString(findWidget<Text>(putIn, "sptDescription"), "put in");
    auto* putOut = findWidget<Button>(frame, "btnOutput");
    putOut->addClickEventListener([this](engine::Ref*) { onAnimalPutOutClick(); });
    putOut->setEnabled(!onField && !hunted);
    GameManager::setLocalizedString(findWidget<Text>(putOut, "sptDescription"), "put out");
}
