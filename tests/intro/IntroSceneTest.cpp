/*
 * Steps the intro through its stages: the logo, then the cinematic on a first run or the title
 * screen for a returning player, then the touch that hands over to the main scene. startIntro
 * launches the game and fills intro and world, so it comes before any use of them, and
 * returningPlayer is called ahead of it. A touch changes the intro's own state at once, but the
 * director swaps scenes on the next step. After that step the intro has been destroyed, so its
 * pointer must not be followed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "intro/IntroScene.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/View.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/Text.h"
#include "scene/SceneKeys.h"
#include "tests/intro/IntroTest.h"
#include "tests/support/GameHarness.h"

namespace {

// The first child of the node that is a T.
template <class T>
T* childOfKind(engine::Node* parent) {
    // Only direct children are looked at, in child order, and a subclass of T matches too.
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) return typed;
    }
    return nullptr;
}

// The node's content rectangle on the screen (its corners' bounds).
engine::Rect screenRect(const engine::Node* node) {
    // All four corners are transformed because a rotated node's origin need not be its lowest
    // corner on the screen. A 750 by 1334 page turned by -90 degrees, for instance, comes out 1334
    // wide and 750 high.
    const engine::Size size = node->getContentSize();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const engine::Vec2& corner : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                                       engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 p = node->convertToWorldSpace(corner);
        minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

using IntroSceneTest = testsupport::IntroTest;

TEST_F(IntroSceneTest, TheIntroRegistersAndBuildsTheMainSceneBeforeItsFirstFrame) {
    startIntro();
    EXPECT_TRUE(manager()->introActive);
    EXPECT_EQ(director->getRunningScene(), intro->getParent());
    EXPECT_TRUE(world->initDone) << "the main scene's start-up ran inside the intro's";
    // The main scene is already built here but not running; the intro holds it until the
    // hand-over.
    EXPECT_NE(mainScene(), director->getRunningScene());
    EXPECT_EQ(intro->mainScene, mainScene());
}

TEST_F(IntroSceneTest, TouchesDoNothingWhileTheLogoShowsThenAReturningPlayerSeesTheTitle) {
    returningPlayer();
    startIntro();
    // Stops 0.1 s short of the logo's end, so the touch lands while the logo still shows.
    stepSeconds(kLogoSeconds - 0.1f);
    touchEndsAt(0);
    // A scene change would only show after a step, so the check that nothing switched needs this
    // frame.
    step();
    EXPECT_TRUE(intro->logoShowing);
    EXPECT_TRUE(intro->logoLayer->isVisible());
    EXPECT_TRUE(manager()->introActive);
    EXPECT_EQ(director->getRunningScene(), intro->getParent());
    EXPECT_EQ(musicPlays(), 0);

    stepSeconds(0.1f);
    EXPECT_FALSE(intro->logoShowing);
    EXPECT_FALSE(intro->logoLayer->isVisible());
    EXPECT_TRUE(intro->touchEnabled);
    EXPECT_TRUE(holdsMusic(MUSIC_TITLE));
    EXPECT_EQ(musicPlays(), 1);
    EXPECT_EQ(intro->getChildrenCount(), 4u) << "the logo layer, the background, the title skeleton, the logo";
    EXPECT_EQ(intro->introRoot, nullptr) << "no cinematic";
}

TEST_F(IntroSceneTest, TwoTouchesBeforeTheSwitchHandOverOnceAndStartTheMainMusicOnce) {
    returningPlayer();
    startIntro();
    stepSeconds(kLogoSeconds);
    engine::Scene* introScene = director->getRunningScene();
    // Taken while the intro still holds the main scene. The hand-over drops that hold and adds the
    // director's, so the count must come out equal: one more would be a leak, one less a lost
    // owner.
    const int retainsBefore = mainScene()->getReferenceCount();
    const int playsBefore = musicPlays();

    touchEndsAt(0);
    // A second finger before any step finds the intro still on screen, which is when a repeated
    // hand-over could happen.
    touchEndsAt(1);
    EXPECT_FALSE(manager()->introActive);
    EXPECT_EQ(intro->mainScene, nullptr);
    EXPECT_TRUE(holdsMusic(MUSIC_MAIN));
    EXPECT_EQ(musicPlays(), playsBefore + 1);
    EXPECT_EQ(mainScene()->getReferenceCount(), retainsBefore) << "the director's hold replaces the intro's";

    step();
    EXPECT_EQ(director->getRunningScene(), mainScene());
    // introScene is only compared as an address; the scene it pointed to is gone by now.
    EXPECT_NE(director->getRunningScene(), introScene);
    // Another second of frames would expose a second start of the music that came late.
    stepSeconds(1);
    EXPECT_EQ(musicPlays(), playsBefore + 1);
    EXPECT_EQ(manager()->introScene, nullptr) << "the intro is gone and so is the manager's hold on it";
    EXPECT_EQ(director->getRunningScene(), mainScene());
}

TEST_F(IntroSceneTest, TheFirstRunClearsItsFlagAsTheCinematicBegins) {
    startIntro();
    // The default passed is true, so an unset flag reads as a first run, and the false read after
    // the logo can only come from a stored value.
    EXPECT_TRUE(store().getBoolForKey(scenekeys::kFirstTime, true));
    stepSeconds(kLogoSeconds);
    EXPECT_FALSE(store().getBoolForKey(scenekeys::kFirstTime, true));
    ASSERT_NE(intro->introRoot, nullptr);
    EXPECT_EQ(intro->introRoot->getLocalZOrder(), IntroScene::kIntroRootZ);
    EXPECT_EQ(intro->introRoot->getContentSize(), engine::Size(1334, 750));
    EXPECT_FALSE(intro->touchEnabled) << "the cinematic lets no touch through yet";
    touchEndsAt(0);
    step();
    EXPECT_EQ(director->getRunningScene(), intro->getParent());
}

TEST_F(IntroSceneTest, TheLogoStandsUprightInTheLandscapeFrameOnEitherScreen) {
    // In portrait the intro keeps its 1334 by 750 shape and is turned 90 degrees clockwise from
    // the top left corner (0, 1334). Its x axis then runs down the screen to y = 0 and its y axis
    // runs right to x = 750.
    const struct {
        float width, height;
        bool portrait;
        float rotation, y;
    } cases[] = {
        {1334, 750, false, 0, 0},
        {750, 1334, true, 90, 1334},
    };
    for (const auto& c : cases) {
        startIntro(c.width, c.height);
        EXPECT_EQ(manager()->isPortrait, c.portrait);
        EXPECT_EQ(intro->screenSize, engine::Size(1334, 750)) << "landscape-shaped";
        EXPECT_EQ(intro->getRotation(), c.rotation);
        EXPECT_EQ(intro->getPosition(), engine::Vec2(0, c.y));

        engine::LayerColor* logoLayer = intro->logoLayer;
        EXPECT_EQ(logoLayer->getContentSize(), engine::Size(750, 1334));
        // The page is portrait-shaped inside a landscape parent. Turned by -90 at x = 1334, its
        // height runs left to x = 0 and its width runs up to y = 750. On a portrait screen the
        // parent's 90 cancels the turn and the page stands upright at the origin.
        EXPECT_EQ(logoLayer->getRotation(), -90);
        EXPECT_EQ(logoLayer->getPositionX(), 1334);
        // The white page covers the screen exactly.
        const engine::Rect onScreen = screenRect(logoLayer);
        EXPECT_NEAR(onScreen.origin.x, 0, 0.01) << c.width;
        EXPECT_NEAR(onScreen.origin.y, 0, 0.01) << c.width;
        EXPECT_NEAR(onScreen.size.width, c.width, 0.01);
        EXPECT_NEAR(onScreen.size.height, c.height, 0.01);

        auto* logo = childOfKind<engine::Sprite>(logoLayer);
        ASSERT_NE(logo, nullptr);
        // The middle of the 750 by 1334 page, in the page's own coordinates.
        EXPECT_EQ(logo->getPosition(), engine::Vec2(375, 667));
        EXPECT_EQ(logo->getScale(), 4.0f);
        auto* notice = childOfKind<engine::Label>(logoLayer);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getWidth(), 730);
        EXPECT_EQ(notice->getString(), GameManager::getText("data warn"));
        EXPECT_EQ(notice->getPositionY(), notice->getContentSize().height);
        EXPECT_EQ(notice->getTextColor(), engine::Color4B(0, 0, 0, 255));
        reinstall();
    }
}

TEST_F(IntroSceneTest, TurningTheScreenDuringTheIntroTurnsItAndKeepsTheFrameLandscape) {
    returningPlayer();
    startIntro();
    stepSeconds(kLogoSeconds);  // the title screen re-reads the window size
    // Turning there, back and there again shows that the rotation is set and not added up: the
    // third pass must give 90, not 180.
    for (bool portrait : {true, false, true}) {
        manager()->isPortrait = portrait;
        intro->updateOrientation();
        EXPECT_EQ(intro->getRotation(), portrait ? 90 : 0);
        EXPECT_EQ(intro->getPositionY(), portrait ? 1334 : 0);
        EXPECT_EQ(intro->getPositionX(), 0);
        EXPECT_EQ(intro->screenSize, engine::Size(1334, 750));
    }
}

TEST_F(IntroSceneTest, TheHandOverDetachesTheStripSpritesWhichTheStripsKeep) {
    returningPlayer();
    startIntro();
    // The sprite has two holders, the intro as its parent and the strip. Once the hand-over
    // detaches it, the strip's hold keeps piece valid for the checks, which run before any step
    // can destroy the intro.
    engine::Sprite* piece = engine::Sprite::create("mountain1.png");
    intro->addChild(piece);
    intro->mountainStrip.pushBack(piece);
    stepSeconds(kLogoSeconds);
    touchEndsAt(0);
    EXPECT_EQ(piece->getParent(), nullptr);
    EXPECT_EQ(intro->mountainStrip.size(), 1u);
}

}  // namespace
