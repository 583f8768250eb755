#include "host/HeadlessRunner.h"

#include "host/Host.h"
#include "platform/render/Renderer.h"

namespace host {

HeadlessRunner::HeadlessRunner(Host& host, int width, int height)
    : host_(host), renderer_(engine::Renderer::createOffscreen(width, height)) {
    if (renderer_) renderer_->attachToDirector(engine::Renderer::Draw::ForCaptures);
}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::frame() {
    host_.tick();
    // A picture the game asked for is written before the next frame, which answers it: as fast as frames run
    // here, a write left to its thread would be answered after a number of frames that depends on the machine.
    if (renderer_ && renderer_->getCapturesInFlight() > 0) renderer_->waitForCaptures();
    return !host_.shouldStop();
}

// The offscreen picture follows the view's frame size by itself.
void HeadlessRunner::resize(int width, int height) { host_.resize(width, height); }

}  // namespace host
