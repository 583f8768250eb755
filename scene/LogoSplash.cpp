/*
 * Shows the maker's logo on a white layer as large as the window and hands over to the intro when
 * addMakerLogo calls back. The game manager may point at the running splash, so the destructor
 * clears that pointer, and updateOrientation turns the layer by the manager's portrait flag.
 */
#include "scene/LogoSplash.h"

#include "foundation/GameManager.h"
#include "intro/IntroScene.h"
#include "platform/base/Log.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"
#include "scene/MakerLogo.h"

LogoSplash* LogoSplash::create() { return engine::createAndInit<LogoSplash>(); }

engine::Scene* LogoSplash::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (LogoSplash* splash = create()) scene->addChild(splash);
    return scene;
}

LogoSplash::~LogoSplash() {
    GameManager* manager = GameManager::getInstance();
    // Compared first, so the end of one splash does not wipe a pointer that already leads to
    // another.
    if (manager->logoSplash == this) manager->logoSplash = nullptr;
}

bool LogoSplash::init() {
    if (!Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), window.width, window.height));
    setAnchorPoint(engine::Vec2(0, 0));
    // The callback holds a bare this, so it must not run once the layer is gone.
    addMakerLogo(this, window, 0, [this] { goToNext(); });
    return true;
}

void LogoSplash::goToNext() {
    engine::logDebug("goTonext");
    GameManager::getInstance()->logoActive = false;
    engine::Scene* intro = IntroScene::createScene();
    engine::logDebug("goTonext 1");
    engine::Director::getInstance()->replaceScene(intro);
    engine::logDebug("goTonext 2");
}

void LogoSplash::updateOrientation() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const bool portrait = GameManager::getInstance()->isPortrait;
    setRotation(portrait ? 0 : -90);
    setPositionX(portrait ? 0 : window.height);
}
