#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameResources.h"
#include "foundation/GameManager.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/bridge/Settings.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/RecordingAudioBackend.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/AssetOverlay.h"

namespace testsupport {

// The game booted headless on the staged assets (build/assets, or another resource root) with its data in
// `dataDir`: a fresh store
// there, the clock set, rand seeded, a recording audio backend, an empty Java bridge and a plug-in SDK of its
// own, a 1334 x 750 landscape view. Tests and benchmarks prepare the store, build the main scene, step frames.
class HeadlessGame {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr std::int64_t kStartTime = 1'800'000'000;  // a Friday, 8:00 in the morning UTC
    static constexpr float kWidth = 1334, kHeight = 750;

    explicit HeadlessGame(const std::string& dataDir, const std::string& resourceRoot = stagedAssets()) {
        engine::Director::destroyInstance();
        engine::Clock::set(static_cast<double>(kStartTime));
        engine::Clock::setUtcOffset(0);
        std::srand(1);
        engine::FileUtils::resetInstance();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(resourceRoot);
        files.setWritablePath(dataDir + "/writable/");
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dataDir + "/store.sqlite"));
        engine::Settings::shared().clear();
        engine::JavaBridge::reset();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio = backend.get();
        engine::AudioEngine::setInstance(std::make_unique<engine::AudioEngine>(std::move(backend)));
        sdk = std::make_unique<engine::PluginSdk>(dataDir + "/writable/");
        engine::PluginSdk::install(sdk.get());
        GameManager* manager = GameManager::getInstance();
        manager->isPortrait = false;
        manager->introActive = false;
        manager->logoActive = false;

        director = engine::Director::getInstance();
        director->setView(engine::View::createWithRect("harness", engine::Rect(0, 0, kWidth, kHeight)));
    }

    ~HeadlessGame() {
        GameManager::getInstance()->setWorld(nullptr);
        // The manager outlives the game: a video this game asked for and never saw paid is not the next one's.
        GameManager::getInstance()->showVideoFailed();
        engine::Director::destroyInstance();
        engine::PluginSdk::install(nullptr);
        sdk.reset();
        engine::JavaBridge::reset();
        engine::AudioEngine::setInstance(nullptr);
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        engine::Settings::shared().clear();
        engine::Clock::useSystemClock();
        engine::Clock::useSystemTimeZone();
    }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Launch as the application does (the same steps), then the main scene becomes the running scene and
    // plays its first frame. Null when the scene could not be made. A test may make the scene itself (a
    // watched subclass, named "world" as createScene names it).
    using SceneMaker = engine::Scene* (*)();
    HelloWorldScene* buildScene(SceneMaker makeScene = &HelloWorldScene::createScene) {
        launch();
        engine::Scene* scene = makeScene();
        world = dynamic_cast<HelloWorldScene*>(scene->getChildByName("world"));
        if (!world) return nullptr;
        director->runWithScene(scene);
        step();
        return world;
    }

    // The application's launch steps (prepareGameLaunch) on the harness's view, once: after the store is
    // prepared (the launch reads it), before a scene is made. buildScene runs it; a test that makes its own
    // scenes calls it.
    void launch() {
        if (launched_) return;
        launched_ = true;
        prepareGameLaunch(director->getView());
    }

    // Frames of 1/60 s; the game clock moves with them.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Clock::advance(kFrame);
            director->step(kFrame);
        }
    }

    std::unique_ptr<engine::PluginSdk> sdk;
    engine::RecordingAudioBackend* audio = nullptr;  // what the game played
    engine::Director* director = nullptr;
    HelloWorldScene* world = nullptr;  // the running scene keeps it

private:
    bool launched_ = false;
};

}  // namespace testsupport
