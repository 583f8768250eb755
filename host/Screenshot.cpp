#include "host/Screenshot.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "host/Echo.h"
#include "host/FrameDriver.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/Director.h"
#include "platform/store/FileUtils.h"

namespace host {
namespace {
// The capture needs two; the rest is slack for a writer that is slow to start.
constexpr int kMaxFrames = 4;
}  // namespace

bool takeScreenshot(const std::string& file, FrameDriver& frames, std::ostream& err) {
    if (!engine::Renderer::getAttached()) {
        err << "screenshot: no renderer\n";
        return false;
    }
    if (!engine::Director::getInstance()->isAnimating()) {
        err << "screenshot: no frame is drawn while the game is in the background\n";
        return false;
    }
    const std::string path = std::filesystem::path(file).is_absolute()
                                 ? file
                                 : engine::FileUtils::getInstance().getWritablePath() + file;
    // Shared: should the run end before the answer, it may still arrive after this returns.
    auto answer = std::make_shared<std::optional<bool>>();
    engine::captureScreenToFile(path, [answer](bool ok, const std::string&) { *answer = ok; });
    for (int i = 0; i < kMaxFrames && !*answer; ++i) {
        if (!frames.frame()) break;
        // The writer's answer then runs at the start of the next frame.
        if (engine::Renderer* renderer = engine::Renderer::getAttached()) renderer->waitForCaptures();
    }
    if (!answer->value_or(false)) {
        err << "screenshot: " << echo(path) << " was not written\n";
        return false;
    }
    return true;
}

}  // namespace host
