/*
 * Follows screen captures from the request to the saved file and the completion callback. A
 * request is served by a frame the director draws, a writer then puts the file on disk, and the
 * callback runs from a later director step. Tests therefore request, step once to take the
 * picture, then call finish() to wait for the writer and step until the answer lands in an
 * optional. Files go to a temporary writable folder, except where a full path is given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/media/Image.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/render/RenderTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using namespace rendertest;

namespace {

// Kept in an optional by the tests, so that "not answered yet" stays distinct from an answer with
// ok false.
struct Answer {
    bool ok = false;
    std::string path;
    std::uint64_t frame = 0;  // the director's frame that ran the completion
};

class ScreenCaptureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        FileUtils::getInstance().setWritablePath(dir.path());
    }
    void TearDown() override {
        // The base goes first because it resets the renderer, which joins the writer: no file is
        // still being written when FileUtils is reset.
        RenderTest::TearDown();
        FileUtils::resetInstance();
    }
    // The callback holds a reference to the optional, which must outlive any step that can run it.
    // It reads the director when it runs, not when it is made.
    CaptureCallback recordInto(std::optional<Answer>& answer) {
        return [this, &answer](bool ok, const std::string& path) {
            EXPECT_FALSE(answer) << "answered twice";
            answer = Answer{ok, path, director->getTotalFrames()};
        };
    }
    // Steps frames until the answer came; the writer is waited for, so the count is fixed.
    void finish(const std::optional<Answer>& answer) {
        // Waiting before the step means the file is done when the director runs its callbacks.
        // Three steps without an answer end the loop, and the caller's own check reports the
        // failure. Needs a live renderer.
        for (int i = 0; i < 3 && !answer; ++i) {
            renderer->waitForCaptures();
            director->step(kFrame);
        }
    }

    testsupport::TempDir dir;
};

TEST_F(ScreenCaptureTest, SavesTheNextFrameDrawnAndAnswersOnALaterFrame) {
    FlatNode* node = FlatNode::create(Rect(4, 2, 10, 6), Color3B::RED);
    node->setVisible(false);
    scene->addChild(node);
    std::optional<Answer> answer;
    std::uint64_t requestFrame = 0;
    // Asked for from a callback, after a change made in the same frame: the picture shows the change.
    scene->scheduleOnce(
        [&](float) {
            node->setVisible(true);
            requestFrame = director->getTotalFrames();
            captureScreen("shot 1.png", recordInto(answer));
        },
        0, "capture");
    director->step(kFrame);
    director->step(kFrame);
    ASSERT_NE(requestFrame, 0u);
    EXPECT_FALSE(answer) << "answered inside the frame that asked";
    // The picture is already taken, so hiding the node now must not remove the red from the saved
    // file.
    node->setVisible(false);  // later frames do not matter
    finish(answer);

    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
    EXPECT_GT(answer->frame, requestFrame);
    EXPECT_EQ(answer->path, dir.path() + "/shot 1.png");
    RefPtr<Image> saved(Image::create());
    ASSERT_TRUE(saved->initWithImageFullPath(answer->path));
    EXPECT_EQ(saved->getWidth(), kWidth);
    EXPECT_EQ(saved->getHeight(), kHeight);
    // The quad covers x 4..14, y 2..8, so (8, 4) lies in it and (20, 20) on the black background.
    EXPECT_EQ(pixelAt(saved, 8, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(saved, 20, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(renderer->getCapturesInFlight(), 0u);
}

TEST_F(ScreenCaptureTest, TheFrameSizeIsThePictureSize) {
    // The design size stays 64x32; only the frame changes, and the picture must follow the frame.
    director->getView()->setFrameSize(48, 20);
    std::optional<Answer> answer;
    captureScreen("sized.png", recordInto(answer));  // between frames: served by the next one
    director->step(kFrame);
    EXPECT_FALSE(answer);
    finish(answer);
    ASSERT_TRUE(answer && answer->ok);
    RefPtr<Image> saved(Image::create());
    ASSERT_TRUE(saved->initWithImageFullPath(answer->path));
    EXPECT_EQ(saved->getWidth(), 48);
    EXPECT_EQ(saved->getHeight(), 20);
}

TEST_F(ScreenCaptureTest, RefusedNamesAndWriteErrorsAnswerFalseOnALaterFrame) {
    struct Case {
        std::string name;
        bool pathKnown;
    };
    // The first five names are refused outright and answer with an empty path. The last passes the
    // name check and fails at the write, so its path is reported. That gives 5 + 2 = 7 log lines
    // below.
    const Case cases[] = {
        {"", false}, {"../escape.png", false}, {"/tmp/absolute.png", false}, {"a/../b.png", false}, {"a\\..\\b.png", false},
        {"no such folder/shot.png", true},  // the folder must exist
    };
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        // A fresh optional for each case, since a second answer into the same one counts as an
        // error; finish() runs the callback before it goes out of scope.
        std::optional<Answer> answer;
        captureScreen(c.name, recordInto(answer));
        EXPECT_FALSE(answer) << c.name;
        finish(answer);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_FALSE(answer->ok) << c.name;
        EXPECT_EQ(answer->path.empty(), !c.pathKnown) << c.name;
    }
    // Where "../escape.png" would land if it were joined to the writable folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path() / "escape.png"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    // One line per refused name, the file writer's line and ours for the write error.
    EXPECT_EQ(log.lines.size(), 7u);
}

TEST_F(ScreenCaptureTest, WithoutARendererTheCaptureFails) {
    testsupport::LogCapture log;
    // With no renderer there is nothing for finish() to wait on, so this test steps the director
    // itself, and one step must bring the answer.
    renderer.reset();
    std::optional<Answer> answer;
    captureScreen("none.png", recordInto(answer));
    EXPECT_FALSE(answer);
    director->step(kFrame);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_FALSE(std::filesystem::exists(answer->path));
}

// Both requests come before the step, so one drawn frame serves them and the two files must match
// byte for byte.
TEST_F(ScreenCaptureTest, SeveralCapturesOfOneFrameAllAnswer) {
    std::optional<Answer> first, second;
    captureScreen("one.png", recordInto(first));
    captureScreen("two.png", recordInto(second));
    director->step(kFrame);
    finish(first);
    finish(second);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->ok && second->ok);
    EXPECT_EQ(testsupport::readBytes(first->path), testsupport::readBytes(second->path));
}

TEST_F(ScreenCaptureTest, AFullPathChosenByTheProgramMayLieOutsideTheWritableFolder) {
    testsupport::TempDir elsewhere;
    const std::string path = elsewhere.file("host shot.png");
    std::optional<Answer> answer;
    captureScreenToFile(path, recordInto(answer));
    director->step(kFrame);
    finish(answer);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->path, path);
    RefPtr<Image> saved(Image::create());
    ASSERT_TRUE(saved->initWithImageFullPath(path));
    EXPECT_EQ(saved->getWidth(), kWidth);
    // The full path is used as given, with no copy left in the writable folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Shutting down with a file still being written must neither crash nor touch freed memory.
TEST_F(ScreenCaptureTest, ShutdownWaitsForTheWriterWhicheverGoesFirst) {
    std::optional<Answer> answer;
    captureScreen("late.png", recordInto(answer));
    director->step(kFrame);  // the writer starts
    // The callback can only run from a director step, so destroying the director first leaves the
    // request unanswered while the file still gets written.
    Director::destroyInstance();
    renderer.reset();  // joins the writer; no director is left to run the answer
    EXPECT_FALSE(answer);
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/late.png"));

    // And the other order: the renderer goes first; its answers wait in the director's queue.
    director = Director::getInstance();
    // The fixture's director and scene pointers went stale with the old director; both are
    // replaced before anything uses them again.
    scene = Scene::create();
    director->runWithScene(scene);
    renderer = Renderer::createOffscreen(kWidth, kHeight);
    renderer->attachToDirector();
    std::optional<Answer> early;
    captureScreen("early.png", recordInto(early));
    director->step(kFrame);
    // Finishes the file and leaves the callback queued with the director, so the next step can
    // answer without a renderer.
    renderer.reset();
    director->step(kFrame);
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->ok);
}

}  // namespace
