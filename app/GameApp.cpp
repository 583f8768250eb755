/*
 * Carries the game through launch, background, foreground and size changes. Launch prepares files
 * and view, applies the real screen size and then runs the intro scene; later events go to the
 * main scene. That scene is looked up anew for each event, because it does not exist while the
 * intro runs, and events arriving then skip its part of the work.
 */
#include "app/GameApp.h"

#include "app/GameResources.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/SettingKeys.h"
#include "intro/IntroScene.h"
#include "platform/base/Log.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/bridge/Settings.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/LogoSplash.h"

namespace {

constexpr const char* kViewName = "Marrowquill";

// The director holds the view, so one is created only while it has none. Both the launch and a
// size change come through here and get the same view.
engine::View* viewOrNew() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getView()) director->setView(engine::View::create(kViewName));
    return director->getView();
}

void startPlugins() {
    const engine::Settings& settings = engine::Settings::shared();
    engine::PluginSdk& sdk = engine::PluginSdk::get();
    // The credentials go to the SDK as configured and nowhere else (never into a log).
    sdk.init(settings.getString(setting_keys::kPluginAppKey), settings.getString(setting_keys::kPluginAppSecret),
             "googleplay", false);
    sdk.ads().init();
    sdk.playService().init();
    sdk.playService().signIn();
    engine::logDebug("play service: sign-in started");
    sdk.social().init();
}

// Null while there is no world or the world is of another type, so callers test the result before
// using it.
HelloWorldScene* mainScene() { return dynamic_cast<HelloWorldScene*>(GameManager::getInstance()->getWorld()); }

}  // namespace

GameApp::~GameApp() { NativeInterface::NativeInterface::unregisterNativeCallbacks(); }

void GameApp::initGLContextAttrs() { engine::View::setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8}); }

bool GameApp::applicationDidFinishLaunching() {
    startPlugins();
    engine::View* view = viewOrNew();
    prepareGameLaunch(view);
    NativeInterface::NativeInterface::registerNativeCallbacks();
    const engine::Size frame = view->getFrameSize();
    // prepareGameLaunch leaves a landscape design behind. This call sets the design for the real
    // orientation before the intro scene is created, so the intro is not laid out for the wrong
    // one.
    applicationScreenSizeChanged(static_cast<int>(frame.width), static_cast<int>(frame.height));
    engine::Director::getInstance()->runWithScene(IntroScene::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    HelloWorldScene* world = mainScene();
    // Rewards still flying are credited, and the life and the time of leaving written, before the flush: a process killed in the background must
    // not measure its next absence from an older stamp, nor come back with an older life.
    if (world) {
        // Settling has to come before saveLife, or life credited from icons in flight would be
        // missing from the value written.
        world->settleFlyingIcons();
        world->saveLife();
        world->setAbsentRewardTime();
    }
    // Runs with or without a main scene, so values stored during the intro are flushed too.
    store.flush();
    if (world) world->updateNotification();
    engine::logDebug("applicationDidEnterBackground");
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    if (HelloWorldScene* world = mainScene()) {
        world->giveBackgroundReward();
        world->absentAttackPending = true;
    }
}

void GameApp::applicationScreenSizeChanged(int width, int height) {
    engine::logDebug("screen size:%d, %d", width, height);
    GameManager* manager = GameManager::getInstance();
    manager->isPortrait = isPortraitSize(static_cast<float>(width), static_cast<float>(height));
    engine::logDebug("portrait: %s", manager->isPortrait ? "true" : "false");
    if (manager->introActive && manager->introScene) manager->introScene->updateOrientation();
    // While the logo splash is active the method ends here: the view keeps its frame size and
    // design, and layoutDirty is not raised by this change.
    if (manager->logoActive && manager->logoSplash) {
        manager->logoSplash->updateOrientation();
        return;
    }
    manager->layoutDirty = true;
    engine::View* view = viewOrNew();
    // The frame size goes in first, since applyContentScale reads the frame height back from the
    // view and would otherwise choose by the old one.
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    setOrientationDesign(view, manager->isPortrait);
    applyContentScale(view);
    // The prologue is laid out at once; everything else waits for the main loop's next frame.
    HelloWorldScene* world = mainScene();
    if (world && world->prologueNode) world->updateOrientation();
}

void GameApp::setupResolutionPolicy(float designWidth, float designHeight) {
    engine::View* view = engine::Director::getInstance()->getView();
    if (!view) return;
    const engine::Size frame = view->getFrameSize();
    const bool tallerThanDesign = frame.height / frame.width > designWidth / designHeight;
    view->setDesignResolutionSize(designWidth, designHeight,
                                  tallerThanDesign ? engine::ResolutionPolicy::FIXED_HEIGHT
                                                   : engine::ResolutionPolicy::FIXED_WIDTH);
}
