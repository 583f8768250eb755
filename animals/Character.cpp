/*
 * Gives an animal its skeleton and lets it live on the field: it idles, walks, greets and asks for
 * its daily relic. moveAuto, called once a frame, is the engine: it runs down one timer for the
 * relic check and one for the current behaviour, and chooseBehaviour starts the next when that
 * runs out. A walk is kept as isMoving, moveVec, moveDuration and moveTimer, so it can go on
 * whether or not the character is attached to the scene. Ids, species and areas are kept in the
 * key-value store under keys built from animalId.
 */
#include "animals/Character.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animals/AnimalKeys.h"
#include "animals/StoredAnimalIds.h"
#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "foundation/TimeManager.h"
#include "foundation/UniformRandom.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/SkeletonAnimation.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"

Character* Character::create() { return engine::createAndInit<Character>(); }

bool Character::init() {
    if (!Widget::init()) return false;
    constexpr float margin = 30;
    treeZone = engine::Rect(1086, 201, 558, 1000);
    walkField = engine::Rect(margin, margin, screenlayout::kFieldWidth - 2 * margin, 364 - margin);
    const engine::Rect& t = treeZone;
    const engine::Rect& f = walkField;
    // Four rectangles from which walking targets are drawn. walkField is 364 - 30 = 334 high, so
    // areas 2 and 3 reach from y 201 up 334 - 201 - 30 = 103 to y 304; area 1 lies below the tree
    // zone and area 3 to the right of it.
    walkArea[0] = engine::Rect(margin, margin, t.origin.x, f.size.height - margin);
    walkArea[1] = engine::Rect(t.origin.x, 0, f.size.width - t.origin.x - margin, t.origin.y);
    walkArea[2] = engine::Rect(margin, t.origin.y, t.origin.x - margin, f.size.height - t.origin.y - margin);
    walkArea[3] = engine::Rect(t.origin.x + t.size.width, t.origin.y,
                               f.size.width - (t.origin.x + t.size.width) - margin,
                               f.size.height - t.origin.y - margin);
    // At zero the first frame's step takes it below zero, so the relic check runs at once.
    relicCheckTimer = 0;
    return true;
}

namespace {

// Null when the current world is not the main scene; callers must allow for that.
HelloWorldScene* mainScene() { return dynamic_cast<HelloWorldScene*>(GameManager::getInstance()->getWorld()); }
engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

constexpr int kSecondsPerDay = 86400;
constexpr int kMinWalkSpeed = 200;
constexpr int kWalkSpeedRange = 200;
constexpr float kWalkTimeScaleSpeed = 200;  // the walk animation plays at speed / 200
// Walks last 4 x distance / speed: an animal covers a quarter of its speed each second.
constexpr float kDurationPerSpeed = 4;
constexpr int kRunWalkerIndex = 32;  // walks with its "run"

const std::string kTodayNumber = "today_number";
std::string relicGetToday(int id) { return "relic_get_today_" + std::to_string(id); }

const char* animationName(int index, int animalIndex) {
    switch (index) {
    case Character::ANIMATION_IDLE: return "idle";
    case Character::ANIMATION_IDLE2: return "idle2";
    case Character::ANIMATION_IDLE3: return "idle3";
    case Character::ANIMATION_WALK: return animalIndex == kRunWalkerIndex ? "run" : "walk";
    case Character::ANIMATION_RUN: return "run";
    default: return "";
    }
}

}  // namespace

void Character::installSkeleton(const std::string& json, const std::string& atlas, float scale) {
    // The old skeleton leaves before the pointer is replaced, or it would stay on as a second
    // child.
    if (skeleton) skeleton->removeFromParent();
    skeleton = engine::SkeletonAnimation::createWithJsonFile(json, atlas, scale);
    addChild(skeleton);
}

