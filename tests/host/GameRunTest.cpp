/*
 * Runs the real game with its built assets from scripts and checks what state it is in when it
 * goes to the background or quits. A subclass of the app notes the scene, the intro flag and the
 * screen shape at that moment, since after the run the scene may no longer be there to ask. Script
 * times follow the intro: a tap counts only once the logo or the first-run cinematic has passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "foundation/GameManager.h"
#include "foundation/World.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "scene/SceneKeys.h"
#include "tests/host/HostTestSupport.h"

namespace {

// The game, with what the quit path finds written down.
class WatchedGame : public GameApp {
public:
    // The state is written down before the base class does its own background work, so that work
    // cannot change what is seen. When a run goes to the background more than once, the fields
    // hold the last pass.
    void applicationDidEnterBackground() override {
        engine::Director* director = engine::Director::getInstance();
        const World* world = GameManager::getInstance()->getWorld();
        // There may be no world yet, as during the logo, and that counts as not running.
        mainSceneRunning = world && world->getParent() == director->getRunningScene();
        introActive = GameManager::getInstance()->introActive;
        portrait = GameManager::getInstance()->isPortrait;
        designHeight = director->getView()->getDesignResolutionSize().height;
        ++backgrounds;
        GameApp::applicationDidEnterBackground();
    }
    int backgrounds = 0;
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
        // The manager outlives the run, so its world is cleared before the rest is taken down and
        // the next run does not start with the old one.
        GameManager::getInstance()->setWorld(nullptr);
        HostTest::TearDown();
    }
};

TEST_F(GameRun, QuittingThroughTheExitPopupSavesOnceAndEndsAtOnce) {
    WatchedGame app;
    // The script would go on for a minute: the yes ends the run on the frame of the click.
    const auto result = runHeadless(app, {"--assets", std::string(MQ_BINARY_DIR) + "/assets", "--dump-store", "--script",
                                          writeScript("wait 23.5\ntap 667 375\nwait 1\nkey back\nwait 0.5\n"
                                                      "click world/dialog/frame/btnOk\nwait 60\n")});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(app.backgrounds, 1) << "one pass through the background path";
    EXPECT_TRUE(app.mainSceneRunning);
    EXPECT_NE(result.out.find(std::string(scenekeys::kLife) + "="), std::string::npos) << result.out;
    // The script reaches the yes after about 25 s; had the last wait run, the clock would stand
    // some 85 s in.
    EXPECT_LT(engine::Clock::now(), kEpoch + 30) << "no more frames after the yes";
}

TEST_F(GameRun, ATouchDuringTheLogoDoesNothing) {
    WatchedGame app;
    // One second in, the logo is still showing, so the same tap that starts the game elsewhere is
    // ignored.
    const auto result = runGame(app, "wait 1\ntap 667 375\nwait 0.5\n");
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_FALSE(app.mainSceneRunning);
    EXPECT_TRUE(app.introActive);
}

TEST_F(GameRun, ATapAfterTheLogoPlaysTheMainSceneWhichTurnsAndGoesToTheBackgroundWithTheProgram) {
    {
        WatchedGame app;  // the first run: the cinematic, then its touch prompt
        // The dump comes right after the background step and before the clock jump, so the output
        // holds the time of that first leaving: 23.5 + 0.5 + 0.5 s, cut to 24 whole seconds. The
        // quit path at the end passes through the background again, and the fields show the turned
        // screen then.
        const auto result = runGame(app, "wait 23.5\ntap 667 375\nwait 0.5\nresize 750 1334\nwait 0.5\n"
                                         "background\ndump\nclock +600\nforeground\nwait 0.5\n");
        ASSERT_EQ(result.code, 0) << result.err;
        EXPECT_TRUE(app.mainSceneRunning);
        EXPECT_FALSE(app.introActive);
        EXPECT_TRUE(app.portrait);
        EXPECT_EQ(app.designHeight, 1334);
        // The store as the background left it: the life and the time of leaving, 24.5 s (and a tap's frame) in.
        EXPECT_NE(result.out.find(std::string(scenekeys::kLastPausedTime) + "=" + std::to_string(kEpoch + 24) + "\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find(std::string(scenekeys::kLife) + "="), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(std::string(scenekeys::kFirstTime) + "=false"), std::string::npos) << result.out;
    }
    // Ends the first run but keeps its store, which is why the next one gets the title screen and
    // can be tapped after 4.5 s instead of 23.5.
    TearDown();

    WatchedGame again;  // a later run: the title screen
    const auto result = runGame(again, "wait 4.5\ntap 667 375\nwait 0.5\n");
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(again.mainSceneRunning);
    EXPECT_FALSE(again.introActive);
}

}  // namespace
