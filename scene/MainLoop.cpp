/*
 * Drives the running scene: gameUpdate pays pending taps, advances the timers behind the
 * one-second and save ticks and refreshes the field, while moveUpdate lets the animals walk. Both
 * work on fieldAnimals, which also keeps the animals that cullFieldAnimals has taken off the view.
 * A tutorial step or the settlement of an absence can end a frame early, so the order of the steps
 * decides what still runs in it.
 */
#include <algorithm>
#include <cstdint>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/TimeManager.h"
#include "foundation/TruncateToInt.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/scene/Sprite.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kSkyInterval = 1.0f;
constexpr float kDepthRange = 550;

// A marker may be null, and then nothing happens.
void showIf(engine::Node* marker, bool due) {
    if (marker) marker->setVisible(due);
}

// The kind of the animal's talk bubble, or -1 when it has none.
int talkKindOf(const Character* animal) {
    if (!animal->talkBox) return -1;
    const engine::Node* background = animal->talkBox->getChildByName("sptBackground");
    return background ? background->getTag() : -1;
}

}  // namespace

void HelloWorldScene::gameUpdate(float dt) {
    // Stands ahead of the tutorial's early return, so animals are still attached and detached
    // while the tutorial holds back the rest of the frame.
    cullFieldAnimals();

    if (tutorialActive && updateTutorialStep(dt)) return;

    skyTimer += dt;
    if (skyTimer > kSkyInterval) {
        skyTimer = 0;
        updateSky();
    }

    GameManager* manager = GameManager::getInstance();
    // The flag is cleared after the layout pass, so raising it during updateOrientation does not
    // cause a second pass.
    if (manager->layoutDirty) {
        updateOrientation();
        manager->layoutDirty = false;
    }

    updateBackgroundColor();

    updateAutoTap(dt);
    updateBuff(dt);

    skillCheckTimer += dt;
    if (skillCheckInterval < skillCheckTimer) {
        skillCheckTimer = 0;
        CheckSkillTime();
    }

    // However many taps came since the last frame, they pay once; the payout clears the flag.
    if (tapPending) payPendingTap();
    if (bigTapPending) {
        bigTapPending = false;
        payBigTap();
    }

    secondTimer -= dt;
    if (secondTimer < 0) {
        // Restarts at a full second and drops the overshoot: a frame of 3.5 seconds gives one
        // tick, not three.
        secondTimer = 1.0f;
        runOneSecondTick();
    }
    saveTimer -= dt;
    if (saveTimer < 0) {
        saveTimer = SAVE_INTERVAL;
        runSaveTick();
    }
    countPlayTime(dt);

    updateFieldDepth();
    updateTalkBox(dt);
    checkHourlyAttack();

    // Both wait for a screen without a first-slot popup; the settlement may end the frame.
    if (!popupFirst && absentRewardPending) {
        absentRewardPending = false;
        if (!settleAbsentReward()) return;
    }
    if (absentAttackPending) checkAbsentAttack();
}

void HelloWorldScene::moveUpdate(float dt) {
    // An animal's own behaviour may change the list (an animal taken away): walk a copy.
    const engine::RefVector<Character> animals = fieldAnimals;
    for (Character* animal : animals) {
        if (!animal->frozen) animal->moveAuto(dt);
    }
}

void HelloWorldScene::cullFieldAnimals() {
    const float innerX = fieldView->getInnerContainer()->getPositionX();
    const float width = visibleSize.width;
    // In field coordinates the left screen edge lies at -innerX: with innerX at -300 and a width
    // of 720, the screen covers 300 to 1020, and the band adds its margin on both sides. An animal
    // within the band does not light an edge marker.
    const float bandLeft = -innerX - FIELD_BAND_MARGIN;
    const float bandRight = width - innerX + FIELD_BAND_MARGIN;
    bool leafLeft = false, leafRight = false, relicLeft = false, relicRight = false;
    for (Character* animal : fieldAnimals) {
        const float x = animal->getPositionX();
        if (bandLeft < x && x < bandRight) {
            if (!animal->getParent()) {
                fieldView->addChild(animal);
                // A walk paused while the animal was away would finish from where it left off.
                animal->stopActionByTag(Character::WALK_ACTION_TAG);
            }
            continue;
        }
        // Without cleanup the animal keeps its actions, and fieldAnimals still holds it, so it can
        // be attached again once the band reaches it.
        if (animal->getParent()) animal->removeFromParentAndCleanup(false);
        const bool left = x < -innerX - EDGE_MARKER_MARGIN;
        const bool right = x > width - innerX + EDGE_MARKER_MARGIN;
        const int kind = talkKindOf(animal);
        if (kind == TALK_KIND_LIFE) {
            leafLeft = leafLeft || left;
            leafRight = leafRight || right;
        } else if (kind == TALK_KIND_RELIC) {
            relicLeft = relicLeft || left;
            relicRight = relicRight || right;
        }
    }
    showIf(edgeBubble2, relicLeft);
    showIf(edgeBubble3, relicRight);
    showIf(edgeBubble0, leafLeft);
    showIf(edgeBubble1, leafRight);
}

