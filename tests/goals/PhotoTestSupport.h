#pragma once
#include <memory>
#include <string>

#include "foundation/NativeInterface.h"
#include "platform/bridge/RecordingJavaSide.h"
#include "platform/media/Image.h"
#include "platform/render/Renderer.h"
#include "platform/store/FileUtils.h"
#include "tests/support/GameHarness.h"

namespace phototest {

// The main scene of a returning player drawn offscreen, so that screen captures are real, with the Java side
// recorded and the play service signed in.
class PhotoTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        returningPlayer();
        // A test key pair: the launch then starts the play service and signs in.
        sdk->init("0123456789abcdef0123456789abcdef", "0123456789abcdef", "googleplay", false);
        buildScene();
        java = std::make_unique<engine::RecordingJavaSide>(NativeInterface::kActivityClassPath);
        renderer = engine::Renderer::createOffscreen(static_cast<int>(kWidth), static_cast<int>(kHeight));
        ASSERT_TRUE(renderer);
        renderer->attachToDirector();
    }
    void TearDown() override {
        renderer.reset();
        java.reset();
        GameTest::TearDown();
    }

    // Frames until every capture asked for so far has been written and answered.
    void finishCaptures() {
        step();
        renderer->waitForCaptures();
        step();
    }
    void press(engine::Node* widget) { tapAt(worldCentre(widget)); }

    static std::string writable(const std::string& name) {
        return engine::FileUtils::getInstance().getWritablePath() + name;
    }
    static engine::RefPtr<engine::Image> readPicture(const std::string& path) {
        engine::RefPtr<engine::Image> image(engine::Image::create());
        if (!image->initWithImageFullPath(path)) return {};
        return image;
    }
    size_t shares() const { return java->calls().count("sharePhoto"); }

    std::unique_ptr<engine::RecordingJavaSide> java;
    std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace phototest
