#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/Program.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/EventListenerKeyboard.h"
#include "platform/runtime/View.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Layout.h"
#include "scene/SceneKeys.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDir.h"

namespace hosttest {

// An application that writes down what the host does to it, and counts the frames its scene sees. Its scene is
// a plain coloured screen with a few widgets, so the host's input, scripts and pictures can be checked exactly.
class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        events.push_back("launch");
        engine::Director* director = engine::Director::getInstance();
        if (engine::View* view = director->getView()) {
            frameAtLaunch = view->getFrameSize();
            view->setDesignResolutionSize(1334, 750, engine::ResolutionPolicy::FIXED_HEIGHT);
        }
        if (!launches) return false;
        engine::Scene* scene = engine::Scene::create();
        scene->schedule(
            [this](float dt) {
                frameTimes.push_back(dt);
                if (static_cast<int>(frameTimes.size()) == endAfterFrames) engine::Director::getInstance()->end();
                if (onFrame) onFrame();
            },
            "count");
        addWidgets(scene);
        endOnBackKey(scene);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        events.push_back("background");
        clockAtBackground = engine::Clock::now();
        engine::Director::getInstance()->stopAnimation();
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        flushesBeforeBackground = store.getFlushCount();
        store.setIntegerForKey(scenekeys::kLastPausedTime, static_cast<int>(engine::Clock::seconds()));
    }
    void applicationWillEnterForeground() override {
        events.push_back("foreground");
        engine::Director::getInstance()->startAnimation();
    }
    void applicationScreenSizeChanged(int width, int height) override {
        events.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }

    static constexpr engine::Color4B kBackground{196, 164, 92, 255};
    static constexpr engine::Color3B kPanel{64, 128, 72};

    // Over a screen-sized background: "panel" (200 x 200 at (100, 100), clickable, counts its clicks in the store
    // under "clicks") holding "off" (disabled); "untouchable" (not touch-enabled); "hidden" (invisible); "plain"
    // (a node, not a widget).
    void addWidgets(engine::Scene* scene) {
        scene->addChild(engine::LayerColor::create(kBackground, 1334, 1334));
        auto* panel = engine::ui::Layout::create();
        panel->setName("panel");
        panel->setContentSize(engine::Size(200, 200));
        panel->setPosition(100, 100);
        panel->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(kPanel);
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this](engine::Ref*) {
            engine::KeyValueStore::getInstance().setIntegerForKey("clicks", ++clicks);
        });
        scene->addChild(panel);
        auto* off = engine::ui::Layout::create();
        off->setName("off");
        off->setContentSize(engine::Size(50, 50));
        off->setTouchEnabled(true);
        off->setEnabled(false);
        panel->addChild(off);
        for (const char* name : {"untouchable", "hidden"}) {
            auto* widget = engine::ui::Widget::create();
            widget->setName(name);
            widget->setContentSize(engine::Size(50, 50));
            widget->setPosition(600, 600);
            scene->addChild(widget);
        }
        scene->getChildByName<engine::ui::Widget*>("hidden")->setTouchEnabled(true);
        scene->getChildByName("hidden")->setVisible(false);
        engine::Node* plain = engine::Node::create();
        plain->setName("plain");
        scene->addChild(plain);
    }

    // The back key ends the run, as a game's exit would.
    void endOnBackKey(engine::Scene* scene) {
        auto* listener = engine::EventListenerKeyboard::create();
        listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
            events.push_back("key " + std::to_string(static_cast<int>(code)));
            if (code == engine::EventKeyboard::KeyCode::KEY_BACK) engine::Director::getInstance()->end();
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }

    bool launches = true;
    int clicks = 0;
    int endAfterFrames = -1;
    std::function<void()> onFrame;
    std::vector<std::string> events;
    engine::Size frameAtLaunch;
    std::vector<float> frameTimes;  // the dt of every frame the scene ran
    double clockAtBackground = 0;
    int flushesBeforeBackground = -1;
};

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// Runs the program in a temp data folder; the engine's globals go back to their defaults afterwards.
class HostTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance().drain();  // what a test made after the run
        engine::KeyValueStore::closeInstance();
        engine::FileUtils::resetInstance();
        engine::Clock::useSystemClock();
    }

    RunResult run(engine::Application& app, std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = host::runCommandLine(args, app, out, err);
        return {code, out.str(), err.str()};
    }
    // Headless, in the temp folder, with the clock at kEpoch.
    RunResult runHeadless(engine::Application& app, std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data", dir.path(), "--clock", std::to_string(kEpoch)});
        return run(app, std::move(args));
    }
    std::string writeScript(const std::string& text) {
        const std::string path = dir.file("script.txt");
        testsupport::writeBytes(path, text);
        return path;
    }
    // What the store file holds after the run.
    std::unique_ptr<engine::KeyValueStore> storeFile() {
        return engine::KeyValueStore::open(dir.file("marrowquill.sqlite"));
    }

    static constexpr std::int64_t kEpoch = 1700000000;
    testsupport::TempDir dir;
};

}  // namespace hosttest