// Without the main scene nothing is loaded and the former skeleton stays. When borrowing, an empty
// skeleton cell takes both files from species 0, since skeleton and atlas belong together, but
// keeps the scale of its own species.
void Character::loadCatalogueSkeleton(int index, bool borrowFirstFiles) {
    HelloWorldScene* scene = mainScene();
    if (!scene) return;
    // "80%" gives 0.4: skeletons are drawn at half their catalogue scale.
    const float scale = 0.5f * scene->getAnimalSpineScalePercent(index) * 0.01f;
    int filesOf = index;
    if (borrowFirstFiles && HelloWorldScene::catalogueCell(scene->csvAnimalSpineJson, index).empty()) filesOf = 0;
    spineJsonPath = HelloWorldScene::catalogueCell(scene->csvAnimalSpineJson, filesOf);
    installSkeleton(spineJsonPath, HelloWorldScene::catalogueCell(scene->csvAnimalSpineAtlas, filesOf), scale);
}

// For display: unlike setSpineAnimation it leaves animalIndex and the position alone, and a
// species without files borrows those of species 0.
void Character::setSpine(int index) { loadCatalogueSkeleton(index, true); }

void Character::setSpine(const std::string& json, const std::string& atlas) {
    spineJsonPath = json;
    installSkeleton(json, atlas, 1.0f);
}

// Sets up an animal for the field. animalIndex is needed for choosing the walk animation and by
// setID. The character ends at a random point of area 0 or 3, so a caller wanting a fixed place
// must set it afterwards.
void Character::setSpineAnimation(int index) {
    animalIndex = index;
    loadCatalogueSkeleton(index, false);
    if (skeleton) {
        skeleton->update(0);  // the pose shows at once
        skeleton->setAnchorPoint(engine::Vec2(0, 0));
    }
    setAnchorPoint(engine::Vec2(0, 0));
    const float lift = spineJsonPath.find("bird") != std::string::npos ? BIRD_LIFT : 0;
    const engine::Rect& area = walkArea[uniformRandomInt() % 2 == 0 ? 0 : 3];
    setPosition(GameManager::getRandomPointFromRect(area) + engine::Vec2(0, lift));
}

bool Character::isBird() const { return spineJsonPath.find("bird") != std::string::npos; }

engine::Vec2 Character::getMovePoint() const {
    // The area is drawn first, so a small one is chosen as often as a large one.
    return GameManager::getRandomPointFromRect(walkArea[uniformRandomInt() % WALK_AREA_COUNT]);
}

