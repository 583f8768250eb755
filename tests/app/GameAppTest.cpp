/*
 * Runs the application object through its launch, screen-size changes and trips to the background
 * and back, on top of the harness's director, plugin SDK and key-value store. Tests that need the
 * main scene go through launch(), which sizes the frame, launches and runs one step. The size
 * tests mostly run an empty scene instead and register a recording layer as the world, so that
 * they control which prologue or splash the GameManager knows. Results are read from the director,
 * the manager's flags, the scene and a second connection to the store's file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "foundation/BigNum.h"
#include "foundation/GameManager.h"
#include "foundation/SettingKeys.h"
#include "intro/IntroScene.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/bridge/Settings.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "scene/HelloWorldScene.h"
#include "scene/LogoSplash.h"
#include "scene/SceneKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RecordingScene.h"

namespace {

// The two values differ, so handing them to the SDK in the wrong order fails the first launch
// test, which also searches the log for both.
constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kAppSecret = "fedcba9876543210";

// The application with the design resolution written down each time the screen-size handler starts.
class WatchedApp : public GameApp {
public:
    // Reads the design before passing the call on, so an entry holds what was in force when the
    // handler was called and not what the handler then chose.
    void applicationScreenSizeChanged(int width, int height) override {
        const engine::Size design = engine::Director::getInstance()->getView()->getDesignResolutionSize();
        designsOnEntry.push_back(design);
        GameApp::applicationScreenSizeChanged(width, height);
    }
    // One entry per call of the handler, in call order, so its length is also the number of calls.
    std::vector<engine::Size> designsOnEntry;
};

class GameAppTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The path list lives in a shared instance, and the launch test compares it in full, so a
        // path left over from before would fail that test.
        engine::FileUtils::getInstance().setSearchPaths({});  // the launch adds its own
        // Both credentials have to be stored before the launch; without them it goes on with the
        // plugins off.
        engine::Settings::shared().set(setting_keys::kPluginAppKey, kAppKey);
        engine::Settings::shared().set(setting_keys::kPluginAppSecret, kAppSecret);
    }
    // Launches on a screen of the given size, then runs the first frame (the intro enters).
    void launch(GameApp& app, float width = kWidth, float height = kHeight) {
        // The frame size comes first because the launch picks the orientation and the design from
        // it. The world is read only after the step, since the intro registers the main scene when
        // it starts up. ASSERT macros return without a value, so this helper has to stay void.
        director->getView()->setFrameSize(width, height);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        step();
        world = dynamic_cast<HelloWorldScene*>(manager()->getWorld());
        ASSERT_NE(world, nullptr);
    }
    // A watched main scene registered as the world, as the intro's start-up would register the real one.
    // The layer without its start-up, which records its immediate relayouts.
    testsupport::RecordingScene* registerWorld() {
        // With "relayout" stubbed, a call is counted but nothing is laid out. The layer goes into
        // the running scene, so runEmptyScene() has to be called first.
        auto* relayoutWorld = testsupport::RecordingScene::create(testsupport::Watch().stub({"relayout"}).alone());
        director->getRunningScene()->addChild(relayoutWorld);
        manager()->setWorld(relayoutWorld);
        return relayoutWorld;
    }
    // Gives a test a running scene without an intro, leaving it to the test to set the world, the
    // prologue node or the splash.
    void runEmptyScene() {
        game->launch();
        director->runWithScene(engine::Scene::create());
        step();
    }
    engine::Size design() const { return director->getView()->getDesignResolutionSize(); }
    // Opens a separate connection to the store's file, owned by the caller. It sees what was
    // written out, whereas store() would also answer with values not yet flushed.
    std::unique_ptr<engine::KeyValueStore> storeFile() { return engine::KeyValueStore::open(dir.file("store.sqlite")); }
};

TEST_F(GameAppTest, TheLaunchStartsThePluginsTheFilesAndTheGameThenRunsTheIntro) {
    GameApp app;
    launch(app);

    EXPECT_TRUE(sdk->wasInitializedWith(kAppKey, kAppSecret));
    EXPECT_EQ(sdk->getStore(), "googleplay");
    EXPECT_FALSE(sdk->isDebug());
    EXPECT_TRUE(sdk->ads().isStarted());
    EXPECT_TRUE(sdk->playService().isSignedIn());
    EXPECT_TRUE(sdk->social().isStarted());
    // The SDK receives both credentials, but neither may show up in a captured log line.
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kAppSecret), std::string::npos) << line;
    }
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{"res", "UI", "fonts", "spine", "batchs", "sound", "animation"}));
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director->getContentScaleFactor(), 1.0f);
    EXPECT_FALSE(GameManager::languageSheet.empty());
    EXPECT_EQ(design(), engine::Size(1334, 750));

    // The intro runs and has built the main scene, which waits for the hand-over.
    ASSERT_NE(manager()->introScene, nullptr);
    EXPECT_TRUE(manager()->introActive);
    EXPECT_EQ(director->getRunningScene(), manager()->introScene->getParent());
    EXPECT_NE(world->getParent(), director->getRunningScene());

    // The Java side's callbacks reach the game.
    engine::JavaBridge::callNativeMethod(engine::native_callbacks::kAlertToUser, {"hello"});
    // A frame runs between the callback and the check, so a message handed over to the main loop
    // has time to arrive.
    step();
    EXPECT_EQ(world->pendingMessage, "hello");
}

TEST_F(GameAppTest, WithoutPluginCredentialsTheLaunchGoesOnWithThePluginsOff) {
    // Removes the credentials SetUp stored. The launch must still return true, which launch()
    // itself asserts.
    engine::Settings::shared().clear();
    GameApp app;
    launch(app);
    EXPECT_FALSE(sdk->isInitialized());
    EXPECT_FALSE(sdk->ads().isStarted());
    EXPECT_NE(manager()->introScene, nullptr);
}

TEST_F(GameAppTest, ALaunchInPortraitSetsTheLandscapeDesignFirstThenThePortraitOne) {
    WatchedApp app;
    launch(app, 750, 1334);
    ASSERT_EQ(app.designsOnEntry.size(), 1u);
    // Only the height is compared, because under a fixed height the width follows the frame: about
    // 422 here (750 x 750 / 1334), not 1334.
    EXPECT_EQ(app.designsOnEntry[0].height, 750) << "the landscape design, fitted to the tall frame";
    EXPECT_EQ(design(), engine::Size(750, 1334));
    EXPECT_TRUE(manager()->isPortrait);
    EXPECT_EQ(manager()->introScene->getRotation(), 90);
}

TEST_F(GameAppTest, TheScreenSizeGivesTheOrientationAndItsFixedHeightDesign) {
    runEmptyScene();
    GameApp app;
    const struct {
        int width, height;
        bool portrait;
        engine::Size design;
    } cases[] = {
        {1334, 750, false, {1334, 750}},
        {750, 1334, true, {750, 1334}},
        {800, 800, false, {1334, 750}},  // a square is landscape
        {1000, 750, false, {1334, 750}},
    };
    for (const auto& c : cases) {
        // Lowered for each case, so a flag raised by the previous size cannot satisfy the check
        // below.
        manager()->layoutDirty = false;
        app.applicationScreenSizeChanged(c.width, c.height);
        EXPECT_EQ(manager()->isPortrait, c.portrait) << c.width << "x" << c.height;
        EXPECT_TRUE(manager()->layoutDirty);
        EXPECT_EQ(director->getView()->getFrameSize(), engine::Size(c.width, c.height));
        EXPECT_EQ(director->getView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
        // The height is the design's; the width follows the screen's shape.
        EXPECT_EQ(design().height, c.design.height) << c.width << "x" << c.height;
        // For 800x800 this expects 750 x 800 / 800 = 750, and for 1000x750 it expects 1000. The
        // widths in the table are not compared.
        EXPECT_FLOAT_EQ(design().width, c.design.height * c.width / c.height);
        EXPECT_EQ(director->getContentScaleFactor(), 1.0f);
    }
}

TEST_F(GameAppTest, ASizeChangeDuringThePrologueRelaysOutAtOnceOtherwiseOnTheNextFrame) {
    runEmptyScene();
    testsupport::RecordingScene* relayoutWorld = registerWorld();
    GameApp app;
    manager()->layoutDirty = false;
    // No prologue node is set yet, so the handler only raises layoutDirty and leaves the relayout
    // to a later frame.
    app.applicationScreenSizeChanged(750, 1334);
    EXPECT_EQ(relayoutWorld->count("relayout"), 0);
    EXPECT_TRUE(manager()->layoutDirty) << "the main loop relays out";

    // A prologue node on the world is what switches the handler to an immediate relayout.
    relayoutWorld->prologueNode = engine::Node::create();
    relayoutWorld->addChild(relayoutWorld->prologueNode);
    app.applicationScreenSizeChanged(1334, 750);
    // The count runs over both size changes, so 1 means that the first added nothing.
    EXPECT_EQ(relayoutWorld->count("relayout"), 1);
    EXPECT_EQ(design(), engine::Size(1334, 750)) << "after the new design";
}

TEST_F(GameAppTest, WhileTheLogoSplashIsActiveOnlyTheSplashTurns) {
    runEmptyScene();
    testsupport::RecordingScene* relayoutWorld = registerWorld();
    // The prologue node is set on purpose: without the active splash it would bring an immediate
    // relayout, so a count of 0 below is due to the splash alone.
    relayoutWorld->prologueNode = engine::Node::create();
    relayoutWorld->addChild(relayoutWorld->prologueNode);
    LogoSplash* splash = LogoSplash::create();
    director->getRunningScene()->addChild(splash);
    manager()->logoSplash = splash;
    manager()->logoActive = true;
    manager()->layoutDirty = false;
    GameApp app;

    // The orientation flag follows the new size even now, while the design stays landscape and no
    // relayout is made or asked for.
    app.applicationScreenSizeChanged(750, 1334);
    EXPECT_TRUE(manager()->isPortrait);
    EXPECT_EQ(splash->getRotation(), 0);
    EXPECT_FALSE(manager()->layoutDirty);
    EXPECT_EQ(design(), engine::Size(1334, 750));
    EXPECT_EQ(relayoutWorld->count("relayout"), 0);

    manager()->logoActive = false;
    // The same size as before, now with the splash inactive: the repeat is not skipped, and the
    // design and the relayout held back earlier both happen.
    app.applicationScreenSizeChanged(750, 1334);
    EXPECT_EQ(design(), engine::Size(750, 1334));
    EXPECT_EQ(relayoutWorld->count("relayout"), 1);
}

TEST_F(GameAppTest, GoingToTheBackgroundStoresTheLifeAndTheTimeOfLeavingBeforeTheFlush) {
    GameApp app;
    launch(app);
    // The dot-split text puts the lowest group of three digits first, so this is 1,234,567.
    world->theLife->setNumFromFullNumberByDotSplitString("567.234.1");
    stepSeconds(2);
    // Read after the frames above, so only flushes made by the handler count. Exactly one is
    // expected, so the life and the time must be written before it.
    const int flushes = store().getFlushCount();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_EQ(store().getFlushCount(), flushes + 1);
    // No frame has committed since: what another connection reads was flushed by the handler.
    const auto file = storeFile();
    EXPECT_EQ(file->getIntegerForKey(scenekeys::kLastPausedTime, -1), static_cast<int>(engine::Clock::seconds()));
    EXPECT_EQ(file->getStringForKey(scenekeys::kLife), "567.234.1");
}

TEST_F(GameAppTest, IconsStillFlyingAtTheBackgroundAreCreditedBeforeTheFlush) {
    GameApp app;
    launch(app);
    // Both balances are taken before the icons start, so the checks measure only what the icons
    // add: 100 gems and 1 relic point.
    const int gems = manager()->getGem();
    const int relics = world->getRelicPoint();
    world->moveIconToPosition(HelloWorldScene::ICON_GEM_100, {100, 100}, {600, 700}, 2);
    world->moveIconToPosition(HelloWorldScene::ICON_RELIC, {100, 100}, {600, 700}, 0);
    step();

    app.applicationDidEnterBackground();
    const auto file = storeFile();
    EXPECT_EQ(file->getIntegerForKey("GemLeft"), gems + 100);
    EXPECT_EQ(file->getIntegerForKey("RelicPoint"), relics + 1);
    // Settled once: coming back and playing on pays nothing more.
    app.applicationWillEnterForeground();
    // Frames run on after the return, so an icon that was credited at the background and still
    // landed would show up as a second payment.
    stepSeconds(4);
    EXPECT_EQ(manager()->getGem(), gems + 100);
    EXPECT_EQ(world->getRelicPoint(), relics + 1);
}

TEST_F(GameAppTest, WithoutAMainSceneTheLifeCycleStillStopsStartsAndFlushes) {
    runEmptyScene();
    manager()->setWorld(nullptr);
    // Written straight to the store, with no scene behind it: finding it in the file shows that
    // the flush does not depend on a main scene.
    store().setIntegerForKey("GemLeft", 77);
    GameApp app;

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    const auto file = storeFile();
    EXPECT_EQ(file->getIntegerForKey("GemLeft"), 77);
    // The time of leaving and the life are stored only when there is a world, so neither key may
    // appear.
    EXPECT_FALSE(file->hasKey(scenekeys::kLastPausedTime));
    EXPECT_FALSE(file->hasKey(scenekeys::kLife));

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
}

TEST_F(GameAppTest, ComingBackAlwaysMarksTheAbsentRewardAndTheAbsentAttacks) {
    GameApp app;
    launch(app);
    app.applicationDidEnterBackground();
    // Both flags are lowered after leaving, so only the return can raise them. No frame runs in
    // between, which shows that the marks do not depend on how long the player was away; the
    // length is judged when the reward is settled.
    world->absentRewardPending = false;
    world->absentAttackPending = false;

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(world->absentRewardPending);
    EXPECT_TRUE(world->absentAttackPending);
}

TEST_F(GameAppTest, TheUnusedResolutionPolicyComparesTheFrameWithTheDesign) {
    GameApp app;
    const struct {
        engine::Size frame;
        engine::ResolutionPolicy policy;
    } cases[] = {
        // Frame height / width against design width / height (750 / 1334).
        {{750, 1334}, engine::ResolutionPolicy::FIXED_HEIGHT},
        {{1334, 750}, engine::ResolutionPolicy::FIXED_WIDTH},  // equal is not greater
        {{2000, 750}, engine::ResolutionPolicy::FIXED_WIDTH},
    };
    // The design ratio is 750 / 1334, about 0.56. The frames give 1334 / 750, about 1.78, then
    // 0.56 and 0.375, and only the first is strictly greater, which selects FIXED_HEIGHT.
    for (const auto& c : cases) {
        director->getView()->setFrameSize(c.frame.width, c.frame.height);
        app.setupResolutionPolicy(750, 1334);
        EXPECT_EQ(director->getView()->getResolutionPolicy(), c.policy) << c.frame.width << "x" << c.frame.height;
    }
}

}  // namespace
