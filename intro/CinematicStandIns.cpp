#include "foundation/GameManager.h"
#include "intro/IntroScene.h"
#include "platform/runtime/Director.h"
#include "platform/ui/LayoutLoader.h"

// A least body until the first-run cinematic lands: until then the first run goes straight to its last
// moment, the touch prompt.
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
