/*
 * Answers the back key: an open popup is closed, and with none open a dialog asks whether to leave
 * the game. The dialog's buttons lead to onExitClick or simply close it.
 */
#include "foundation/GameManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

void HelloWorldScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event*) {
    // During the intro the key is swallowed whole, so it can neither close a popup nor bring up
    // the exit dialog.
    if (GameManager::getInstance()->introActive) return;
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        // One press does one thing: closing the last popup does not also ask about leaving, which
        // takes a second press.
        if (popupSecond || popupFirst) {
            closePopup();
        } else {
            showExitPopup();
        }
    }
    engine::logDebug("Key with keycode %d released", static_cast<int>(keyCode));
}

void HelloWorldScene::showExitPopup() {
    // Nothing is open here, so this only ends a tutorial explanation on screen.
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("dialog.csb");
    if (!openPopup(root, PopupPlace::First)) return;
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblTitle"), "exit game");
    auto* ok = findWidget<engine::ui::Button>(root, "frame/btnOk");
    ok->addClickEventListener([this](engine::Ref*) { onExitClick(); });
    ok->setTitleText(GameManager::getText("yes"));
    auto* cancel = findWidget<engine::ui::Button>(root, "frame/btnCancel");
    cancel->addClickEventListener([this](engine::Ref*) { closePopup(); });
    cancel->setTitleText(GameManager::getText("no"));
}

void HelloWorldScene::onExitClick() { GameManager::getInstance()->exitGame(); }
