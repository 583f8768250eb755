#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "foundation/GameManager.h"
#include "foundation/World.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "tests/host/HostTestSupport.h"

namespace {

// The game, with what the quit path finds written down.
class WatchedGame : public GameApp {
public:
    void applicationDidEnterBackground() override {
        engine::Director* director = engine::Director::getInstance();
        const World* world = GameManager::getInstance()->getWorld();
        mainSceneRunning = world && world->getParent() == director->getRunningScene();
        introActive = GameManager::getInstance()->introActive;
        portrait = GameManager::getInstance()->isPortrait;
        designHeight = director->getView()->getDesignResolutionSize().height;
        GameApp::applicationDidEnterBackground();
    }
    bool mainSceneRunning = false;
    bool introActive = true;
    bool portrait = false;
    float designHeight = 0;
};

class GameRun : public hosttest::HostTest {
protected:
    hosttest::RunResult runGame(GameApp& app, const std::string& script) {
        return runHeadless(app, {"--assets", std::string(MQ_BINARY_DIR) + "/assets", "--script", writeScript(script)});
    }
    void TearDown() override {
        GameManager::getInstance()->setWorld(nullptr);
        HostTest::TearDown();
    }
};

TEST_F(GameRun, ATouchDuringTheLogoDoesNothing) {
    WatchedGame app;
    const auto result = runGame(app, "wait 2\ntap 667 375\nwait 2.5\n");
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_FALSE(app.mainSceneRunning);
    EXPECT_TRUE(app.introActive);
}

TEST_F(GameRun, AfterTheLogoATapPlaysTheMainSceneOnTheFirstRunAndLaterOnes) {
    for (int launch = 0; launch < 2; ++launch) {
        WatchedGame app;
        const auto result = runGame(app, "wait 4.5\ntap 667 375\nwait 0.5\n");
        ASSERT_EQ(result.code, 0) << result.err;
        EXPECT_TRUE(app.mainSceneRunning) << launch;
        EXPECT_FALSE(app.introActive) << launch;
        EXPECT_FALSE(storeFile()->getBoolForKey("KEY_IS_FIRST_TIME", true));
        TearDown();
    }
}

TEST_F(GameRun, AResizeTurnsTheGameAndTheBackgroundPathStampsTheTimeOfLeaving) {
    WatchedGame app;
    const auto result = runGame(app, "wait 4.5\ntap 667 375\nwait 0.5\nresize 750 1334\nwait 1\n"
                                     "background\ndump\nclock +600\nforeground\nwait 1\n");
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(app.mainSceneRunning);
    EXPECT_TRUE(app.portrait);
    EXPECT_EQ(app.designHeight, 1334);
    // The store as the background left it: the life and the time of leaving, 6 s (and a tap's frame) in.
    EXPECT_NE(result.out.find("KEY_LAST_PAUSED_TIME=" + std::to_string(kEpoch + 6) + "\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("TheLife="), std::string::npos) << result.out;
}

}  // namespace
