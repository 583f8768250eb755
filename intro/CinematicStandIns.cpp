#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "intro/IntroScene.h"
#include "platform/actions/Actions.h"
#include "platform/runtime/Director.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/Text.h"
#include "scene/WidgetLookup.h"

// The cinematic lands later: until then the first run goes straight to its last moment, the touch prompt.
void IntroScene::playCinematic() {
    introRoot = engine::ui::LayoutLoader::createNode("Intro.csb");
    if (introRoot) {
        introRoot->setContentSize(screenSize);
        introRoot->setPosition(0, 0);
        introRoot->setAnchorPoint(engine::Vec2(0, 0));
        addChild(introRoot, kIntroRootZ);
    }
    startLabelBlink();
    if (GameManager::getInstance()->isPortrait) {
        screenSize = engine::Director::getInstance()->getWinSize();
        updateOrientation();
    }
}

void IntroScene::startLabelBlink() {
    touchEnabled = true;
    auto* prompt = findWidget<engine::ui::Text>(introRoot, "lblTouch");
    prompt->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(0.3f), engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f))));
    GameManager::getInstance()->playSoundEffect(MUSIC_TITLE);
}
