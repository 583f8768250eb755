/*
 * Handles presses and releases on the field and works out what a tap pays. A press marks the tap
 * as pending, gives the feedback and advances quest and achievements; payPendingTap later adds the
 * reward to theLife. It pays the amount held in tapReward, so updateTapReward has to run after a
 * change to the tree's level or a multiplier. A release serves for picking: animals in capture
 * mode, and the present.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "economy/TapRewardRules.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "goals/DailyQuestIndex.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteBatchNode.h"
#include "scene/HelloWorldScene.h"

namespace {

constexpr const char* kSparkleFrame = "eff_ptc.png";
constexpr int kPayoutRise = 200;
constexpr float kAnimalPickSize = 200;  // a square around the animal's bounding-box origin
constexpr float kPresentSize = 92;      // a square centred on the present's "sptRect"

bool inSquare(const engine::Vec2& point, const engine::Vec2& corner, float size) {
    return engine::Rect(corner, engine::Size(size, size)).containsPoint(point);
}

// A range of 20 gives 0.00 to 0.19. The range must not be 0, since it is the divisor.
float randomHundredths(int range) { return 0.01f * static_cast<float>(std::rand() % range); }

}  // namespace

economy::TapMultipliers HelloWorldScene::tapMultipliers() const {
    economy::TapMultipliers m;
    m.buffRunning = buffTimeLeft > 0;
    m.buffMultiplier = buffMultiplier;
    m.relicTapFactors = getRelicTapFactors();
    m.raining = isRaining;
    // The lambda holds a pointer to the scene, so the struct must not be used after the scene is
    // gone.
    m.animals = [this](BigNum& amount) { applyAnimalEffect(&amount); };
    m.treeBonusLevel = getMainTreeBonusLevel();
    m.questTapBuffLevel = getQuestTapBuffLevel();
    return m;
}

BigNum HelloWorldScene::getTapReward() const { return getTapReward(getMainTreeLevel()); }

BigNum HelloWorldScene::getTapReward(int treeLevel) const { return economy::tapReward(treeLevel, tapMultipliers()); }

// What shows the life per tap follows it at once, a buff's start and end included: the tree row and the
// status strip (which the row's refresh ends with).
void HelloWorldScene::updateTapReward() {
    tapReward->setNum(getTapReward());
    updateMainTreeItem();
}

// The mark is a flag, not a count, so several presses between two calls are paid once. Only the
// label needs the field and the tree; the life is added without them too.
void HelloWorldScene::payPendingTap() {
    if (!tapPending) return;
    if (fieldView && treeBack) {
        const engine::Vec2 above(0, treeBack->getContentSize().height / 2);
        showLabelFromPool(fieldView, treeBack->getPosition() + above, tapReward->getExpression(), kPayoutRise);
    }
    theLife->addNum(*tapReward);
    tapPending = false;
}

engine::Vec2 HelloWorldScene::fieldTapPoint() const {
    const engine::Vec2 halfWidth(fieldView->getContentSize().width / 2, 0);
    // Turns the touch into a point inside the scrolled container, for a field placed by the middle
    // of its width. With a width of 800, the field at x 400, a touch at 500 and the container at
    // -600, x is 500 - 400 + 400 + 600 = 1100. A release also uses the point where the touch
    // began.
    return fieldView->getTouchBeganPosition() - fieldView->getPosition() + halfWidth -
           fieldView->getInnerContainerPosition();
}

void HelloWorldScene::onFieldTouch(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    if (!fieldView || (type != Type::BEGAN && type != Type::ENDED)) return;
    const engine::Vec2 point = fieldTapPoint();

    if (type == Type::BEGAN) {
        tapPending = true;
        fieldTouchStart = fieldView->getInnerContainerPosition();
        shakeTree();
        for (int i = 0; i < TAP_SPARKLE_COUNT; ++i) addSparkle(mainTreeBatch, point);

        if (!tapQuestDone) {
            tapQuestCount += 1;
            // With a goal of 100 and the popup closed, taps 1 to 99 change only the counter and
            // tap 100 stores the progress. An open popup gets every tap, and after the goal
            // counting stops.
            if (tapQuestCount >= getQuestMaxCount(QUEST_TAP)) {
                tapQuestDone = true;
                setQuestProgress(QUEST_TAP, tapQuestCount);
            }
            if (dailyQuestPopup) {
                setQuestProgress(QUEST_TAP, tapQuestCount);
                updateQuest(0);
            }
        }
        GameManager::getInstance()->playSoundEffect(SOUND_GRASS_1 + std::rand() % 4);
        // The four tap achievements must have consecutive codes.
        for (int code = ACHIEVEMENT_TAP_FIRST; code < ACHIEVEMENT_TAP_FIRST + 4; ++code) advanceAchievement(code, 1);
        return;
    }

    // A release that scrolled the field by the limit or more counts as a drag and picks no animal.
    if (captureMode && fieldTouchStart.distance(fieldView->getInnerContainerPosition()) < CAPTURE_DRAG_LIMIT) {
        // A held copy: the photo popup may change the list.
        const engine::RefVector<Character> animals = fieldAnimals;
        const engine::Vec2 half(kAnimalPickSize / 2, kAnimalPickSize / 2);
        for (Character* animal : animals) {
            // An origin at (500, 300) gives a square from (400, 200) to (600, 400). There is no
            // break, so each animal whose square holds the point is clicked.
            if (inSquare(point, animal->getBoundingBox().origin - half, kAnimalPickSize)) onAnimalOnFieldClick(animal);
        }
    }
    // Needs neither capture mode nor a short drag. Without a "sptRect" child the square is centred
    // on the character's own position.
    if (presentCharacter) {
        engine::Node* rect = presentCharacter->getChildByName("sptRect");
        const engine::Vec2 centre = presentCharacter->getPosition() + (rect ? rect->getPosition() : engine::Vec2());
        const engine::Vec2 half(kPresentSize / 2, kPresentSize / 2);
        if (inSquare(point, centre - half, kPresentSize)) onPresentClick();
    }
}

void HelloWorldScene::addSparkle(engine::Node* parent, const engine::Vec2& position) {
    if (!parent) return;
    engine::Sprite* sparkle = engine::Sprite::createWithSpriteFrameName(kSparkleFrame);
    parent->addChild(sparkle);
    sparkle->setPosition(position);
    sparkle->setOpacity(0);
    sparkle->runAction(engine::FadeIn::create(0.16f + randomHundredths(20)));
    const float t = 0.5f + randomHundredths(20);
    sparkle->setOpacity(static_cast<std::uint8_t>(100 + std::rand() % 150));
    const int dx = std::rand() % 30 - 15;
    const int dy = std::rand() % 20 + 30;
    sparkle->runAction(engine::MoveBy::create(t, engine::Vec2(static_cast<float>(dx), static_cast<float>(dy))));
    // Ends together with the move: for t = 0.6 it waits 0.4, fades for 0.2 and then removes the
    // sparkle, so nobody has to keep track of it.
    sparkle->runAction(engine::Sequence::create(engine::DelayTime::create(t * 2 / 3), engine::FadeOut::create(t / 3),
                                                engine::RemoveSelf::create(true)));
}

void HelloWorldScene::showParticle(engine::Node* target, int count) {
    if (!target || !target->getParent() || !target->getParent()->getParent()) return;
    engine::Node* parent = target->getParent()->getParent();
    // A target with no width or height (an empty label) has no spot to pick from: its position it is.
    const int w = std::max(1, static_cast<int>(target->getBoundingBox().size.width));
    const int h = std::max(1, static_cast<int>(target->getContentSize().height));
    for (int i = 0; i < count; ++i) {
        // A width of 100 gives -50 to 49, and a width of 1 gives 0. The minimum of 1 also keeps
        // the remainder from dividing by zero.
        const int dx = std::rand() % w - w / 2;
        const int dy = std::rand() % h - h / 2;
        addSparkle(parent, target->getPosition() + engine::Vec2(static_cast<float>(dx), static_cast<float>(dy)));
    }
}

void HelloWorldScene::showLifeEffect() { showParticle(lifeLabel, LIFE_EFFECT_SPARKLE_COUNT); }
