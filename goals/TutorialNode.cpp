/*
 * Builds the tutorial panel for the current step and moves it from explanation to goal.
 * removeAndCreateTutorialNode replaces an earlier panel with one whose goal text is hidden; a
 * click on its btnBack reaches onTutorialClick, which either takes the panel down or swaps the
 * explanation for the goal. Both share tutorialNode, which is null while there is no panel.
 */
#include <string>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr float kFingerWiggle = 10;
constexpr float kFingerWiggleTime = 0.3f;

}  // namespace

std::string HelloWorldScene::tutorialOrderKey(int step) { return "tutorial order " + std::to_string(step); }

void HelloWorldScene::removeAndCreateTutorialNode() {
    // A finger left on a button by an earlier step would wiggle there for the rest of the run.
    removeTutorialFingers();
    if (tutorialNode) tutorialNode->removeFromParent();
    tutorialNode = engine::ui::LayoutLoader::createNode("TutorialNode.csb");
    GameManager::getInstance()->playSoundEffect(SOUND_POPUP_NORMAL);
    // With tutorialNode left null, onTutorialClick ignores clicks; tutorialStep and tutorialActive
    // keep their values.
    if (!tutorialNode) {
        engine::log("tutorial step %d: no tutorial panel to show", tutorialStep);
        return;
    }
    addChild(tutorialNode, POPUP_Z_ORDER);

    auto* order = findWidget<engine::ui::Text>(tutorialNode, "lblOrder");
    order->setVisible(false);
    // Step 3 takes its goal from "tutorial order 3" and its explanation from "tutorial 3".
    GameManager::setLocalizedString(order, tutorialOrderKey(tutorialStep));
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(tutorialNode, "imgGrayBar/lblDescription"),
                                    "tutorial " + std::to_string(tutorialStep));
    findWidget<engine::ui::Button>(tutorialNode, "btnBack")->addClickEventListener([this](engine::Ref*) {
        onTutorialClick();
    });

    auto* finger = findWidget<engine::ui::ImageView>(tutorialNode, "imgFinger");
    // Equal moves of 10 units out and back, 0.3 s each, so the endless loop does not drift.
    finger->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kFingerWiggleTime, engine::Vec2(kFingerWiggle, 0)),
                                 engine::MoveBy::create(kFingerWiggleTime, engine::Vec2(-kFingerWiggle, 0)))));
    finger->setVisible(false);

    // The next frame's layout pass places the texts for the screen.
    GameManager::getInstance()->layoutDirty = true;
}

void HelloWorldScene::onTutorialClick() {
    if (tutorialClickGuard > 0 || !tutorialNode) return;
    if (tutorialStep == TUTORIAL_SHARE || tutorialStep == TUTORIAL_END) {
        // The member is cleared before the node is detached, so code that runs during the removal
        // already finds no panel.
        engine::Node* node = tutorialNode;
        tutorialNode = nullptr;
        tutorialActive = false;
        node->removeFromParent();
        return;
    }
    // The explanation gives way to the goal, which the step machine tests from now on.
    if (engine::Node* back = tutorialNode->getChildByName("btnBack")) back->removeFromParent();
    findWidget<engine::Node>(tutorialNode, "imgGrayBar")->setVisible(false);
    findWidget<engine::ui::Text>(tutorialNode, "lblOrder")->setVisible(true);
}