void Character::setPosForFirstTime() {
    const engine::Rect& area = walkArea[uniformRandomInt() % WALK_AREA_COUNT];
    // An area less than one unit wide would make the divisor 0; at least 1 is used, which gives
    // offset 0.
    const int x = uniformRandomInt() % std::max(1, static_cast<int>(area.size.width));
    const int y = uniformRandomInt() % std::max(1, static_cast<int>(area.size.height));
    setCurrentPoint(area.origin + engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void Character::moveAuto(float dt) {
    relicCheckTimer -= dt;
    if (relicCheckTimer < 0) {
        relicCheckTimer = RELIC_CHECK_PERIOD;
        checkDailyRelic();
    }
    moveTimer -= dt;
    // One pass a frame: an idle simply goes on, a walk goes on by its tagged move, or by direct steps while the
    // main loop keeps the animal detached.
    if (moveTimer > 0) {
        // An idle needs no step of its own; its animation loops until the timer runs out.
        if (!isMoving) return;
        if (getParent()) {
            // Looking for the tag keeps a second move from being added on top of the running one.
            if (!getActionByTag(WALK_ACTION_TAG)) {
                // Covers just what is left of the walk: with 2 of 8 seconds to go, a quarter of
                // moveVec in 2 seconds.
                engine::Action* move = engine::MoveBy::create(moveTimer, moveVec * (moveTimer / moveDuration));
                move->setTag(WALK_ACTION_TAG);
                runAction(move);
            }
        } else {
            // The same pace as the action: a frame of 0.1 seconds in an 8 second walk covers 0.1 /
            // 8 of moveVec. moveTimer and moveDuration start from one value, so a running walk has
            // no zero duration.
            setPosition(getPosition() + moveVec * (dt / moveDuration));
        }
        return;
    }
    chooseBehaviour();
}

void Character::checkDailyRelic() {
    engine::KeyValueStore& kv = store();
    const int today = kv.getIntegerForKey(kTodayNumber, -1);
    // Whole days counted from the clock's zero: 172800 seconds gives day 2.
    const int day = TimeManager::getInstance()->getCurrentTime() / kSecondsPerDay;
    // Any difference counts, so a clock set back also starts a new day. The day number is shared:
    // the first animal to notice the change resets the counts of the stored ids, and the others
    // then find the day already current.
    if (day != today) {
        // The ids the store holds, not every number below the id count: a damaged count must not cost a
        // write per number.
        for (int id : storedAnimalIds()) kv.setIntegerForKey(relicGetToday(id), 0);
        engine::logDebug("edited relic: %d", kv.getIntegerForKey(relicGetToday(animalId), 0));
        kv.setIntegerForKey(kTodayNumber, day);
    }
    const int count = kv.getIntegerForKey(relicGetToday(animalId), 0);
    engine::logDebug("animal relic today: %d, %d, id: %d, today relic count: %d", today, day, animalId, count);
    // While relicPending is set no further request is raised, however often the check runs.
    if (count < RELIC_BUBBLES_PER_DAY && !relicPending) {
        relicShowRequest = true;
        relicPending = true;
    }
}

void Character::chooseBehaviour() {
    // Two idles, a pause of one frame and a walk, equally likely. With idle-only choices left, the
    // draw stops at 2 and cannot be a walk. The pause uses up such a choice too, so 5 means five
    // draws, not five idles.
    int k = uniformRandomInt() % 4;
    if (idleOnlyCount > 0) {
        idleOnlyCount -= 1;
        k = uniformRandomInt() % 3;
    }
    isMoving = false;
    if (isBird()) k = 3;  // birds never settle
    // A leftover move would carry the tag moveAuto looks for, and the next walk would not get its
    // own.
    stopActionByTag(WALK_ACTION_TAG);
    switch (k) {
    // The animation's length becomes the time until the next choice. A missing animation gives 0,
    // and the choice is made again next frame.
    case 0: moveTimer = runAnimation(ANIMATION_IDLE, 1.0f); break;
    case 1: moveTimer = runAnimation(ANIMATION_IDLE2, 1.0f); break;
    case 3: startWalk(); break;
    default: break;  // the choice is made again next frame
    }
}

// Sets the walk up but does not start moving: moveAuto adds the move on a following frame. 300
// units at speed 200 take 300 x 4 / 200 = 6 seconds. A target equal to the start gives 0 seconds
// and so a new choice.
void Character::startWalk() {
    engine::Vec2 target = getMovePoint();
    isMoving = true;
    int speed = kMinWalkSpeed + uniformRandomInt() % kWalkSpeedRange;
    // Lift and doubled speed come before distance and duration are worked out, so both count in
    // them. Birds fly at 400 to 798, others walk at 200 to 399.
    if (isBird()) {
        target.y += BIRD_LIFT;
        speed *= 2;
    }
    const engine::Vec2 start = getCurrentPoint();
    const float duration = target.distance(start) * kDurationPerSpeed / static_cast<float>(speed);
    faceRight(target.x > start.x);
    moveDuration = duration;
    moveVec = target - start;
    moveTimer = duration;
    runAnimation(ANIMATION_WALK, static_cast<float>(speed) / kWalkTimeScaleSpeed);
}

void Character::faceRight(bool right) {
    if (!skeleton) return;
    // Taken from the vertical scale, which is not mirrored, so turning again and again keeps the
    // size.
    const float size = std::abs(skeleton->getScaleY());
    skeleton->setScaleX(right ? size : -size);
}

// Sends the animal to a spot near the middle for a greeting: x from 1518 to 1587 when it stands
// right of the centre, otherwise 1080 to 1149. The movement itself comes from moveAuto, which
// finds isMoving set and no tagged move.
void Character::readyForFriend() {
    stopActionByTag(WALK_ACTION_TAG);
    const engine::Vec2 start = getCurrentPoint();
    engine::Vec2 target;
    target.x = static_cast<float>(start.x > FIELD_CENTRE_X ? 1518 + uniformRandomInt() % 70
                                                            : 1080 + uniformRandomInt() % 70);
    target.y = walkField.origin.y +
               static_cast<float>(uniformRandomInt() % std::max(1, static_cast<int>(walkField.size.height)));
    const float duration = target.distance(start) * kDurationPerSpeed / GREETING_SPEED;
    moveDuration = duration;
    moveVec = target - start;
    isMoving = true;
    // Also drops the waiting call of an earlier greeting. It must come before the new sequence is
    // run, or that would be dropped as well.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                       engine::CallFunc::create([this] { stayForAWhile(); })));
    idleOnlyCount = 5;
    faceRight(target.x > start.x);
    moveTimer = duration;
    runAnimation(ANIMATION_WALK, GREETING_SPEED / kWalkTimeScaleSpeed);
}

void Character::stayForAWhile() {
    idleOnlyCount = 5;
    runAnimation(ANIMATION_IDLE2, 1.0f);
    // Turns towards the centre: an animal on the left half looks right. No moveTimer is set here,
    // so the next behaviour comes when the walk's timer runs out.
    faceRight(getPositionX() < FIELD_CENTRE_X);
    goBackToNormalLife();
}

// Tries the asked animation, then "fly_1", then "idle", and loops the first one the skeleton has;
// a skeleton without "walk" but with "fly_1" flies instead. The length returned is that at normal
// speed, not divided by timeScale, which fits the idles as they pass 1.
float Character::runAnimation(int index, float timeScale) {
    const std::string name = animationName(index, animalIndex);
    engine::SkeletonTrackEntry* entry = nullptr;
    if (skeleton) {
        for (const char* candidate : {name.c_str(), "fly_1", "idle"}) {
            if (skeleton->hasAnimation(candidate)) {
                entry = skeleton->setAnimation(0, candidate, true);
                break;
            }
        }
    }
    if (!entry) {
        tellMissingAnimation(name);
        return 0;
    }
    skeleton->setTimeScale(timeScale);
    return entry->getAnimationEnd();
}

// No fallback, no message, and the time scale stays as last set; 0 tells that the skeleton lacks
// the animation.
float Character::runAnimation(const std::string& name, bool loop) {
    if (!skeleton || !skeleton->hasAnimation(name)) return 0;
    engine::SkeletonTrackEntry* entry = skeleton->setAnimation(0, name, loop);
    return entry ? entry->getAnimationEnd() : 0;
}

void Character::tellMissingAnimation(const std::string& name) {
    // Such an animal chooses again every frame: one word per name is enough, and a detached one has no parent
    // to show it on.
    if (!toldMissingAnimations.insert(name).second) return;
    const std::string text =
        safeFormat("Index: %d, There is no animation named \"%s\"", {animalIndex, name});
    engine::log("%s", text.c_str());
    if (getParent()) GameManager::showDisposableMessage(text.c_str(), getParent());
}

// Takes the counter as the id and moves it on: at 7 the animal becomes 7 and the next gets 8.
// animalIndex must be set before, since it is stored as the species of this id.
void Character::setID() {
    engine::KeyValueStore& kv = store();
    const int id = kv.getIntegerForKey(animalkeys::kNextId, 0);
    animalId = id;
    kv.setIntegerForKey(animalkeys::kNextId, id + 1);
    kv.setIntegerForKey(animalkeys::indexForId(id), animalIndex);
}

// The key is built from animalId, so the id must be set first; otherwise the area is written under
// another animal's key.
void Character::setArea(int area) {
    store().setIntegerForKey(animalkeys::areaForId(animalId), area);
    animalArea = area;
}

// An animal with no stored area gets area 0.
void Character::loadArea() { animalArea = store().getIntegerForKey(animalkeys::areaForId(animalId), 0); }
