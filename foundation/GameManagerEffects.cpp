/*
 * Builds the visual effects of the screens: toasts, button rows, wobbles, frame animations,
 * particle bursts and pop-in layers. The moving effects queue actions on nodes and return at once,
 * so the change plays out over later frames. Toasts and particles remove themselves when their
 * actions end. A pushed layer gets a backdrop as a sibling, and the fade-out finds that backdrop
 * again by its tag.
 */
#include <cmath>

#include "foundation/GameManager.h"
#include "foundation/UniformRandom.h"
#include "foundation/World.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/media/AnimationCache.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

using namespace engine;

namespace {

// The order of these values matters: under one parent the backdrop lies below the pushed layer,
// and a toast's shadow and text lie above both.
constexpr int kToastZOrder = 2002;
constexpr int kToastShadowZOrder = 2001;
constexpr int kPushedLayerZOrder = 1000;
constexpr int kBackdropZOrder = 999;
// animateFadeIn sets this tag and animationFadeOutDone removes by it, so no other child of the
// same parent may carry it.
constexpr int kBackdropTag = 7899;
constexpr int kAnimationTag = 0;
constexpr int kParticleCount = 20;

// The main scene's visible size; the director's before the scene is registered.
Size effectVisibleSize() {
    const World* world = GameManager::getInstance()->getWorld();
    return world ? world->getVisibleSize() : Director::getInstance()->getVisibleSize();
}

// Rises, waits, fades out and leaves: the toast's life.
FiniteTimeAction* toastLife() {
    // Lasts 0.5 + 0.5 + 1.0 = 2 seconds. Each call builds a new sequence, because a running action
    // belongs to one node and the label and shadow each need their own.
    return Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), DelayTime::create(0.5f), FadeOut::create(1.0f),
                            RemoveSelf::create());
}

// The share of a wobble: 5 % of the shorter side times the strength, over the width (none without a width).
float wobbleRatio(const Node* node, float strength) {
    const Size& size = node->getContentSize();
    // Written as a negation so that a NaN width is caught along with zero and negative ones before
    // the division.
    if (!(size.width > 0)) return 0;
    const float shorter = size.width > size.height ? size.height : size.width;
    // A node of 200 by 100 with strength 1 gives 100 * 0.05 / 200 = 0.025, a wobble of 5 units on
    // the width.
    return shorter * 0.05f * strength / size.width;
}

}  // namespace

void GameManager::showDisposableMessage(const char* textKey, Node* parent) {
    if (!parent) {
        log("toast: no parent");
        return;
    }
    const Size visible = effectVisibleSize();
    Label* label = GameManager::getLocalizedLabel();
    parent->addChild(label, kToastZOrder);
    label->enableOutline(Color4B::BLACK, 8);
    label->setTextColor(Color4B::WHITE);
    label->setHorizontalAlignment(TextHAlignment::CENTER);
    GameManager::setFontSize(label, 40);
    label->setString(GameManager::getText(textKey ? textKey : ""));
    // The parent may sit shifted sideways; the toast stays in the screen's middle.
    label->setPosition(visible.width / 2 - parent->getPositionX(), visible.height / 3);
    label->runAction(toastLife());
    label->setScale(1.0f);
    label->setMaxLineWidth(visible.width / 1.0f);

    Sprite* shadow = Sprite::create("whiteBigCircle.png");
    parent->addChild(shadow, kToastShadowZOrder);
    shadow->setColor(Color3B::BLACK);
    shadow->setOpacity(100);
    shadow->setScale(0.8f, 0.2f);
    shadow->stopAllActions();
    // Copied after the label has its final place and before either toast action has moved
    // anything, so both rise together.
    shadow->setPosition(label->getPosition());
    shadow->runAction(toastLife());
}

