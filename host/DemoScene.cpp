/*
 * Shows a tap counter whose count lives in the key-value store, so it carries on from one run to
 * the next. init builds the background, the panel inside it and the label inside the panel, then
 * fitToScreen places them; a click updates store, colour and label together. The back key ends the
 * director, which the host notices through shouldStop.
 */
#include "host/DemoScene.h"

#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerKeyboard.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Layout.h"

namespace host {
namespace {
const engine::Color4B kSavanna(196, 164, 92, 255);
const engine::Color3B kTapColours[] = {engine::Color3B(64, 128, 72), engine::Color3B(40, 96, 160)};
const engine::Size kTapAreaSize(320, 120);

std::string tapText(int taps) { return "Marrowquill: " + std::to_string(taps) + " taps"; }
}  // namespace

DemoScene* DemoScene::create() { return engine::createAndInit<DemoScene>(); }

bool DemoScene::init() {
    if (!Scene::init()) return false;
    background_ = engine::LayerColor::create(kSavanna);
    background_->setName("background");
    addChild(background_);

    tapArea_ = engine::ui::Layout::create();
    tapArea_->setName("tapArea");
    tapArea_->setContentSize(kTapAreaSize);
    tapArea_->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    tapArea_->setBackGroundColor(kTapColours[0]);
    tapArea_->setTouchEnabled(true);
    tapArea_->addClickEventListener([this](engine::Ref*) {
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        // The count is read from the store at each click, so the scene keeps no copy that could
        // differ from it.
        const int taps = store.getIntegerForKey(kTapsKey) + 1;
        store.setIntegerForKey(kTapsKey, taps);
        // Odd counts take the second colour and even ones the first: tap 1 gives index 1, tap 2
        // index 0.
        tapArea_->setBackGroundColor(kTapColours[taps % 2]);
        tapLabel_->setString(tapText(taps));
    });
    background_->addChild(tapArea_);

    tapLabel_ = engine::Label::createWithTTF(tapText(engine::KeyValueStore::getInstance().getIntegerForKey(kTapsKey)),
                                             "GodoB.ttf", 32);
    tapLabel_->setPosition(kTapAreaSize.width / 2, kTapAreaSize.height / 2);
    tapArea_->addChild(tapLabel_);

    // Must follow the creation of the background and the panel, because fitToScreen uses both
    // without a null check.
    fitToScreen();
    listenForBack();
    return true;
}

void DemoScene::fitToScreen() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    setContentSize(director->getWinSize());
    background_->setPosition(director->getVisibleOrigin());
    background_->setContentSize(visible);
    // Relative to the background, which already sits at the visible origin, so the origin is not
    // added again. A visible area of 1334x750 puts the panel at (507, 315).
    tapArea_->setPosition((visible.width - kTapAreaSize.width) / 2, (visible.height - kTapAreaSize.height) / 2);
}

void DemoScene::listenForBack() {
    auto* listener = engine::EventListenerKeyboard::create();
    // Acts on the release, so a press alone does not end the program.
    listener->onKeyReleased = [](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK) engine::Director::getInstance()->end();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

}  // namespace host
