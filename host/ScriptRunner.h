#pragma once
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "host/Script.h"

namespace host {

class FrameDriver;
class Host;

// Carries out a script's commands in order through the host and the frame driver.
class ScriptRunner {
public:
    ScriptRunner(Host& host, FrameDriver& frames, std::ostream& err) : host_(host), frames_(frames), err_(err) {}

    // The exit code: 0 when every command ran or the program was asked to stop on the way, 3 when a command
    // failed, 2 when a clock jump would leave the clock's range (the script stops there, after its error line
    // on `err`).
    int run(const std::vector<ScriptCommand>& commands);

private:
    enum class Outcome { NEXT, STOP, FAILED, REFUSED };

    Outcome execute(const ScriptCommand& command);
    // False once the program should stop.
    bool frames(std::int64_t count);
    bool tapAt(const engine::Vec2& point);
    Outcome drag(const ScriptCommand& command);
    Outcome pinch(const ScriptCommand& command);
    Outcome click(const ScriptCommand& command);
    static constexpr int kServerIdleSeconds = 90;
    Outcome serverIdle(const ScriptCommand& command);

    Host& host_;
    FrameDriver& frames_;
    std::ostream& err_;
};

}  // namespace host
