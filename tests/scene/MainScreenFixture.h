#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/EventDispatcher.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/Widget.h"
#include "tests/scene/SceneTestSupport.h"

namespace scenetest {

// The main scene with every handler the main screen binds recorded by name (and tag where it has one).
class ClickRecordingScene : public WatchedScene {
public:
    void onScreenCaptureClick(engine::Ref* s) override { record("capture", s); }
    void onScreenCaptureAllClick(engine::Ref* s) override { record("capture all", s); }
    void onDailyQuestClick(engine::Ref* s) override { record("daily quest", s); }
    void onSettingClick(engine::Ref* s) override { record("settings", s); }
    void onAchievementServiceClick(engine::Ref* s) override { record("play achievements", s); }
    void onRecordClick(engine::Ref* s) override { record("record", s); }
    void onShopItemClick(engine::Ref* s) override { record("shop", s); }
    void onAchievementItemClick(engine::Ref* s) override { record("achievement", s); }
    void OnAppearClick(engine::Ref* s) override { record("appear", s); }
    void OnHideClick(engine::Ref* s) override { record("hide", s); }
    void onMainMenuClick(engine::Ref* s) override { record("tab", s); }
    void onUpgrade10Click(engine::Ref* s) override { record("upgrade 10", s); }
    void onUpgrade100Click(engine::Ref* s) override { record("upgrade 100", s); }
    void onAutoTapSkillClick(engine::Ref* s) override { record("auto tap", s); }
    void onBigTapSkillClick(engine::Ref* s) override { record("big tap", s); }
    void onBuffSkillClick(engine::Ref* s) override { record("buff", s); }
    void onResetClick(engine::Ref* s) override { record("reset", s); }
    void onUpgradeMainTreeClick(engine::Ref* s) override { record("tree", s); }
    void onBonusMainTreeClick(engine::Ref* s) override { record("tree bonus", s); }
    void onUpgradeDecoClick(engine::Ref* s) override { record("deco", s); }
    void onUpgradeSanhoClick(engine::Ref* s) override { record("plant", s); }
    void onBonusSanhoClick(engine::Ref* s) override { record("plant bonus", s); }
    void onRelicSlotClick(engine::Ref* s) override { record("relic slot", s); }
    void onGochaRelicClick(engine::Ref* s) override { record("relic draw", s); }
    void onRelicManageClick(engine::Ref* s) override { record("relic manage", s); }
    void onManageCharacterClick(engine::Ref* s) override { record("animal manage", s); }
    void onPickNormalAnimalClick(engine::Ref* s) override { record("normal draw", s); }
    void onPickRareAnimalClick(engine::Ref* s) override { record("rare draw", s); }
    void onAnimalDetailClick(engine::Ref* s) override { record("animal detail", s); }
    void updateTotalSanhoEffect() override { calls.push_back("life per second"); }
    void resetRelic() override { calls.push_back("relic rows"); }
    void updateMap() override { calls.push_back("map"); }

private:
    void record(const std::string& name, engine::Ref* sender) {
        auto* node = dynamic_cast<engine::Node*>(sender);
        const bool tagged = node && node->getTag() != engine::Node::INVALID_TAG;
        calls.push_back(tagged ? name + " " + std::to_string(node->getTag()) : name);
    }
};

// A running recording scene with the launch's search paths, able to build the main screen step by step.
class MainScreenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* path : {"res", "UI", "fonts", "spine", "batchs", "sound", "animation"})
            engine::FileUtils::getInstance().addSearchPath(path);
        world->removeFromParent();
        recorder = engine::createAndInit<ClickRecordingScene>();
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

    ClickRecordingScene* recorder = nullptr;
};

}  // namespace scenetest