void GameManager::arrange(float leftX, float rightX, std::span<Node* const> buttons) {
    if (buttons.empty() || !buttons.front()) return;
    // The first button's width stands for the whole row. From 0 to 400 with four buttons of width
    // 100 the step is 100 and the centres fall on 50, 150, 250 and 350.
    const float width = buttons.front()->getContentSize().width;
    // One button has no spacing to share; it sits at the left edge.
    const float step = buttons.size() > 1 ? (rightX - leftX - width) / static_cast<float>(buttons.size() - 1) : 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A null entry keeps its slot empty, so the others do not close up.
        if (buttons[i]) buttons[i]->setPositionX(width / 2 + leftX + static_cast<float>(i) * step);
    }
}

void GameManager::alignToCenter(Node* a, Node* b, float gap, float centreX, float offset) {
    if (!a || !b) return;
    // Scaled widths, as drawn. For widths 100 and 60, gap 20 and centre 200, the pair starts at
    // 200 - 90 = 110, which puts the centres at 160 and 260. The offset then shifts both alike.
    const float widthA = a->getContentSize().width * a->getScaleX();
    const float widthB = b->getContentSize().width * b->getScaleX();
    const float left = centreX - (widthA + widthB + gap) / 2;
    a->setPositionX(left + widthA / 2 + offset);
    b->setPositionX(left + widthA + gap + widthB / 2 + offset);
}

Vec2 GameManager::getGemCountPosition() {
    const Size window = Director::getInstance()->getWinSize();
    return Vec2(window.width / 2 + 190, window.height - 30);
}

void GameManager::makeItSiluk(Node* node, float duration, float strength) {
    if (!node) return;
    // The current scale becomes the base of the endless loop, so call this while the node is at
    // rest; in the middle of a wobble a stretched scale would be taken as normal.
    const float sx = node->getScaleX(), sy = node->getScaleY();
    const float r = wobbleRatio(node, strength);
    // One axis grows while the other shrinks, then they swap. With duration 0.3 a round takes 0.3
    // + 0.03 + 0.3 + 0.03 = 0.66 seconds.
    node->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(duration, (1 + r) * sx, (1 - r) * sy), DelayTime::create(0.1f * duration),
        ScaleTo::create(duration, (1 - r) * sx, (1 + r) * sy), DelayTime::create(0.1f * duration))));
}

void GameManager::makeItSiluk(Node* node) { makeItSiluk(node, 0.3f, 1.0f); }

void GameManager::makeItSilukOnce(Node* node, float duration, float strength) {
    if (!node) return;
    const float sx = node->getScaleX(), sy = node->getScaleY();
    const float r = wobbleRatio(node, strength);
    // The first stretch gets half the time because it goes from rest to one extreme, while the
    // second swings across to the opposite extreme.
    node->runAction(Sequence::create(ScaleTo::create(duration / 2, (1 + r) * sx, (1 - r) * sy),
                                     ScaleTo::create(duration, (1 - r) * sx, (1 + r) * sy),
                                     ScaleTo::create(duration, strength)));
}

void GameManager::makeItSilukOccationally(Node* node, float pause, float duration) {
    if (!node) return;
    const Size& size = node->getContentSize();
    // One factor is used for both axes, taken from the shorter side, so a node with unequal scales
    // becomes evenly scaled.
    const float s = size.width > size.height ? node->getScaleY() : node->getScaleX();
    // The closing zero-length step snaps to 0.9 of the scale, from which the next swell starts.
    // With duration 0.3 and pause 2 a round takes 0.3 + 0.1 + 2 = 2.4 seconds.
    node->runAction(RepeatForever::create(Sequence::create(
        EaseBackInOut::create(ScaleTo::create(duration, 1.2f * s)), ScaleTo::create(duration / 3, s),
        DelayTime::create(pause), ScaleTo::create(0, 0.9f * s))));
}

void GameManager::runAnimation(Node* node, const char* animationName, bool loop) {
    if (!node) return;
    // Stopped before the lookup, so the old animation ends even when the new name is not in the
    // cache.
    node->stopActionByTag(kAnimationTag);
    Animation* animation = AnimationCache::getInstance().getAnimation(animationName ? animationName : "");
    if (!animation) {
        log("runAnimation: no animation %s in the cache", printable(animationName ? animationName : "").c_str());
        return;
    }
    Animate* animate = Animate::create(animation);
    Action* action = loop ? static_cast<Action*>(RepeatForever::create(animate)) : animate;
    // The tag goes on the outer action, the one the node runs, so that the next call can stop a
    // loop as a whole.
    action->setTag(kAnimationTag);
    node->runAction(action);
}