void HelloWorldScene::runOneSecondTick() {
    if (isSanhoUnlocked(0)) payLifePerSecond();

    switch (visibleTab) {
        case 0: updateSanhoButtonsEnable(); break;
        case 1: updateAnimalTapDescription(); break;
        case 3: updateRelic(); break;
        case 5: updateShopItems(); break;
        // Play time is counted by countPlayTime alone; the open page only shows it.
        case 6: updateAchievementItems(); break;
        default: break;
    }

    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const std::int64_t now = TimeManager::getInstance()->getCurrentTime();
    if (protectionIcon) {
        // With no stored end the -1 counts as past, and the effect is taken down. The rain below
        // follows the same rule.
        const std::int64_t end = store.getIntegerForKey(scenekeys::kOdinEndTime, -1);
        if (end > now) {
            GameManager::setTimeLeft(protectionTimeLabel, end - now);
        } else {
            destroyOdinEffect();
        }
    }
    if (rainIcon) {
        const std::int64_t end = store.getIntegerForKey(scenekeys::kRainingEndTime, -1);
        if (end > now) {
            GameManager::setTimeLeft(rainTimeLabel, end - now);
        } else {
            stopRainingEffect();
        }
    }

    // Written after the payout above, so the label includes it.
    lifeLabel->setString(theLife->getExpression());
}

void HelloWorldScene::runSaveTick() {
    const bool affordable = theLife->IsBiggerThanThis(*treeUpgradePrice) >= 0;
    findWidget<engine::ui::Button>(treeItem, "btnUpgrade")->setEnabled(affordable);
    saveLife();
    updateMainMenuRedBean();
}

void HelloWorldScene::saveLife() {
    // Without a total nothing is written and the stored one stays.
    if (!theLife) return;
    engine::KeyValueStore::getInstance().setStringForKey(scenekeys::kLife, theLife->getFullNumberStringByDotSplit());
}

void HelloWorldScene::countPlayTime(float dt) {
    playTimeTimer += dt;
    if (playTimeTimer <= PLAY_TIME_STEP) return;
    // Takes off one step and keeps the rest: with a step of 10, a timer at 10.3 goes on from 0.3.
    // A frame spanning several steps is worked off one step per call.
    playTimeTimer -= PLAY_TIME_STEP;
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // A stored total near the int limit stays there instead of wrapping round.
    const std::int64_t total = static_cast<std::int64_t>(store.getIntegerForKey(scenekeys::kTotalPlayTime, 0)) +
                               static_cast<std::int64_t>(PLAY_TIME_STEP);
    store.setIntegerForKey(scenekeys::kTotalPlayTime, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
}

// Gives 1 at y = 0, 1 - 0.5 * 0.5 = 0.75 at y = 275 and 0.5 at y = 550, but never less than
// MIN_DEPTH_SCALE.
float HelloWorldScene::depthScale(float y) { return std::max(MIN_DEPTH_SCALE, 1 - (y / kDepthRange) * 0.5f); }

void HelloWorldScene::updateFieldDepth() {
    for (Character* animal : fieldAnimals) {
        const float y = animal->getPositionY();
        // Setting an unchanged z would still move the animal behind its z-peers, every frame.
        const int z = truncateToInt(-y);
        // A y of 120.7 gives z -120, so an animal lower on the field draws in front of one higher
        // up.
        if (animal->getLocalZOrder() != z) animal->setLocalZOrder(z);
        if (!animal->skeleton) continue;
        const float s = depthScale(y);
        // A negative x scale means the animal is mirrored; the sign is carried over so that
        // resizing does not turn it round.
        animal->skeleton->setScale(animal->skeleton->getScaleX() < 0 ? -s : s, s);
    }
}
