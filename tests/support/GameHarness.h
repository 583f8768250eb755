#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameResources.h"
#include "foundation/GameManager.h"
#include "platform/base/Ref.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/bridge/Settings.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/RecordingAudioBackend.h"
#include "platform/media/SpriteFrameCache.h"
#include "platform/media/TextureCache.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Widget.h"
#include "scene/HelloWorldScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// The game's main scene built headless from the shipped assets over a fresh store in a temp folder, with the
// clock set and rand seeded. A test prepares the store (and the clock), calls buildScene, then steps frames,
// taps widgets by their path of names and reads nodes, labels and the store.
class GameTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr std::int64_t kStartTime = 1'800'000'000;  // a Friday, 8:00 in the morning UTC
    static constexpr float kWidth = 1334, kHeight = 750;

    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Clock::set(static_cast<double>(kStartTime));
        engine::Clock::setUtcOffset(0);
        std::srand(1);
        engine::FileUtils::resetInstance();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(MQ_BINARY_DIR) + "/assets");
        files.setWritablePath(dir.file("writable/"));
        addGameSearchPaths();
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(dir.file("store.sqlite")));
        engine::Settings::shared().clear();
        engine::JavaBridge::reset();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio = backend.get();
        engine::AudioEngine::setInstance(std::make_unique<engine::AudioEngine>(std::move(backend)));
        sdk = std::make_unique<engine::PluginSdk>(dir.file("writable/"));
        engine::PluginSdk::install(sdk.get());
        GameManager::loadCSVFile();
        manager()->isPortrait = false;
        manager()->introActive = false;
        manager()->logoActive = false;

        director = engine::Director::getInstance();
        engine::View* view = engine::View::createWithRect("harness", engine::Rect(0, 0, kWidth, kHeight));
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FIXED_HEIGHT);
        director->setView(view);
    }

    void TearDown() override {
        manager()->setWorld(nullptr);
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

    // A new install: everything torn down, the data folder emptied, everything set up again.
    void reinstall() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(dir.fsPath())) std::filesystem::remove_all(entry);
        SetUp();
    }

    // Launch as the application does, then the main scene becomes the running scene and draws its first frame.
    void buildScene() {
        manager()->initGameManager();
        loadSharedSpriteFrameLists();
        engine::Scene* scene = HelloWorldScene::createScene();
        world = dynamic_cast<HelloWorldScene*>(scene->getChildByName("world"));
        ASSERT_NE(world, nullptr);
        director->runWithScene(scene);
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Clock::advance(kFrame);
            director->step(kFrame);
        }
    }
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

    // The node at a path of names from the running scene ("world/..."), as findByPath reads it.
    engine::Node* node(std::string_view path) const {
        return engine::ui::findByPath(director->getRunningScene(), path);
    }
    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A finger down on the widget's centre, one frame, the finger up: false when nothing there takes it.
    bool tap(std::string_view path) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node(path));
        if (!widget) return false;
        const engine::Vec2 centre = worldCentre(widget);
        if (!widget->acceptsTouchAt(centre)) return false;
        tapAt(centre);
        return true;
    }
    void tapAt(const engine::Vec2& point) {
        director->getEventDispatcher()->dispatchTouchBegan(0, point);
        step();
        director->getEventDispatcher()->dispatchTouchEnded(0, point);
        step();
    }

    static GameManager* manager() { return GameManager::getInstance(); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
    bool logged(std::string_view text) const {
        for (const std::string& line : log.lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    TempDir dir;
    LogCapture log;
    std::unique_ptr<engine::PluginSdk> sdk;
    engine::RecordingAudioBackend* audio = nullptr;  // what the game played
    engine::Director* director = nullptr;
    HelloWorldScene* world = nullptr;  // the running scene keeps it
};

}  // namespace testsupport
