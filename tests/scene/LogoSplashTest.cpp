/*
 * Runs the splash scene under the game harness and checks what it shows, when it hands over to the
 * intro and how it turns with the orientation. Each test begins with showSplash, which puts the
 * splash on the director inside its scene and records it in the manager. The tests then move time
 * on frame by frame, or call the splash directly, and read the outcome from the director, the
 * manager and the splash.
 */
#include <gtest/gtest.h>

#include "foundation/GameManager.h"
#include "intro/IntroScene.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "scene/LogoSplash.h"
#include "tests/support/GameHarness.h"

namespace {

class LogoSplashTest : public testsupport::GameTest {
protected:
    // The splash as the running scene, marked active as the manager would mark it.
    void showSplash() {
        launch();
        engine::Scene* scene = LogoSplash::createScene();
        splash = dynamic_cast<LogoSplash*>(scene->getChildren().at(0));
        ASSERT_NE(splash, nullptr);
        manager()->logoSplash = splash;
        manager()->logoActive = true;
        director->runWithScene(scene);
        step();
    }
    LogoSplash* splash = nullptr;
};

TEST_F(LogoSplashTest, TheLogoAndTheNoticeStandOnWhite) {
    showSplash();
    ASSERT_EQ(splash->getChildrenCount(), 3u);
    auto* white = dynamic_cast<engine::LayerColor*>(splash->getChildren().at(0));
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(white->getContentSize(), engine::Size(kWidth, kHeight));
    auto* logo = dynamic_cast<engine::Sprite*>(splash->getChildren().at(1));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getPosition(), engine::Vec2(kWidth / 2, kHeight / 2));
    auto* notice = dynamic_cast<engine::Label*>(splash->getChildren().at(2));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getWidth(), kWidth - 20);
    EXPECT_EQ(notice->getString(), GameManager::getText("data warn"));
    EXPECT_EQ(splash->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(LogoSplashTest, AfterThreeSecondsTheIntroReplacesTheSplash) {
    showSplash();
    engine::Scene* splashScene = director->getRunningScene();
    stepSeconds(2.9f);
    EXPECT_EQ(director->getRunningScene(), splashScene);
    EXPECT_TRUE(manager()->logoActive);

    stepSeconds(0.1f);
    EXPECT_FALSE(manager()->logoActive);
    // The flag is read before this step and the running scene after it, so the two need not change
    // in the same frame.
    step();
    ASSERT_NE(manager()->introScene, nullptr);
    EXPECT_EQ(director->getRunningScene(), manager()->introScene->getParent());
    EXPECT_NE(director->getRunningScene(), splashScene);
    stepSeconds(0.5f);
    EXPECT_EQ(manager()->logoSplash, nullptr) << "the splash is gone and so is the manager's hold on it";
}

TEST_F(LogoSplashTest, LandscapeTurnsTheSplashAtTheWindowHeight) {
    showSplash();
    // Landscape comes twice with portrait between: the second time must give -90 again, not -180,
    // so the turn is set outright and not added to the last one.
    for (bool portrait : {false, true, false}) {
        manager()->isPortrait = portrait;
        splash->updateOrientation();
        EXPECT_EQ(splash->getRotation(), portrait ? 0 : -90);
        EXPECT_EQ(splash->getPositionX(), portrait ? 0 : kHeight);
    }
}

}  // namespace
