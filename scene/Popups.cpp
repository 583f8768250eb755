/*
 * Keeps at most two popups open, in a first and a second slot, and puts up and closes their nodes.
 * openPopup claims a slot, adds the root to the scene and wires its close buttons to closePopup,
 * which looks at the second slot before the first. The slot pointers double as the record of what
 * is open, so closing a popup here also clears its pointer.
 */
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Widget.h"
#include "scene/HelloWorldScene.h"

bool HelloWorldScene::setAsPopup(engine::Node* node) {
    if (!popupFirst) {
        takePopupSlot(PopupSlot::First, node);
        return true;
    }
    if (!popupSecond) {
        takePopupSlot(PopupSlot::Second, node);
        return true;
    }
    return false;
}

bool HelloWorldScene::isPopupAvailable() const { return !popupFirst || !popupSecond; }

void HelloWorldScene::takePopupSlot(PopupSlot slot, engine::Node* node) {
    engine::Node*& held = slot == PopupSlot::First ? popupFirst : popupSecond;
    // Taking a slot the node already holds must not close that node.
    if (held == node) return;
    if (held) {
        engine::log("popup slot %s taken while open: closing the popup there first",
                    slot == PopupSlot::First ? "first" : "second");
        closePopupSlot(slot);
    }
    held = node;
}

void HelloWorldScene::closePopupSlot(PopupSlot slot) {
    engine::Node*& held = slot == PopupSlot::First ? popupFirst : popupSecond;
    if (!held) return;
    // The pick tab refresh and the attack schedule go with the second slot only; closing the first
    // leaves them alone.
    if (slot == PopupSlot::Second) {
        updateAnimalPickTab();
        unschedule(ATTACK_READY_SCHEDULE);
    }
    // The slot is empty before the node goes, so nothing that runs during the removal sees a stale slot.
    engine::Node* node = held;
    held = nullptr;
    node->removeFromParent();
}

void HelloWorldScene::closePopup() {
    if (tutorialActive && tutorialNode) {
        tutorialActive = false;
        removeTutorialFingers();
        engine::Node* node = tutorialNode;
        tutorialNode = nullptr;
        node->removeFromParent();
    }
    // An active tutorial does not use up the call: a popup closes as well, and with both slots
    // empty this does nothing.
    closePopupSlot(popupSecond ? PopupSlot::Second : PopupSlot::First);
}

void HelloWorldScene::ddiyong(engine::Node* node) {
    if (!node) return;
    node->setScale(0.1f);
    node->runAction(GameManager::createPopInAction());
    node->setPosition(getHalfPos(visibleSize));
}

engine::Vec2 HelloWorldScene::getHalfPos(const engine::Size& size) { return {size.width / 2, size.height / 2}; }

bool HelloWorldScene::openPopup(engine::Node* root, PopupPlace place, bool popIn,
                                const std::vector<std::string>& closePaths, int sound) {
    if (!root) return false;
    // The slot is claimed before the sound and addChild, so a refused root never reaches the
    // screen.
    if (place == PopupPlace::FirstFree) {
        if (!setAsPopup(root)) {
            engine::log("popup refused: both popup slots are open");
            return false;
        }
    } else {
        takePopupSlot(place == PopupPlace::First ? PopupSlot::First : PopupSlot::Second, root);
    }
    GameManager::getInstance()->playSoundEffect(sound);
    // Centres a root placed by its left edge: 600 wide on a 720 wide screen starts at x = 60. With
    // popIn, ddiyong then replaces this with the middle of the screen.
    root->setPosition(visibleSize.width / 2 - root->getContentSize().width / 2, 0);
    addChild(root, POPUP_Z_ORDER);
    if (popIn) ddiyong(root);
    for (const std::string& path : closePaths) {
        if (auto* button = engine::ui::findByPath<engine::ui::Widget>(root, path)) {
            button->addClickEventListener([this](engine::Ref*) { closePopup(); });
        }
    }
    return true;
}

void HelloWorldScene::addListener() {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
