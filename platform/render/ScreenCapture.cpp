/*
 * Turns a capture request into two steps around a frame: the attached renderer is told to keep the
 * next frame, then a post-render task has that copy saved. Requests that cannot start are answered
 * through the director's main-thread queue, not from inside the call.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Director.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {

void answerLater(const CaptureCallback& completion, bool ok, const std::string& fullPath) {
    if (!completion) return;
    Director::getInstance()->performFunctionInMainThread([completion, ok, fullPath] { completion(ok, fullPath); });
}

}  // namespace

void captureScreen(const std::string& fileName, CaptureCallback completion) {
    if (!FileUtils::isSafeResourceName(fileName)) {
        log("capture: refused the file name %s", printable(fileName).c_str());
        answerLater(completion, false, "");
        return;
    }
    captureScreenToFile(FileUtils::getInstance().getWritablePath() + fileName, std::move(completion));
}

void captureScreenToFile(const std::string& fullPath, CaptureCallback completion) {
    Renderer* renderer = Renderer::getAttached();
    if (!renderer) {
        log("capture: no renderer draws the frames");
        answerLater(completion, false, fullPath);
        return;
    }
    renderer->keepNextFrame();
    Director::getInstance()->addPostRenderTask([fullPath, completion = std::move(completion)] {
        // The renderer that drew this frame; it writes the file and answers.
        Renderer* drawer = Renderer::getAttached();
        // saveKeptFrame() returns false only before it starts a job, so the completion is answered
        // either here or by that job, not by both.
        if (!drawer || !drawer->saveKeptFrame(fullPath, completion)) answerLater(completion, false, fullPath);
    });
}

}  // namespace engine
