#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "intro/IntroScene.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "scene/SceneKeys.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/GameHarness.h"

namespace testsupport {

// The intro as the launch runs it, on the shipped assets with its music files present, so that the recording
// audio holds each track it plays.
class IntroTest : public GameTest {
protected:
    static constexpr float kLogoSeconds = 4.0f;
    static constexpr const char* kSceneMusic[] = {"scene1.mp3", "scene2.mp3", "scene3.mp3", "scene4.mp3"};

    void SetUp() override {
        GameTest::SetUp();
        for (int music : {MUSIC_TITLE, MUSIC_MAIN}) {
            overlayFile(assets.fsPath(), kSoundEffects[static_cast<size_t>(music)].file, "music");
        }
        for (const char* music : kSceneMusic) overlayFile(assets.fsPath(), std::string("sound/") + music, "music");
        engine::FileUtils::getInstance().setResourceRoot(assets.path());
    }

    // The intro as the launch starts it, on a screen of the given size, after its first frame.
    void startIntro(float width = kWidth, float height = kHeight) {
        launch();
        engine::View* view = director->getView();
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::FIXED_HEIGHT);
        director->runWithScene(IntroScene::createScene());
        step();
        intro = manager()->introScene;
        ASSERT_NE(intro, nullptr);
        world = dynamic_cast<HelloWorldScene*>(manager()->getWorld());
        ASSERT_NE(world, nullptr);
    }
    // A first run up to the frame in which the logo gives way (the cinematic's time 0).
    void startCinematic(float width = kWidth, float height = kHeight) {
        startIntro(width, height);
        while (intro->logoShowing) step();
        cinematicFrames = 0;
    }
    // Frames until `seconds` after the logo gave way (never back).
    void runTo(float seconds) {
        const int target = static_cast<int>(std::lround(seconds * 60));
        if (target > cinematicFrames) step(target - cinematicFrames);
        cinematicFrames = std::max(cinematicFrames, target);
    }
    void returningPlayer() { store().setBoolForKey(scenekeys::kFirstTime, false); }
    void touchEndsAt(int finger, const engine::Vec2& point = {667, 375}) {
        director->getEventDispatcher()->dispatchTouchBegan(finger, point);
        director->getEventDispatcher()->dispatchTouchEnded(finger, point);
    }
    engine::Scene* mainScene() const { return dynamic_cast<engine::Scene*>(world->getParent()); }
    // Whether the music held is that of the sound table's entry, or the named file.
    bool holdsMusic(int index) const { return holdsMusic(kSoundEffects[static_cast<size_t>(index)].file); }
    bool holdsMusic(std::string_view file) const { return audio->music().path.ends_with(file); }
    int musicPlays() const { return audio->music().plays; }

    TempDir assets;
    IntroScene* intro = nullptr;
    int cinematicFrames = 0;
};

}  // namespace testsupport
