#include "host/DemoScene.h"

#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerKeyboard.h"
#include "platform/runtime/EventListenerTouch.h"
#include "platform/scene/Layer.h"
#include "platform/store/KeyValueStore.h"

namespace host {
namespace {
const engine::Color4B kSavanna(196, 164, 92, 255);
const engine::Color3B kTapColours[] = {engine::Color3B(64, 128, 72), engine::Color3B(40, 96, 160)};
const engine::Size kTapAreaSize(320, 120);

bool contains(const engine::Node& node, const engine::Vec2& world) {
    const engine::Size& size = node.getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(world));
}
}  // namespace

DemoScene* DemoScene::create() { return engine::createAndInit<DemoScene>(); }

bool DemoScene::init() {
    if (!Scene::init()) return false;
    background_ = engine::LayerColor::create(kSavanna);
    background_->setName("background");
    addChild(background_);
    tapArea_ = engine::LayerColor::create(engine::Color4B(kTapColours[0], 255), kTapAreaSize.width,
                                          kTapAreaSize.height);
    tapArea_->setName("tapArea");
    background_->addChild(tapArea_);
    fitToScreen();
    listenForTaps();
    listenForBack();
    return true;
}

void DemoScene::fitToScreen() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    setContentSize(director->getWinSize());
    background_->setPosition(origin);
    background_->setContentSize(visible);
    tapArea_->setPosition((visible.width - kTapAreaSize.width) / 2, (visible.height - kTapAreaSize.height) / 2);
}

void DemoScene::listenForTaps() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return contains(*tapArea_, touch->getLocation());
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!contains(*tapArea_, touch->getLocation())) return;
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        const int taps = store.getIntegerForKey(kTapsKey) + 1;
        store.setIntegerForKey(kTapsKey, taps);
        tapArea_->setColor(kTapColours[taps % 2]);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                   tapArea_);
}

void DemoScene::listenForBack() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) engine::Director::getInstance()->end();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

}  // namespace host
