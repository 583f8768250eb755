/*
 * Brings saved state back when the main scene starts: the field's animals as nodes, the timed
 * effects still running, the day's attendance, and the first arming of the tutorial. The methods
 * read the key-value store and leave their results in scene members, so `fieldView` and
 * `mainLayout` must exist before they run. `startPlaying` places the field with `fieldStartY` and
 * then starts the frame update.
 */
#include <algorithm>
#include <cstdint>

#include "animals/AnimalKeys.h"
#include "animals/StoredAnimalIds.h"
#include "foundation/GameManager.h"
#include "foundation/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

void HelloWorldScene::restoreFieldAnimals() {
    // This count only feeds the log line; the loop below takes its ids from `storedAnimalIds`.
    const int issued = engine::KeyValueStore::getInstance().getIntegerForKey(animalkeys::kNextId, 0);
    if (issued > MAX_RESTORED_ANIMAL_IDS) {
        engine::log("animals: %d ids issued, only the first %d are restored", issued, MAX_RESTORED_ANIMAL_IDS);
    }
    for (int id : storedAnimalIds()) {
        const int area = getArea(id);
        // Area 0 is the field. An animal stored in another area gets no node here.
        if (area != 0) continue;
        Character* animal = Character::create();
        const int index = getAnimalIndexForID(id);
        // Name and tag come from the index, so animals with the same index share both; `animalId`
        // tells them apart.
        animal->setName("animal_" + std::to_string(index));
        animal->setTag(index);
        animal->animalId = id;
        animal->animalArea = area;
        animal->setSpineAnimation(index);
        fieldAnimals.pushBack(animal);
        fieldView->addChild(animal, 0);
        // After the loop the last animal restored is the selected one; with none restored the
        // selection stays as it was.
        selectedNode = animal;
    }
}

// A key that was never stored reads as -1, which lies before the current time, so the effect stays
// off.
void HelloWorldScene::restoreProtectionAndRain() {
    const engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // The clock is read afresh for each: an end time equal to now restores nothing.
    if (store.getIntegerForKey(scenekeys::kOdinEndTime, -1) > TimeManager::getInstance()->getCurrentTime()) {
        createOdinEffect();
    }
    if (store.getIntegerForKey(scenekeys::kRainingEndTime, -1) > TimeManager::getInstance()->getCurrentTime()) {
        createRainingEffect();
    }
}

void HelloWorldScene::countAttendance() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // Whole seconds first, then an integer division: 1728050000 / 86400 gives day 20000.
    const int day = static_cast<int>(static_cast<int64_t>(TimeManager::getInstance()->getCurrentTime()) / 86400);
    if (day == store.getIntegerForKey(scenekeys::kAttendDay, 0)) return;
    // Stamped before the goals advance, so a second call on the same day returns above and counts
    // nothing twice.
    store.setIntegerForKey(scenekeys::kAttendDay, day);
    // Reached at 3, 7, 14 and 30 days; every new day after that unlocks it in the play service again.
    for (int code = ACHIEVEMENT_DAYS_PLAYED_FIRST; code < ACHIEVEMENT_DAYS_PLAYED_FIRST + 4; ++code) {
        advanceAchievement(code, 1);
    }
}

// In portrait a visible `btnAppear` means the menu is folded, which gives 420 instead of 584.
float HelloWorldScene::fieldStartY() const {
    if (!GameManager::getInstance()->isPortrait) return 0;
    return findWidget<engine::Node>(mainLayout, "btnAppear")->isVisible() ? screenlayout::kFieldYPortraitFolded
                                                                          : screenlayout::kFieldYPortrait;
}

void HelloWorldScene::startPlaying() {
    if (!engine::KeyValueStore::getInstance().getBoolForKey(scenekeys::kTutorialDone, false)) {
        tutorialActive = true;
        tutorialGoalMet = true;
        // The goal counts as met at step -1, so the first `updateTutorialStep` moves on to step 0
        // and builds its panel.
        tutorialStep = -1;
    }
    // Picks the side by orientation, whichever way round `visibleSize` is: 1334 x 750 gives x =
    // 375 in portrait and 667 in landscape.
    const float width = GameManager::getInstance()->isPortrait ? std::min(visibleSize.width, visibleSize.height)
                                                               : std::max(visibleSize.width, visibleSize.height);
    fieldView->setPosition(engine::Vec2(width / 2, fieldStartY()));
    schedule([this](float dt) { gameUpdate(dt); }, "gameUpdate");
}
