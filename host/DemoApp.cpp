/*
 * Launches the demonstration scene on the director and passes later pauses, resumes and size
 * changes on to it. The launch needs the view and the search paths in place before the scene is
 * created, since the scene measures the screen and loads a font in its init.
 */
#include "host/DemoApp.h"

#include <string>

#include "app/GameResources.h"
#include "host/DemoScene.h"
#include "host/Host.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/store/KeyValueStore.h"

namespace host {
namespace {
constexpr float kDesignWidth = 1334, kDesignHeight = 750;

// Null when no scene runs or the running one is of another type.
DemoScene* runningDemo() { return dynamic_cast<DemoScene*>(engine::Director::getInstance()->getRunningScene()); }
}  // namespace

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view that the host has already set is kept.
    if (!director->getView()) director->setView(engine::View::create(kViewName));
    // The height stays 750 units and the width follows the screen's shape: 2000x1000 pixels give
    // about 1500 units.
    director->getView()->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_HEIGHT);
    director->setAnimationInterval(1.0 / 60);
    addGameSearchPaths();

    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setIntegerForKey(kLaunchesKey, store.getIntegerForKey(kLaunchesKey) + 1);
    DemoScene* scene = DemoScene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::KeyValueStore::getInstance().setStringForKey(kPausedAtKey, std::to_string(engine::Clock::seconds()));
}

void DemoApp::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }

void DemoApp::applicationScreenSizeChanged(int /*width*/, int /*height*/) {
    // The view already has the new frame; the fixed height keeps the design, so only the scene refits.
    if (DemoScene* scene = runningDemo()) scene->fitToScreen();
}

}  // namespace host
