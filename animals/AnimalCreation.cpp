/*
 * Carries one draw from the call effect to the new animal on the field and its popup. createAnimal
 * does the first counting and starts two timers: one waits for the opening animation and runs
 * createAnimalLater, which places the animal, and the other waits CREATION_TIME and runs
 * createAnimalDone, which ends the draw. newAnimalId and newAnimalPending carry the state between
 * these steps. createAnimal itself refuses nothing, so its caller must have checked the limit, the
 * price and the index.
 */
#include <string>

#include "animals/AnimalArea.h"
#include "animals/AnimalKeys.h"
#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SafeFormat.h"
#include "goals/DailyQuestIndex.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/media/SkeletonTrackEntry.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"

namespace {

constexpr const char* kCallEffectJson = "eff_call.json.txt";
constexpr const char* kCallEffectAtlas = "eff_call.atlas";
constexpr const char* kCallOpening = "eff_call_f";
constexpr const char* kCallSettling = "eff_call_1";
constexpr float kFieldScrollTime = 0.2f;
constexpr float kNewAnimalFadeTime = 1.0f;
constexpr float kMainLayoutFadeTime = 0.3f;
constexpr int kTrackEventEvery = 10;

// The achievements an arrival counts, and the count past which the play service hears of each.
constexpr int kRareAnimalFirst = 10, kRareAnimalTen = 11, kBigCat = 20, kBird = 30, kUniqueAnimal = 60,
              kLimitedAnimal = 70;
// The threshold must be exceeded, not met: 0 passes at a count of 1, and 9 passes at a count of
// 10.
struct ArrivalAchievement {
    int code;
    int threshold;
};

engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

// The effect leaves the field once it has played out, or when the next draw brings its own.
void dropCallEffect(HelloWorldScene& scene, Character* effect) {
    // The scene's pointer is cleared only while it still names this effect, so dropping an older
    // effect cannot lose a newer one. It is cleared before the removal, which may destroy the
    // effect.
    if (scene.callEffect == effect) scene.callEffect = nullptr;
    effect->removeFromParent();
}

}  // namespace

void HelloWorldScene::createAnimal(int catalogueIndex) {
    const int s = catalogueIndex;
    GameManager::getInstance()->playSoundEffect(SOUND_CREATE_ANIMAL);
    // The counts rise at once; the animal's id only when it stands on the field.
    addAccumulatedAnimalCount(s);
    setQuestProgress(QUEST_CREATE_ANIMAL, 1);
    for (Character* animal : fieldAnimals) animal->readyForFriend();
    // This holds the catalogue index of the drawn species, not a stored animal id. Both later
    // steps read it, so it must stay unchanged until createAnimalDone has run.
    newAnimalId = s;
    setHunted(s, false);

    if (callEffect) dropCallEffect(*this, callEffect);
    Character* effect = Character::create();
    callEffect = effect;
    effect->setSpine(kCallEffectJson, kCallEffectAtlas);
    fieldView->addChild(effect);
    effect->setPosition(engine::Vec2(CALL_POINT_X, CALL_POINT_Y));
    if (effect->skeleton) {
        // The listener is shared by both animations. The end of the opening must leave the effect
        // in place, because createAnimalLater still has to play the settling on it.
        effect->skeleton->setCompleteListener([this, effect](engine::SkeletonTrackEntry* entry) {
            if (entry->getAnimationName() == kCallSettling) dropCallEffect(*this, effect);
        });
    }
    const float opening = effect->runAnimation(kCallOpening, false);
    // Raised before either timer starts, so whichever of them fires first finds the animal waiting
    // to be placed.
    newAnimalPending = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(opening),
                                       engine::CallFunc::create([this] { createAnimalLater(); })));
    // Until createAnimalDone lowers this, mayStartDraw, showAnimalDrawPopup and
    // onManageCharacterClick turn the player away without a message.
    creatingAnimal = true;
    addAnimalCountInArea(currentArea, s, 1);

    // The field comes to the place of the effect.
    const float home = GameManager::getInstance()->isPortrait ? screenlayout::kInnerHomePortrait
                                                              : screenlayout::kInnerHomeLandscape;
    // The container moves to half the visible width less home: a width of 640 and a home of 500
    // would give x = -180, which brings the point at home to the middle.
    fieldView->getInnerContainer()->runAction(
        engine::MoveTo::create(kFieldScrollTime, engine::Vec2(visibleSize.width / 2 - home, 0)));
    mainLayout->runAction(engine::Sequence::create(engine::DelayTime::create(CREATION_TIME),
                                                   engine::CallFunc::create([this] { createAnimalDone(); })));
    updateMainTreeItem();

    const int total = store().getIntegerForKey(animalkeys::kTotalAnimalCreate, 0) + 1;
    store().setIntegerForKey(animalkeys::kTotalAnimalCreate, total);
    // Reports totals 1, 10, 20, 30 and so on, which keeps the events few while still marking the
    // very first animal.
    if (total == 1 || total % kTrackEventEvery == 0) {
        const std::string count = std::to_string(total);
        NativeInterface::NativeInterface::trackEvent("animal", "get", count.c_str(), "", "create", total);
    }
}

