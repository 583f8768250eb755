/*
 * Builds the scene once, then turns it, lays it out, renders it offscreen and saves the pixels for
 * landscape and portrait in turn. The checks cover the picture's size and the written file, not
 * what is drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/media/Image.h"
#include "platform/render/Renderer.h"
#include "tests/scene/MainMenuFixture.h"

namespace {

// The whole main screen drawn offscreen in both orientations, written next to the build as
// "main-screen-landscape.png" and "main-screen-portrait.png" for a person to look at.
class MainScreenPictureTest : public menutest::MainMenuTest {};

TEST_F(MainScreenPictureTest, DrawsTheMainScreenInBothOrientations) {
    buildScene();
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        // The orientation flag and view size must be set before the relayout, and layOut() also
        // runs the moves to their end, so no widget is drawn halfway.
        turn(portrait);
        layOut();
        const engine::Size frame = director->getView()->getFrameSize();
        // Each orientation gets its own renderer because width and height swap with the turn.
        std::unique_ptr<engine::Renderer> renderer =
            engine::Renderer::createOffscreen(static_cast<int>(frame.width), static_cast<int>(frame.height));
        ASSERT_TRUE(renderer);
        renderer->renderScene(director->getRunningScene());
        engine::RefPtr<engine::Image> pixels(renderer->readPixels());
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->getWidth(), static_cast<int>(frame.width));
        EXPECT_EQ(pixels->getHeight(), static_cast<int>(frame.height));
        const std::string file =
            std::string(MQ_BINARY_DIR) + (portrait ? "/main-screen-portrait.png" : "/main-screen-landscape.png");
        EXPECT_TRUE(pixels->saveToFile(file));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

}  // namespace
