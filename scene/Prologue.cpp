/*
 * Runs the opening story with its signature pad, hands over to the game, and also handles a swipe
 * on the main menu. showPrologue builds the node and queues timed actions on its parts;
 * onSignatureTouch draws the strokes and shows the OK button; onOkPrologue sends the node away and
 * schedules startGame. A non-null prologueNode means the prologue is running: updateOrientation
 * chooses its layout by it, and the signature and OK handlers return early without it, so it is
 * cleared as soon as the prologue starts to leave.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/PointArray.h"
#include "platform/scene/SpriteBatchNode.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "scene/ScreenLayout.h"
#include "scene/WidgetLookup.h"

namespace {

// Relative to where the layout file puts the cover, since it is used with MoveBy.
constexpr float kCoverDrop = -600;
constexpr float kSignatureWidth = 10;
constexpr size_t kSignatureCapacity = 100;
const engine::Color4F kInk(49 / 255.0f, 4 / 255.0f, 2 / 255.0f, 1);

engine::Sequence* after(float delay, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

}  // namespace

// Shown on the very first start. It counts as seen from the moment it is built, so a game closed during it
// starts normally the next time.
void HelloWorldScene::showPrologue() {
    engine::KeyValueStore::getInstance().setBoolForKey(scenekeys::kPrologueDone, true);
    // The delays below all count from now, each on its own node. Taking T as 3, F as 1 and D as
    // 0.5, the two story texts fade out from 2.5 to 3.5, the title fades in from 3.5 to 4.5 and
    // the pad from 4.5 to 5.5.
    constexpr float T = PROLOGUE_COVER_TIME, F = PROLOGUE_FADE_TIME, D = PROLOGUE_PAUSE;

    prologueNode = engine::ui::LayoutLoader::createNode("Prologue.csb");
    if (!prologueNode) {
        // Without its layout the prologue could never be closed: the game starts at once instead.
        engine::log("prologue: no layout, the game starts without it");
        // prologueNode is null here, so a layout pass takes the normal branch and not the
        // prologue's.
        startGame();
        return;
    }
    addChild(prologueNode, POPUP_Z_ORDER);

    auto* cover = findWidget<engine::Node>(prologueNode, "btnCover");
    cover->runAction(engine::MoveBy::create(T, engine::Vec2(0, kCoverDrop)));

    auto* ok = findWidget<engine::ui::Button>(prologueNode, "btnOk");
    ok->addClickEventListener([this](engine::Ref*) { onOkPrologue(); });
    ok->setTitleText(GameManager::getText("ok"));

    auto* title = findWidget<engine::ui::Text>(prologueNode, "lblTitle");
    GameManager::setLocalizedString(title, "prologue 0");
    title->runAction(after(T + D, engine::FadeIn::create(F)));

    auto* story0 = findWidget<engine::ui::Text>(prologueNode, "lblPrologue0");
    GameManager::setLocalizedString(story0, "prologue 1");
    story0->runAction(after(T - F + D, engine::FadeOut::create(F)));

    auto* story1 = findWidget<engine::ui::Text>(prologueNode, "lblPrologue1");
    const std::string story1Head = GameManager::getText("prologue 2");
    GameManager::setStringWithLocalizedFont(story1Head + "\n\n" + GameManager::getText("prologue 3"), story1);
    story1->runAction(after(T - F + D, engine::FadeOut::create(F)));
    engine::logDebug("std: %s", story1Head.c_str());

    auto* pad = findWidget<engine::ui::ScrollView>(prologueNode, "scrollView");
    pad->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onSignatureTouch(sender, type); });
    pad->runAction(after(T + F + D, engine::FadeIn::create(F)));
    pad->setScrollBarEnabled(false);

    engine::DrawNode* ink = engine::DrawNode::create();
    pad->addChild(ink);
    // layOutForPrologue and onSignatureTouch find the node by this name.
    ink->setName("drawNode");
    ink->setPosition(-pad->getPosition());
    ink->setLineWidth(kSignatureWidth);

    // Kept for the scene's lifetime; the pad draws segment by segment and adds nothing to it.
    if (signaturePoints) signaturePoints->release();
    signaturePoints = engine::PointArray::create(kSignatureCapacity);
    signaturePoints->retain();
    signatureLastPoint = engine::Vec2::ZERO;

    // With prologueNode set this takes the prologue branch, which moves the game off screen and
    // gives the draw node its final offset, now counting the prologue node's own position as well.
    updateOrientation();
}

void HelloWorldScene::onSignatureTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* pad = dynamic_cast<engine::ui::Widget*>(sender);
    if (!pad || !prologueNode) return;
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            // Each touch starts a new stroke here, so it is not joined to the end of the last one.
            signatureLastPoint = pad->getTouchBeganPosition();
            break;
        case engine::ui::Widget::TouchEventType::MOVED: {
            const engine::Vec2 point = pad->getTouchMovePosition();
            // Only movement gets here: a tap without a drag leaves no ink and does not reveal the
            // button.
            findWidget<engine::Node>(prologueNode, "btnOk")->setVisible(true);
            findWidget<engine::DrawNode>(pad, "drawNode")->drawLine(signatureLastPoint, point, kInk);
            signatureLastPoint = point;
            break;
        }
        default:
            break;
    }
}

void HelloWorldScene::onOkPrologue() {
    // A second click before the prologue has gone finds it already leaving.
    if (!prologueNode) return;
    findWidget<engine::ui::Button>(prologueNode, "btnOk")->setEnabled(false);
    // The action is queued while the pointer is still set; the node itself stays in the scene
    // until RemoveSelf runs.
    prologueNode->runAction(engine::Sequence::create(
        engine::MoveBy::create(0, engine::Vec2(0, -visibleSize.height)), engine::RemoveSelf::create()));
    prologueNode = nullptr;
    // Undoes the lift of two screen heights from layOutForPrologue.
    if (skyBatch) skyBatch->setPosition(engine::Vec2::ZERO);
    // On a later frame, from the action system, never inside the click.
    runAction(after(0, engine::CallFunc::create([this] { startGame(); })));
}

void HelloWorldScene::startGame() {
    GameManager* manager = GameManager::getInstance();
    manager->layoutDirty = true;
    startPlaying();

    const float longSide = std::max(visibleSize.width, visibleSize.height);
    const float shortSide = std::min(visibleSize.width, visibleSize.height);
    auto* unfold = findWidget<engine::Node>(mainLayout, "btnAppear");
    auto* fold = findWidget<engine::Node>(mainLayout, "btnHidden");
    const std::vector<engine::Node*> tabs(mainMenuButtons.begin(), mainMenuButtons.end());
    if (manager->isPortrait) {
        GameManager::arrange(0, shortSide, tabs);
        unfold->setPositionX(screenlayout::kFoldButtonXPortrait);
        fold->setPositionX(screenlayout::kFoldButtonXPortrait);
    } else {
        GameManager::arrange(visibleSize.width - screenlayout::kMenuColumnWidth, longSide, tabs);
    }
    // The menu is folded exactly while the unfold button shows.
    const float uiY = unfold->isVisible() ? -screenlayout::kMenuFoldDrop : 0;
    // Set directly, without a glide, replacing the position that layOutForPrologue gave the
    // layout.
    mainLayout->setPosition(engine::Vec2(0, uiY));
}

void HelloWorldScene::onMainMenuTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        menuTouchStart = widget->getTouchBeganPosition();
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::MOVED || GameManager::getInstance()->isPortrait) return;
    const bool folded = findWidget<engine::Node>(mainLayout, "btnAppear")->isVisible();
    // Y grows upwards, so this is an upward swipe, and only in landscape. It is measured from the
    // start of the touch, so several short moves add up. The distance must be exceeded: from a
    // start at 100 with a limit of 50, 150 does nothing and 151 unfolds the menu.
    if (folded && widget->getTouchMovePosition().y - menuTouchStart.y > MENU_SWIPE_DISTANCE) OnAppearClick(sender);
}
