#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "platform/scene/Label.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Widget.h"
#include "scene/HelloWorldScene.h"
#include "scene/SceneKeys.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingScene.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// The game's main scene built headless (HeadlessGame) over a fresh store in a temp folder. A test prepares
// the store (and the clock), calls buildScene, then steps frames, taps widgets by their path of names and
// reads nodes, labels and the store.
class GameTest : public ::testing::Test {
protected:
    static constexpr float kFrame = HeadlessGame::kFrame;
    static constexpr std::int64_t kStartTime = HeadlessGame::kStartTime;
    static constexpr float kWidth = HeadlessGame::kWidth, kHeight = HeadlessGame::kHeight;

    void SetUp() override {
        game = std::make_unique<HeadlessGame>(dir.path());
        sdk = game->sdk.get();
        audio = game->audio;
        director = game->director;
    }
    void TearDown() override {
        world = nullptr;
        game.reset();
    }

    // A new install: everything torn down, the data folder emptied, everything set up again.
    void reinstall() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(dir.fsPath())) std::filesystem::remove_all(entry);
        SetUp();
    }

    // The application's launch steps only (buildScene runs them too), for a test that makes its own scenes.
    void launch() { game->launch(); }

    // Launch as the application does, then the main scene becomes the running scene and draws its first frame.
    void buildScene(HeadlessGame::SceneMaker makeScene = &HelloWorldScene::createScene) {
        world = game->buildScene(makeScene);
        ASSERT_NE(world, nullptr);
    }

    // As buildScene, with a layer of type T (a subclass that watches calls) in place of the plain one.
    template <class T>
    T* buildSceneOf() {
        buildScene(&sceneOf<T>);
        return dynamic_cast<T*>(world);
    }
    // As buildScene, with a recording scene that watches the calls given.
    RecordingScene* buildRecordingScene(Watch watch) {
        RecordingScene::nextWatch() = std::move(watch);
        return buildSceneOf<RecordingScene>();
    }
    template <class T>
    static engine::Scene* sceneOf() {
        engine::Scene* scene = engine::Scene::create();
        if (T* layer = engine::createAndInit<T>()) {
            layer->setName("world");
            scene->addChild(layer);
        }
        return scene;
    }

    // A player who has seen the prologue and finished the tutorial.
    static void returningPlayer() {
        store().setBoolForKey(scenekeys::kPrologueDone, true);
        store().setBoolForKey(scenekeys::kTutorialDone, true);
    }

    void step(int frames = 1) { game->step(frames); }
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

    // The game's sound `index` was started, or asked for and found missing (the shipped assets carry no
    // sounds yet).
    bool soundAskedFor(int index) const {
        const std::string file = kSoundEffects[static_cast<size_t>(index)].file;
        for (const auto& effect : audio->effects()) {
            if (effect.path.ends_with(file)) return true;
        }
        return logged("no sound file \"" + file + "\"");
    }

    // A toast on the scene showing exactly the text.
    bool toastShows(const std::string& text) const {
        for (engine::Node* child : world->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text) return true;
        }
        return false;
    }

    TempDir dir;
    LogCapture log;
    std::unique_ptr<HeadlessGame> game;
    engine::PluginSdk* sdk = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;  // what the game played
    engine::Director* director = nullptr;
    HelloWorldScene* world = nullptr;  // the running scene keeps it
};

}  // namespace testsupport
