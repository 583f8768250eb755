#include "host/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <ostream>

#include "host/Echo.h"
#include "host/ExitCodes.h"
#include "host/FrameDriver.h"
#include "host/Host.h"
#include "host/Numbers.h"
#include "host/Screenshot.h"
#include "platform/runtime/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FindByPath.h"
#include "platform/ui/Widget.h"

namespace host {

using Kind = ScriptCommand::Kind;
using Phase = engine::EventTouch::EventCode;
using engine::EventKeyboard;

namespace {
// Where a click lands: the centre of the node's content rectangle, in world (design) units.
engine::Vec2 worldCentre(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}
}  // namespace

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        switch (execute(command)) {
            case Outcome::NEXT: break;
            case Outcome::STOP: return kExitOk;
            case Outcome::FAILED: return kExitScriptFailed;
            case Outcome::REFUSED: return kExitBadArguments;
        }
    }
    return kExitOk;
}

ScriptRunner::Outcome ScriptRunner::execute(const ScriptCommand& command) {
    auto next = [](bool running) { return running ? Outcome::NEXT : Outcome::STOP; };
    switch (command.kind) {
        case Kind::WAIT:
            return next(frames(framesFor(command.seconds)));
        case Kind::TAP:
            return next(tapAt(command.from));
        case Kind::DRAG:
            return drag(command);
        case Kind::CLICK:
            return click(command);
        case Kind::KEY_BACK:
            host_.key(EventKeyboard::KeyCode::KEY_BACK, true);
            if (!frames(1)) return Outcome::STOP;
            host_.key(EventKeyboard::KeyCode::KEY_BACK, false);
            return next(!host_.shouldStop());
        case Kind::BACKGROUND:
            host_.enterBackground();
            break;
        case Kind::FOREGROUND:
            host_.enterForeground();
            break;
        case Kind::RESIZE:
            frames_.resize(command.width, command.height);
            break;
        case Kind::CLOCK:
            if (!host_.jumpClock(command.seconds)) {
                err_ << "clock: line " << command.line << ": the jump takes the clock outside the 64-bit range of seconds\n";
                return Outcome::REFUSED;
            }
            break;
        case Kind::SCREENSHOT:
            // A missing picture is reported but does not fail the script.
            takeScreenshot(command.text, frames_, err_);
            return next(!host_.shouldStop());
        case Kind::DUMP:
            host_.dumpStore();
            break;
        case Kind::SERVER_INIT:
            host_.serverInit();
            break;
        case Kind::CLOUD_SAVE:
            host_.cloudSave();
            break;
        case Kind::SERVER_IDLE:
            return serverIdle(command);
        case Kind::VIDEO_FINISH:
        case Kind::VIDEO_CANCEL: {
            const bool finish = command.kind == Kind::VIDEO_FINISH;
            if (!(finish ? host_.finishVideo() : host_.cancelVideo())) {
                err_ << "video: line " << command.line << ": no rewarded video is playing\n";
                return Outcome::FAILED;
            }
            break;
        }
    }
    return Outcome::NEXT;
}

// Frames until the game-server client has sent and heard back everything queued. Its requests end at the
// HTTP client's time-outs, so the bound is only a safety net; it is real time, as the answers are.
ScriptRunner::Outcome ScriptRunner::serverIdle(const ScriptCommand& command) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kServerIdleSeconds);
    while (!host_.serverIdle()) {
        if (std::chrono::steady_clock::now() > deadline) {
            err_ << "server-idle: line " << command.line << ": the game server's requests are still unanswered after "
                 << kServerIdleSeconds << " s\n";
            return Outcome::FAILED;
        }
        if (!frames(1)) return Outcome::STOP;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Outcome::NEXT;
}

bool ScriptRunner::frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (!frames_.frame()) return false;
    }
    return true;
}

// A finger down, one frame, the finger up: what a tap is. A handler of the touch may end the game.
bool ScriptRunner::tapAt(const engine::Vec2& point) {
    host_.touch(Phase::BEGAN, point);
    if (!frames(1)) return false;
    host_.touch(Phase::ENDED, point);
    return !host_.shouldStop();
}

// Down at the start, one move per frame along the line (the last one at the end), then up.
ScriptRunner::Outcome ScriptRunner::drag(const ScriptCommand& command) {
    const std::int64_t steps = std::max<std::int64_t>(1, framesFor(command.seconds));
    host_.touch(Phase::BEGAN, command.from);
    for (std::int64_t i = 1; i <= steps; ++i) {
        if (!frames(1)) return Outcome::STOP;
        const float t = static_cast<float>(static_cast<double>(i) / static_cast<double>(steps));
        host_.touch(Phase::MOVED, command.from + (command.to - command.from) * t);
    }
    host_.touch(Phase::ENDED, command.to);
    return host_.shouldStop() ? Outcome::STOP : Outcome::NEXT;
}

ScriptRunner::Outcome ScriptRunner::click(const ScriptCommand& command) {
    // The engine's own lookup by names (it logs the missing step; the error line below names the script line).
    engine::Node* node = engine::ui::findByPath(engine::Director::getInstance()->getRunningScene(), command.text);
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    const engine::Vec2 centre = node ? worldCentre(*node) : engine::Vec2();
    const char* problem = !node                         ? "no node at "
                          : !widget                     ? "not a widget: "
                          : !widget->isTouchEnabled()   ? "not touch-enabled: "
                          : !widget->acceptsTouchAt(centre) ? "hidden, disabled or clipped: "
                                                        : nullptr;
    if (problem) {
        err_ << "click: line " << command.line << ": " << problem << echo(command.text) << "\n";
        return Outcome::FAILED;
    }
    return tapAt(centre) ? Outcome::NEXT : Outcome::STOP;
}

}  // namespace host
