/*
 * Shows short rising texts with a fixed ring of reused labels. showLabelFromPool takes the label
 * at the cursor, restarts its flight and steps the cursor; the end of the fade calls
 * backToLabelPool, which detaches the label. The pool's own reference keeps a detached label alive
 * until its next turn.
 */
#include <string>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "scene/HelloWorldScene.h"

namespace {
constexpr float kPoolFontSize = 25;
constexpr float kRiseTime = 1.5f;
constexpr float kFadeDelay = 0.5f;
constexpr float kFadeTime = 1.0f;
}  // namespace

void HelloWorldScene::createLabelPool() {
    labelPool.clear();
    labelPoolSize = LABEL_POOL_SIZE;
    labelPoolCursor = 0;
    for (int i = 0; i < labelPoolSize; ++i) {
        labelPool.pushBack(engine::Label::createWithTTF("a", GameManager::FONT_DEFAULT, kPoolFontSize));
    }
}

void HelloWorldScene::showLabelFromPool(engine::Node* parent, const engine::Vec2& position, const std::string& text,
                                        int rise) {
    if (!parent || labelPool.empty()) {
        engine::log("floating label: %s", parent ? "the pool is empty" : "no parent");
        return;
    }
    // The pool may hold fewer labels than labelPoolSize: with 3 left and the cursor at 5, the ring
    // restarts at 0 instead of reading past the end.
    if (labelPoolCursor < 0 || labelPoolCursor >= static_cast<int>(labelPool.size())) labelPoolCursor = 0;
    engine::Label* label = labelPool.at(static_cast<size_t>(labelPoolCursor));
    // An eleventh text within 1.5 s meets the first label still attached, and a node must leave
    // its old parent before addChild.
    if (label->getParent()) label->removeFromParentAndCleanup(false);
    parent->addChild(label, POPUP_Z_ORDER);
    label->setString(text);
    // Detaching without cleanup keeps the old actions, whose final callback would remove the label
    // in the middle of its new flight.
    label->stopAllActions();
    label->setPosition(position);
    // A finished fade leaves the opacity at 0.
    label->setOpacity(255);
    label->runAction(engine::MoveBy::create(kRiseTime, engine::Vec2(0, static_cast<float>(rise))));
    label->runAction(engine::Sequence::create(engine::DelayTime::create(kFadeDelay), engine::FadeOut::create(kFadeTime),
                                              engine::CallFunc::create([label] { backToLabelPool(label); })));
    labelPoolCursor += 1;
    if (labelPoolCursor >= labelPoolSize) labelPoolCursor = 0;
}

void HelloWorldScene::backToLabelPool(engine::Ref* label) {
    if (auto* node = dynamic_cast<engine::Node*>(label)) node->removeFromParentAndCleanup(false);
}