void HelloWorldScene::createAnimalLater() {
    // Runs once per draw: the end of the sequence may have run it already.
    if (!newAnimalPending) return;
    // Lowered before the work starts, so the second of the two callers returns at once and no
    // second animal is placed.
    newAnimalPending = false;
    const int s = newAnimalId;

    Character* animal = Character::create();
    animal->setSpineAnimation(s);
    animal->idleOnlyCount = NEW_ANIMAL_IDLE_CHOICES;  // it stays to be greeted before it walks
    fieldAnimals.pushBack(animal);
    animal->setPosition(engine::Vec2(CALL_POINT_X, CALL_POINT_Y));
    // showAnimalGot looks for this exact name, for example "animal_7", to tell whether the species
    // is on the field. Change both together.
    animal->setName(safeFormat("animal_%d", {s}));
    animal->setTag(s);
    fieldView->addChild(animal, 0);
    // The skeleton starts invisible, and the fade below brings it in while the effect settles.
    if (animal->skeleton) animal->skeleton->setOpacity(0);
    // The area is stored per id, so the animal needs its id before its area is set.
    animal->setID();
    animal->setArea(AREA_FIELD);
    if (animal->skeleton) animal->skeleton->runAction(engine::FadeIn::create(kNewAnimalFadeTime));
    setHunted(s, false);

    std::vector<ArrivalAchievement> counted;
    // Class and atlas are counted independently: a rare animal with a bird atlas adds to codes 10,
    // 11 and 30. A normal animal counts only through its atlas.
    const std::string& animalClass = catalogueCell(csvAnimalClass, s);
    if (animalClass == "rare") counted = {{kRareAnimalFirst, 0}, {kRareAnimalTen, 9}};
    else if (animalClass == "unique") counted = {{kUniqueAnimal, 0}};
    else if (animalClass == "limited") counted = {{kLimitedAnimal, 0}};
    const std::string& atlas = catalogueCell(csvAnimalSpineAtlas, s);
    if (atlas.find("bird") != std::string::npos) {
        counted.push_back({kBird, 9});
    } else if (atlas.find("bigcat_1") != std::string::npos || atlas.find("bigcat_2") != std::string::npos) {
        counted.push_back({kBigCat, 0});
    }
    for (const ArrivalAchievement& achievement : counted) {
        // The comparison is "greater than", so arrivals after the threshold ask for the unlock
        // again.
        if (addAchievementCurrent(achievement.code, 1) > achievement.threshold) {
            unlockPlayServiceAchievement(achievement.code);
        }
    }

    // A length of 0 or less is taken to mean that nothing plays, so no completion would come to
    // remove the effect; it is dropped here instead.
    if (callEffect && callEffect->runAnimation(kCallSettling, false) <= 0) dropCallEffect(*this, callEffect);
}

void HelloWorldScene::createAnimalDone() {
    // An opening longer than the whole sequence must not leave the popup without its animal.
    if (newAnimalPending) createAnimalLater();
    creatingAnimal = false;
    mainLayout->runAction(engine::FadeIn::create(kMainLayoutFadeTime));
    engine::logDebug("createAnimalDone");
    showAnimalGot(newAnimalId, true);
    onTabChange(TAB_ANIMAL);
    // The new animal raises the life multiplier.
    updateAnimalPickTab();
    updateTapReward();
    updateTotalSanhoEffect();
    updateCurrencyLabels();
}
