/*
 * Flies reward icons across the scene and pays each one when it lands. Until then the reward
 * exists only as a child node, with its kind in the tag and a shared name to find it by. An icon
 * is credited either by its own landing callback or by settleFlyingIcons, which pays at once for
 * those still in the air.
 */
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/UniformRandom.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/scene/Sprite.h"
#include "scene/HelloWorldScene.h"

namespace {

constexpr int kIconZOrder = 100;
const char* const kIconName = "flyingIcon";
constexpr float kHopTime = 0.3f;
constexpr float kHopRate = 3;
constexpr float kPauseTime = 0.3f;
constexpr float kFlightTime = 0.6f;
constexpr float kFlightRate = 2;

// A kind without an image gives null, and moveIconToPosition then starts no icon.
const char* iconImage(int kind) {
    switch (kind) {
    case HelloWorldScene::ICON_RELIC: return "icon_relic.png";
    case HelloWorldScene::ICON_GEM_1:
    case HelloWorldScene::ICON_GEM_10:
    case HelloWorldScene::ICON_GEM_100: return "icon_dia.png";
    default: return nullptr;
    }
}

}  // namespace

// Adds up positions from the node to just below the scene: (10, 5) inside a parent at (100, 50)
// gives (110, 55). Only positions are summed, not scale or rotation.
engine::Vec2 HelloWorldScene::getPosInWorld(engine::Node* node) {
    if (!node) return {};
    engine::Vec2 position = node->getPosition();
    for (engine::Node* ancestor = node->getParent(); ancestor && ancestor != this; ancestor = ancestor->getParent()) {
        position = position + ancestor->getPosition();
        engine::logDebug("pos: %f, %f", position.x, position.y);
    }
    return position;
}

void HelloWorldScene::moveIconToPosition(int kind, const engine::Vec2& from, const engine::Vec2& to, float delay) {
    const char* image = iconImage(kind);
    if (!image) return;
    engine::Sprite* icon = engine::Sprite::create(image);
    if (!icon) return;
    icon->setPosition(from);
    // For a non-negative random number the hop is -20 to 19 across and 40 to 79 up, so the icons
    // of one reward spread out before they fly.
    const int hopX = uniformRandomInt() % 40 - 20;
    const int hopY = uniformRandomInt() % 40 + 40;
    const engine::Vec2 hop(static_cast<float>(hopX), static_cast<float>(hopY));
    // After its delay an icon needs 0.3 + 0.3 + 0.6 = 1.2 seconds to land. Until the delay ends it
    // rests at its starting point.
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::EaseInOut::create(engine::MoveBy::create(kHopTime, hop), kHopRate),
        engine::DelayTime::create(kPauseTime),
        engine::EaseInOut::create(engine::MoveTo::create(kFlightTime, to), kFlightRate),
        engine::CallFunc::create([this, icon] { onIconMoveDone(icon); })));
    icon->setTag(kind);
    icon->setName(kIconName);
    addChild(icon, kIconZOrder);
}

void HelloWorldScene::creditIcon(int kind) {
    switch (kind) {
    case ICON_RELIC: addRelicPoint(1); break;
    case ICON_GEM_1: GameManager::getInstance()->addGem(1); break;
    case ICON_GEM_10: GameManager::getInstance()->addGem(10); break;
    case ICON_GEM_100: GameManager::getInstance()->addGem(100); break;
    default: break;
    }
}

void HelloWorldScene::onIconMoveDone(engine::Ref* icon) {
    auto* node = dynamic_cast<engine::Node*>(icon);
    if (!node) return;
    // The kind is read before the removal, which may free the node.
    creditIcon(node->getTag());
    node->removeFromParent();
    updateCurrencyLabels();
}

void HelloWorldScene::settleFlyingIcons() {
    // The icons are collected first because removing a child while walking the child list would
    // upset the walk. The references keep each one alive past its removal.
    std::vector<engine::RefPtr<engine::Node>> flying;
    for (engine::Node* child : getChildren()) {
        if (child->getName() == kIconName) flying.emplace_back(child);
    }
    if (flying.empty()) return;
    for (const engine::RefPtr<engine::Node>& icon : flying) {
        // Stopped before the credit, so the landing callback cannot pay the same icon again.
        icon->stopAllActions();
        creditIcon(icon->getTag());
        icon->removeFromParent();
    }
    engine::logDebug("settled %d flying icons", static_cast<int>(flying.size()));
    updateCurrencyLabels();
}
