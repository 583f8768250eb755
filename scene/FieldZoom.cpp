/*
 * Draws attention to a decoration just added: the field scrolls to it, grows around it and shrinks
 * back. zoomInScrolllView starts separate actions on the field view and on its inner container. A
 * callback inside the scale sequence hands over to zoomInEnded, which moves the view back to
 * fieldHomeY.
 */
#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "scene/ScreenLayout.h"

namespace {
constexpr float kInnerReturnDelay = 2.0f;
constexpr float kInnerReturnTime = 0.2f;
constexpr float kFieldMoveTime = 0.3f;
constexpr float kZoomTime = 0.3f;
constexpr float kZoomHold = 1.0f;
}  // namespace

float HelloWorldScene::fieldHomeY() {
    return GameManager::getInstance()->isPortrait ? screenlayout::kFieldYPortrait : 0;
}

void HelloWorldScene::zoomInScrolllView(engine::Node* node, float scale) {
    // Decorations placed while the scene is built do not zoom.
    if (!initDone) return;
    if (!node || !fieldView) {
        engine::log("field zoom: %s", node ? "no field" : "no node");
        return;
    }
    engine::Node* inner = fieldView->getInnerContainer();
    // Drops a zoom still running, with its pending zoomInEnded call, so two moves or scales never
    // compete.
    fieldView->stopAllActions();
    inner->stopAllActions();

    GameManager::scrollToItem(fieldView, node->getPosition(), engine::Vec2(0, 0));
    // The 2.0 s wait outlasts the zoom, whose scale is back at 1 after 0.3 + 1.0 + 0.3 = 1.6 s.
    inner->runAction(engine::Sequence::create(
        engine::DelayTime::create(kInnerReturnDelay),
        engine::MoveTo::create(kInnerReturnTime,
                               engine::Vec2(visibleSize.width / 2 - screenlayout::kInnerHomePortrait, 0))));

    showParticle(node, static_cast<int>(node->getBoundingBox().size.width));

    const float base = fieldHomeY();
    const float halfHeight = fieldView->getContentSize().height / 2;
    // With base 0, half height 300 and scale 1.5, a node at 200 gives y = 0, while one at 600
    // gives -600, which the next line raises to the limit of -450.
    float y = base + halfHeight - node->getPositionY() * scale;
    if (base - halfHeight * scale > y) y = base - halfHeight * scale;
    fieldView->runAction(engine::MoveTo::create(kFieldMoveTime, engine::Vec2(visibleSize.width / 2, y)));
    // zoomInEnded fires at 1.3 s, so its 0.3 s move home and the 0.3 s shrink run side by side.
    fieldView->runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomTime, scale),
                                                  engine::DelayTime::create(kZoomHold),
                                                  engine::CallFunc::create([this] { zoomInEnded(); }),
                                                  engine::ScaleTo::create(kZoomTime, 1.0f)));
}

void HelloWorldScene::zoomInEnded() {
    if (!fieldView) return;
    fieldView->runAction(engine::MoveTo::create(kFieldMoveTime, engine::Vec2(visibleSize.width / 2, fieldHomeY())));
}
