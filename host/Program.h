#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace host {

struct Options;

// The whole program after main: parses `args` (without the program's name), then runs `app` headless or in a
// window until the run ends, and answers the exit code (ExitCodes.h). The store dump goes to `out`, messages to
// `err`. The application is whatever the program plays: the game (GameApp), or a test's own.
int runCommandLine(const std::vector<std::string>& args, engine::Application& app, std::ostream& out,
                   std::ostream& err);

// The same from parsed options.
int runProgram(const Options& options, engine::Application& app, std::ostream& out, std::ostream& err);

}  // namespace host
