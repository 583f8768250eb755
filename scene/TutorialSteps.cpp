/*
 * Drives the tutorial as a step counter moved on by one flag. One call of `updateTutorialStep`
 * notices that the goal is met, and the next one advances the step, rebuilds the panel and points
 * the finger at the button to press. The finger leaves the panel for that button, so it has to be
 * removed separately when the tutorial ends.
 */
#include <string>

#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "platform/base/Ref.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/WidgetLookup.h"

namespace {

// Seconds given to `tutorialClickGuard` at the start of a step.
constexpr float kClickGuard = 1.0f;
constexpr const char* kFinger = "imgFinger";

}  // namespace

// Null while the plant list is not built; the callers here accept that. Row 0 is the plant whose
// unlocking ends the step.
engine::Node* HelloWorldScene::tutorialPlantButton() const {
    return plantListView ? engine::ui::findByPath(plantListView, "sanhoItem0/btnUpgrade") : nullptr;
}

engine::Node* HelloWorldScene::tutorialDrawButton() const {
    return animalItem ? engine::ui::findByPath(animalItem, "itemAnimal_0/btnUpgrade") : nullptr;
}

// Looks for the finger among the panel's own children, so a second call for the same panel finds
// none and changes nothing.
void HelloWorldScene::pointTutorialFingerAt(engine::Node* button) {
    if (!tutorialNode || !button) return;
    // This reference keeps the finger alive between leaving the panel and joining the button, when
    // no parent holds it.
    const engine::RefPtr<engine::Node> finger(tutorialNode->getChildByName(kFinger));
    if (!finger) return;
    // Without cleanup, so the wiggle goes on under the button.
    finger->removeFromParentAndCleanup(false);
    button->addChild(finger.get());
    finger->setVisible(true);
    // In the button's own coordinates: a finger 80 wide on a button 60 high goes to (-40, 30),
    // beside the left edge at half height.
    finger->setPosition(-finger->getContentSize().width / 2, button->getContentSize().height / 2);
}

void HelloWorldScene::removeTutorialFingers() {
    // Both buttons are cleared, as the plant step's finger stays on its button when the animal
    // step begins.
    for (engine::Node* button : {tutorialPlantButton(), tutorialDrawButton()}) {
        if (button) button->removeChildByName(kFinger);
    }
}

bool HelloWorldScene::isTutorialGoalMet() const {
    switch (tutorialStep) {
        case TUTORIAL_TAP: return tapQuestCount >= TUTORIAL_TAP_GOAL;
        case TUTORIAL_PLANT: return isSanhoUnlocked(0);
        // Already met while the animal is still being created, before it stands in the field.
        case TUTORIAL_ANIMAL: return creatingAnimal || !fieldAnimals.empty();
        default: return false;  // the later steps end by their button or their popup
    }
}

// Returns true only on the call that completes the tutorial. The step changes at the start of a
// call, so a goal noticed in one call takes effect in the next.
bool HelloWorldScene::updateTutorialStep(float dt) {
    if (tutorialGoalMet) {
        ++tutorialStep;
        tutorialClickGuard = kClickGuard;
        // The new panel has to exist before the finger is pointed, because the finger is taken
        // from it.
        removeAndCreateTutorialNode();
        tutorialGoalMet = false;
        if (tutorialStep == TUTORIAL_PLANT) {
            pointTutorialFingerAt(tutorialPlantButton());
        } else if (tutorialStep == TUTORIAL_ANIMAL) {
            pointTutorialFingerAt(tutorialDrawButton());
            onTabChange(TAB_ANIMAL);
        } else if (tutorialStep == TUTORIAL_ATTACK) {
            // The animal goal is the last one: the tutorial counts as done before its closing words are read.
            engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
            // `startPlaying` reads this flag and no longer arms the tutorial once it is set.
            store.setBoolForKey(scenekeys::kTutorialDone, true);
            store.flush();
            removeTutorialFingers();
            if (tutorialNode) tutorialNode->removeFromParent();
            tutorialNode = nullptr;
            tutorialStep = TUTORIAL_END;
            removeAndCreateTutorialNode();
            // Leaves before the countdown and the label text below. The end step has no goal, so
            // later calls do not advance it.
            return true;
        } else if (tutorialStep > TUTORIAL_ATTACK) {
            // No goal leads past the closing words; closing also takes the panel away.
            closePopup();
        }
    } else if (tutorialNode && findWidget<engine::ui::Text>(tutorialNode, "lblOrder")->isVisible()) {
        // Only once the explanation has been put away.
        tutorialGoalMet = isTutorialGoalMet();
    }

    // Counts on below zero, so zero or less means the guard has run out.
    tutorialClickGuard -= dt;
    if (!tutorialNode) return false;
    const std::string order = GameManager::getText(tutorialOrderKey(tutorialStep));
    auto* label = findWidget<engine::ui::Text>(tutorialNode, "lblOrder");
    switch (tutorialStep) {
        case TUTORIAL_TAP:
            label->setString(order + "\n" + std::to_string(tapQuestCount) + "/" + std::to_string(TUTORIAL_TAP_GOAL));
            break;
        // The amount after the slash is display text only; the step ends when plant 0 is unlocked,
        // whatever the life shows.
        case TUTORIAL_PLANT: label->setString(order + "\n" + theLife->getExpression() + "/1.712k"); break;
        case TUTORIAL_ANIMAL: label->setString(order + "\n" + theLife->getExpression() + "/5.0k"); break;
        default: break;
    }
    return false;
}
