/*
 * Runs the popups that offer gems for sharing and let the player give a new animal a text, and
 * clears the screen for a shot of the field. The popups open through openPopup and do nothing more
 * when it refuses. Text entry borrows openCaptionDialog with its own handler, onInputTextOk.
 */
#include <string>
#include <vector>

#include "animals/Character.h"
#include "foundation/GameManager.h"
#include "foundation/UniformRandom.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"

namespace {

constexpr int kTalkGemTexts = 9;  // "talk gem0" to "talk gem8"
constexpr float kOutOfSight = 5000;

}  // namespace

void HelloWorldScene::showAnimalShare() {
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("popup.csb");
    if (!openPopup(root, PopupPlace::First)) return;
    // The remainder picks one of nine texts: a draw of 20 gives 20 % 9 = 2 and so "talk gem2".
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(root, "frame/lblTitle"),
                                    "talk gem" + std::to_string(uniformRandomInt() % kTalkGemTexts));
}

void HelloWorldScene::onJustGemAndClose() {
    closePopup();
    GameManager::getInstance()->addGem(1);
    updateMainTreeItem();
}

// Unlike onJustGemAndClose this leaves the popup open and only disables its btnOk, if the popup is
// still there.
void HelloWorldScene::onShareAndGem() {
    GameManager::getInstance()->addGem(3);
    capture(0);
    updateMainTreeItem();
    if (popupFirst) findWidget<engine::ui::Button>(popupFirst, "btnOk")->setEnabled(false);
}

void HelloWorldScene::showAnimalInputText() {
    closePopup();
    engine::Node* root = engine::ui::LayoutLoader::createNode("animalTeach.csb");
    if (!openPopup(root, PopupPlace::First, true, {"btnBlock", "frame/btnCloseBig"}, SOUND_POPUP_CREATE)) return;
    engine::Node* frame = findWidget<engine::Node>(root, "frame");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(frame, "lblTitle"), "input text");
    GameManager::setLocalizedString(findWidget<engine::ui::Text>(frame, "lblDescription"), "want to learn");
    engine::Node* inner = findWidget<engine::Node>(frame, "innerFrame");
    Character* animal = Character::create();
    animal->setSpine(newAnimalId);
    animal->setScale(1.5f);
    // The animal stands 180 units below the centre of the inner frame.
    animal->setPosition(getHalfPos(inner->getContentSize()) - engine::Vec2(0, 180));
    inner->addChild(animal, 0);
    auto* input = findWidget<engine::ui::Button>(frame, "btnInput");
    input->addClickEventListener([this](engine::Ref*) { onAnimalInputTextClick(); });
    input->setTitleText(GameManager::getText("input text"));
    auto* share = findWidget<engine::ui::Button>(frame, "btnShare");
    share->addClickEventListener([this](engine::Ref*) { onAnimalShareClick(); });
    share->setTitleText(GameManager::getText("share"));
}

void HelloWorldScene::onAnimalInputTextClick() {
    closePopup();
    openCaptionDialog(&HelloWorldScene::onInputTextOk);
}

void HelloWorldScene::onInputTextOk() {
    if (!popupSecond) return;
    // Read before closePopup, because the field goes away with its dialog.
    const std::string text = findWidget<engine::ui::TextField>(popupSecond, "tfInput")->getString();
    engine::logDebug("input text: %s", text.c_str());
    closePopup();
}

void HelloWorldScene::onAnimalShareClick() {
    // The capture is set for 0.31 seconds from now and the return for 3.2, so the nodes moved
    // below are away when the shot starts.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.31f), engine::CallFunc::create([this] { captureLater(); })));
    // Everything but the field goes out of sight for the shot, and comes back by the same way.
    mainLayout->setPosition(engine::Vec2(0, -kOutOfSight));
    // Holds a reference to each moved node, and the lambda keeps a copy of the list, so a button
    // removed from the scene in the meantime is still a valid object when it is moved back.
    std::vector<engine::RefPtr<engine::Node>> moved;
    for (engine::Node* node : {static_cast<engine::Node*>(captureButton), static_cast<engine::Node*>(dailyQuestButton),
                               static_cast<engine::Node*>(settingsButton), static_cast<engine::Node*>(achievementButton),
                               static_cast<engine::Node*>(attackIcon)}) {
        if (!node) continue;
        node->setPositionY(node->getPositionY() - kOutOfSight);
        moved.emplace_back(node);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(3.2f), engine::CallFunc::create([this, moved] {
        mainLayout->setPosition(engine::Vec2(0, 0));
        // Adds back the same distance instead of restoring a saved height, so a change of position
        // made during the wait is kept. Only nodes that were moved are in the list.
        for (const auto& node : moved) node->setPositionY(node->getPositionY() + kOutOfSight);
    })));
}
