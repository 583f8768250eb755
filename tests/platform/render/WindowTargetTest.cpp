/*
 * Exercises the renderer that draws into an SDL window, without needing a display. The fixture
 * picks the drivers through hints, starts video, opens a 40x20 window and gives the director a
 * view of the same size. The test then steps frames until a screen capture has been written, and
 * reads the file back to check its pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "platform/media/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/View.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace rendertest;

namespace {

// A real window on SDL's "offscreen" video driver (no display), drawn by SDL's software renderer.
class WindowTargetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL chooses its video driver while the subsystem starts, so the hint has to be set
        // before that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Software all the way: the window's own framebuffer too, so no GL driver is loaded.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A skip here still runs TearDown, which is why that checks the window and videoStarted
        // before undoing anything.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
        videoStarted = true;
        window = SDL_CreateWindow("window test", 0, 0, 40, 20, 0);
        ASSERT_TRUE(window) << SDL_GetError();
        View* view = View::createWithRect("window test", Rect(0, 0, 40, 20));
        // Frame and design size are equal, so one design unit is one pixel.
        view->setDesignResolutionSize(40, 20, ResolutionPolicy::EXACT_FIT);
        director->setView(view);
    }
    void TearDown() override {
        // The renderer draws into the window and must go before it.
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Hints apply to the whole process and would carry over into later tests.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        EngineTest::TearDown();
    }

    bool videoStarted = false;
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(WindowTargetTest, DrawsIntoTheWindowAndCapturesTheFrameBeforeItIsPresented) {
    renderer = Renderer::createForWindow(window);
    ASSERT_TRUE(renderer);
    EXPECT_FALSE(renderer->isOffscreen());
    EXPECT_EQ(renderer->getWidth(), 40);
    EXPECT_EQ(renderer->getHeight(), 20);
    renderer->attachToDirector();
    // Red covers x 0 to 10 over the full height; the rest keeps the background.
    scene->addChild(LayerColor::create(Color4B::RED, 10, 20));

    testsupport::TempDir dir;
    FileUtils::getInstance().setWritablePath(dir.path());
    // Stays empty until the callback runs, so a failed capture can be told from one that never
    // finished.
    std::optional<bool> ok;
    std::string path;
    captureScreen("window.png", [&](bool success, const std::string& fullPath) {
        ok = success;
        path = fullPath;
    });
    // Gives the capture up to three frames. The loop also ends on a reported failure, since it
    // tests only whether a result is there.
    for (int i = 0; i < 3 && !ok; ++i) {
        director->step(kFrame);
        renderer->waitForCaptures();
    }
    ASSERT_TRUE(ok && *ok);
    RefPtr<Image> saved(Image::create());
    ASSERT_TRUE(saved->initWithImageFullPath(path));
    EXPECT_EQ(saved->getWidth(), 40);
    EXPECT_EQ(saved->getHeight(), 20);
    EXPECT_EQ(pixelAt(saved, 5, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(saved, 20, 10), (Rgba{0, 0, 0, 255}));
    // The writable path points into the temporary directory, which goes when this test ends.
    FileUtils::resetInstance();
}

TEST_F(WindowTargetTest, ANullWindowGivesNoRenderer) { EXPECT_FALSE(Renderer::createForWindow(nullptr)); }

}  // namespace
