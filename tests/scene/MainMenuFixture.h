#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameResources.h"
#include "foundation/SoundEffects.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scene/HelloWorldScene.h"
#include "scene/WidgetLookup.h"
#include "tests/support/GameHarness.h"

namespace menutest {

// A returning player's main screen (prologue seen, tutorial done) over the shipped assets, with sound files
// to play, so the recording audio backend hears every effect; the screen can be turned and folded.
class MainMenuTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useAssetsWithSounds();
        returningPlayer();
    }

    void buildWatchedScene() {
        // The page refreshes of the later subsystems, recorded instead of run.
        watched = buildRecordingScene(testsupport::Watch().stub(
            {"tree row", "animal page", "collection", "relic page", "map", "shop page", "achievements", "red dots"}));
        ASSERT_NE(watched, nullptr);
    }

    // The screen as the screen-size handler leaves it for the orientation.
    void turn(bool portrait) {
        manager()->isPortrait = portrait;
        const float width = portrait ? kHeight : kWidth, height = portrait ? kWidth : kHeight;
        engine::View* view = director->getView();
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::FIXED_HEIGHT);
    }
    // A relayout, with its moves run to their end.
    void layOut() {
        world->updateOrientation();
        settle();
    }
    void settle() { stepSeconds(HelloWorldScene::LAYOUT_MOVE_TIME + 0.2f); }

    engine::Node* layoutChild(const char* path) const { return findWidget<engine::Node>(world->mainLayout, path); }
    bool folded() const { return layoutChild("btnAppear")->isVisible(); }
    engine::ui::Button* tab(int i) const { return world->mainMenuButtons.at(static_cast<size_t>(i)); }

    // The pages a tab shows, in tab order.
    std::vector<engine::Node*> pages() const {
        return {world->plantListView, world->animalListView, world->collectionView, world->relicListView,
                world->mapView,       world->shopView,       world->achievementItem};
    }

    // The sound indices played since `mark` effects had been played.
    std::vector<int> soundsSince(size_t mark) const {
        std::vector<int> played;
        const auto& effects = audio->effects();
        for (size_t i = mark; i < effects.size(); ++i) {
            for (int index = 0; index < SOUND_EFFECT_COUNT; ++index) {
                if (effects[i].path.ends_with(kSoundEffects[static_cast<size_t>(index)].file)) played.push_back(index);
            }
        }
        return played;
    }
    size_t soundMark() const { return audio->effects().size(); }

    testsupport::RecordingScene* watched = nullptr;

private:
    // The shipped assets hold no sound files yet: a resource root of links to them plus silent stand-ins.
    void useAssetsWithSounds() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(MQ_BINARY_DIR) / "assets";
        const fs::path root = dir.fsPath() / "assets";
        fs::create_directories(root / "sound");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "sound") fs::create_directory_symlink(fs::canonical(entry.path()), root / entry.path().filename());
        }
        for (const SoundEffectEntry& effect : kSoundEffects) {
            const fs::path file = root / effect.file;
            if (!fs::exists(file)) dir.write("assets/" + std::string(effect.file), "");
        }
        engine::FileUtils::getInstance().setResourceRoot(root.string());
    }
};

}  // namespace menutest