void GameManager::showParticleExplosion(Node* parent, const char* imageName, const Vec2& position, int distance,
                                        float /*unused*/, int imageSource) {
    if (!parent) return;
    const std::string image = imageName ? imageName : "";
    for (int i = 0; i < kParticleCount; ++i) {
        Sprite* sprite = imageSource == 1 ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
        parent->addChild(sprite);
        sprite->setPosition(position);
        const float angle = static_cast<float>(uniformRandomInt() % 360);
        // Draws of 0 to 9 give a flight of 0.3 to 0.48 seconds and a delay of 0 to 0.09, so the
        // burst does not move as one ring.
        const float duration = static_cast<float>(uniformRandomInt() % 10) * 0.02f + 0.3f;
        const float delay = static_cast<float>(uniformRandomInt() % 10) * 0.01f;
        // Runs beside the move and spans the delay as well, so the sprite is fully faded just as
        // its flight ends.
        sprite->runAction(FadeOut::create(delay + duration));
        const float radians = angle * 3.14f / 180;
        const float reach = static_cast<float>(distance);
        const Vec2 by(reach * std::cos(radians), reach * std::sin(radians));
        // The flight is fast at first and slows down. Its last step passes the sprite to
        // SpriteMoveDone, which takes it off the parent.
        sprite->runAction(Sequence::create(DelayTime::create(delay), EaseOut::create(MoveBy::create(duration, by), 3),
                                           CallFuncN::create(&GameManager::SpriteMoveDone)));
    }
}

void GameManager::SpriteMoveDone(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void GameManager::pushLayer(Layer* parent, Layer* layer) { animateFadeIn(layer, parent); }

void GameManager::pushLayerWithoutDisable(Layer* parent, Layer* layer) { animateFadeIn(layer, parent); }

FiniteTimeAction* GameManager::createPopInAction() {
    return Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.05f, 0.95f), ScaleTo::create(0.05f, 1.0f));
}

void GameManager::animateFadeIn(Node* node, Node* parent) {
    if (!node || !parent) return;
    parent->addChild(node, kPushedLayerZOrder);
    // Starts at a tenth for the pop-in to grow from. That action ends at 1.0 after 0.3 seconds, so
    // a scale set on the node beforehand is lost.
    node->setScale(0.1f);
    node->runAction(createPopInAction());

    // A one-pixel image stretched over the window behind the node.
    const Size window = Director::getInstance()->getWinSize();
    Sprite* backdrop = Sprite::create("blackSquare.png");
    parent->addChild(backdrop, kBackdropZOrder, kBackdropTag);
    backdrop->setScale(window.width, window.height);
    backdrop->setPosition(window.width / 2, window.height / 2);
}

void GameManager::animationFadeInDone(Node* /*node*/) {}

// Only starts the shrinking; the node stays in its parent for another 0.26 seconds, until
// animationFadeOutDone runs.
void GameManager::animateFadeOut(Node* node) {
    if (!node) return;
    node->runAction(Sequence::create(ScaleTo::create(0.06f, 0.85f), ScaleTo::create(0.1f, 1.2f),
                                     ScaleTo::create(0.1f, 0.1f),
                                     CallFuncN::create(&GameManager::animationFadeOutDone)));
}

void GameManager::animationFadeOutDone(Node* node) {
    if (!node) return;
    // The parent must be read while the node is still attached, since the backdrop is its sibling.
    if (Node* parent = node->getParent()) parent->removeChildByTag(kBackdropTag, true);
    // This may free the node, so nothing after it may use the pointer.
    node->removeFromParentAndCleanup(true);
    logDebug("layer removed");
}
