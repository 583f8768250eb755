#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/EventDispatcher.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/Widget.h"
#include "tests/scene/SceneTestSupport.h"

namespace scenetest {

// The layer alone with every handler the main screen binds recorded by name (and tag where it has one), as
// well as the calls of the bare scene and the page refreshes the builders end with.
inline testsupport::Watch mainScreenWatch() {
    testsupport::Watch watch = bareSceneWatch();
    watch.stubbed.insert({"capture", "capture all", "daily quest", "settings", "play achievements", "record", "shop",
                          "achievement", "appear", "hide", "tab", "upgrade 10", "upgrade 100", "auto tap", "big tap",
                          "buff", "reset", "tree", "tree bonus", "deco", "plant", "plant bonus", "relic slot",
                          "relic draw", "relic manage", "animal manage", "normal draw", "rare draw", "animal detail",
                          "life per second", "relic rows", "map"});
    return watch;
}

// A running recording scene with the launch's search paths, able to build the main screen step by step.
class MainScreenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* path : {"res", "UI", "fonts", "spine", "batchs", "sound", "animation"})
            engine::FileUtils::getInstance().addSearchPath(path);
        world->removeFromParent();
        recorder = testsupport::RecordingScene::create(mainScreenWatch());
        ASSERT_NE(recorder, nullptr);
        recorder->visibleSize = engine::Size(kWidth, kHeight);
        world = recorder;
        scene->addChild(world);
    }

    // The main screen's steps in the order start-up runs them (the field, sky and markers left out).
    void buildMainScreen() {
        recorder->buildCornerButtons();
        recorder->buildMainLayout();
        recorder->buildTreeItem();
        recorder->buildRelicItem();
        recorder->buildAnimalItem();
        recorder->buildPlantPage();
        recorder->buildSkillButtons();
        recorder->buildTreeRowButtons();
        recorder->buildAnimalPage();
        recorder->buildPlantRows();
        recorder->buildListPanel();
        recorder->buildCollectionPage();
        recorder->buildRelicPage();
        recorder->buildMapPage();
        recorder->buildShopPage();
        recorder->buildAchievementPage();
        recorder->disablePageScrollBars();
        recorder->buildTabButtons();
        recorder->buildFrameNodes();
        recorder->calls.clear();
    }

    // A tap on the middle of the widget as it stands on screen.
    void tap(const engine::ui::Widget* widget) {
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 point = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        director->getEventDispatcher()->dispatchTouchBegan(1, point);
        director->getEventDispatcher()->dispatchTouchEnded(1, point);
    }

    testsupport::RecordingScene* recorder = nullptr;
};

}  // namespace scenetest
