/*
 * Moves the tree and the plants: an endless idle sway, and short shakes that replace it. A tree
 * shake stops the idle actions, plays its own, drops some leaves and queues the return to idle on
 * the scene, where stopping the parts' actions does not cancel it. Each falling leaf stays in
 * fallingLeaves until its fade ends and onLeafParticleMoveDone takes it out.
 */
#include <cstdlib>

#include "foundation/GameManager.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"
#include "scene/HelloWorldScene.h"

namespace {

constexpr float kTreeScale = 1.04f;
constexpr int kLeavesPerShake = 5;
constexpr int kMaxFallingLeaves = 50;
constexpr float kIdleRestart = 1.0f;

// Out to the angle, then back to upright over twice the time.
engine::ActionInterval* sway(float d, float angle) {
    return engine::Sequence::create(engine::EaseOut::create(engine::RotateTo::create(d, angle), 2),
                                    engine::EaseInOut::create(engine::RotateTo::create(2 * d, 0), 2));
}

float swayTime(float base) { return static_cast<float>(std::rand() % 4) * 0.1f + base; }
// From -30 to 29 degrees, so a part may lean either way or hardly at all.
float swayAngle() { return static_cast<float>(std::rand() % 60 - 30); }

}  // namespace

void HelloWorldScene::runTreeIdleAnimation() {
    for (engine::Node* part : {static_cast<engine::Node*>(treeFoot), static_cast<engine::Node*>(treeFront)}) {
        // An action stopped midway leaves the part at some in-between size, so the scale is put
        // back before the next one starts from it.
        part->stopAllActions();
        part->setScale(kTreeScale);
    }
    GameManager::makeItSiluk(treeFoot, 2.0f, 1.02f);
    GameManager::makeItSiluk(treeFront, 2.0f, 1.05f);
    for (engine::Node* leaf : treeLeaves) {
        leaf->stopAllActions();
        // Drawn once per leaf and then repeated. The way back takes twice d, so a full sway lasts
        // 3 x 3.3 = 9.9 to 3 x 3.6 = 10.8 seconds, and the leaves fall out of step.
        const float d = swayTime(3.3f);
        const float a = swayAngle();
        leaf->runAction(engine::RepeatForever::create(sway(d, a)));
    }
}

void HelloWorldScene::shakeTree() {
    for (engine::Node* part : {static_cast<engine::Node*>(treeFoot), static_cast<engine::Node*>(treeFront)}) {
        part->stopAllActions();
        part->setScale(kTreeScale);
        GameManager::makeItSilukOnce(part, 0.1f, kTreeScale);
    }
    for (engine::Node* leaf : treeLeaves) {
        leaf->stopAllActions();
        // Out and back take 0.9 to 1.8 seconds in all, so the idle restart after 1 second cuts the
        // longer sways short.
        const float d = swayTime(0.3f);
        const float a = swayAngle();
        leaf->runAction(sway(d, a));
    }
    // The cap keeps fast tapping from piling up leaves.
    for (int i = 0; i < kLeavesPerShake && static_cast<int>(fallingLeaves.size()) < kMaxFallingLeaves; ++i) {
        engine::Sprite* leaf = engine::Sprite::createWithSpriteFrameName("leaf0.png");
        leaf->setScale(0.5f);
        leaf->setRotation(static_cast<float>(std::rand() % 360));
        const float dx = static_cast<float>(std::rand() % 200 - 100);
        const float dy = static_cast<float>(std::rand() % 200 - 100);
        leaf->setPosition(treeFoot->getPosition() + engine::Vec2(dx, dy));
        leaf->runAction(engine::RotateBy::create(1.0f, static_cast<float>(std::rand() % 180)));
        const float jumpX = static_cast<float>(std::rand() % 60 - 30);
        // The remainder keeps the minus sign, giving -19 to 0: a leaf lands level with its start
        // or a little below.
        const float jumpY = static_cast<float>((-std::rand()) % 20);
        leaf->runAction(engine::JumpBy::create(1.0f, engine::Vec2(jumpX, jumpY), 40, 1));
        // The callback comes after 0.5 + 0.5 = 1 second, the length of the turn and the jump, so
        // the leaf goes as its movement ends.
        leaf->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f), engine::FadeOut::create(0.5f),
            engine::CallFuncN::create([this](engine::Node* n) { onLeafParticleMoveDone(n); })));
        fallingLeaves.pushBack(leaf);
        treeBack->addChild(leaf, 1);
    }
    // Every shake queues its own return to the idle sway; a restart stops what is left of a
    // shake.
    runAction(engine::Sequence::create(engine::DelayTime::create(kIdleRestart),
                                       engine::CallFunc::create([this] { runTreeIdleAnimation(); })));
}

void HelloWorldScene::onLeafParticleMoveDone(engine::Node* leaf) {
    auto* sprite = dynamic_cast<engine::Sprite*>(leaf);
    if (!sprite) return;
    // The list and the parent may hold the last references, so an extra one keeps the sprite alive
    // until both have let go.
    sprite->retain();
    fallingLeaves.eraseObject(sprite);
    sprite->removeFromParent();
    sprite->release();
}

void HelloWorldScene::shakeSanho() {
    // The squash below reuses the time drawn for the last swaying part; without such parts it
    // stays 0.1.
    float d = 0.1f;
    for (engine::Sprite* part : sanhoSwaySprites) {
        part->stopAllActions();
        d = swayTime(0.3f);
        const float a = swayAngle();
        part->runAction(sway(d, a));
    }
    for (engine::Sprite* part : sanhoSquashSprites) GameManager::makeItSilukOnce(part, d, part->getScale());
}
