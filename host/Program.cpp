#include "host/Program.h"

#include <csignal>
#include <filesystem>
#include <optional>
#include <ostream>

#include "host/Echo.h"
#include "host/ExitCodes.h"
#include "host/HeadlessRunner.h"
#include "host/Host.h"
#include "host/Numbers.h"
#include "host/Options.h"
#include "host/Script.h"
#include "host/ScriptRunner.h"
#include "host/WindowRunner.h"
#include "platform/base/Log.h"
#include "platform/store/FileUtils.h"

namespace host {
namespace {

constexpr const char* kProgram = "marrowquill: ";

void onInterrupt(int) { Host::requestStop(); }

// Ctrl-C and a polite kill quit through the background path like closing the window.
class InterruptGuard {
public:
    InterruptGuard() : oldInt_(std::signal(SIGINT, onInterrupt)), oldTerm_(std::signal(SIGTERM, onInterrupt)) {}
    ~InterruptGuard() {
        std::signal(SIGINT, oldInt_);
        std::signal(SIGTERM, oldTerm_);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    void (*oldInt_)(int);
    void (*oldTerm_)(int);
};

// The folders of --data and --assets must be usable before anything is written into them.
std::optional<std::string> folderProblem(const Options& options) {
    std::error_code ec;
    if (options.assetsDir && !std::filesystem::is_directory(*options.assetsDir, ec)) {
        return "--assets: " + echo(*options.assetsDir) + " is not a folder";
    }
    if (options.dataDir && !engine::FileUtils::createDirectory(*options.dataDir)) {
        return "--data: cannot create the folder " + echo(*options.dataDir);
    }
    return std::nullopt;
}

// Counts the frames that pass through it, so a timed run knows how much of its time a script used.
class CountingFrames : public FrameDriver {
public:
    explicit CountingFrames(FrameDriver& inner) : inner_(inner) {}
    bool frame() override {
        ++count_;
        return inner_.frame();
    }
    void resize(int width, int height) override { inner_.resize(width, height); }
    std::int64_t count() const { return count_; }

private:
    FrameDriver& inner_;
    std::int64_t count_ = 0;
};

// Frames until the script ends and the time is up, or the program is asked to stop. With both a script and
// --seconds, the script runs first and the game then runs on until the whole run has lasted the seconds.
int runFrames(Host& host, FrameDriver& frames, const Options& options, const ParsedScript& script,
              std::ostream& err) {
    CountingFrames counted(frames);
    if (options.script) {
        const int code = ScriptRunner(host, counted, err).run(script.commands);
        if (code != kExitOk || !options.seconds) return code;
    }
    if (options.seconds) {
        for (std::int64_t i = framesFor(*options.seconds) - counted.count(); i > 0; --i) {
            if (!counted.frame()) break;
        }
        return kExitOk;
    }
    while (frames.frame()) {
    }
    return kExitOk;
}

int startAndRun(Host& host, FrameDriver& frames, const Options& options, const ParsedScript& script,
                std::ostream& err) {
    std::string error;
    if (!host.start(error)) {
        err << kProgram << error << "\n";
        host.quit();
        return kExitFailure;
    }
    const int code = runFrames(host, frames, options, script, err);
    host.quit();
    return code;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, engine::Application& app, std::ostream& out,
                   std::ostream& err) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.ok()) {
        err << kProgram << parsed.error << "\n" << "Try marrowquill --help.\n";
        return kExitBadArguments;
    }
    if (parsed.options.help) {
        out << usageText();
        return kExitOk;
    }
    return runProgram(parsed.options, app, out, err);
}

int runProgram(const Options& options, engine::Application& app, std::ostream& out, std::ostream& err) {
    ParsedScript script;
    if (options.script) script = loadScript(*options.script);
    std::optional<std::string> problem = script.ok() ? folderProblem(options) : script.error;
    if (problem) {
        err << kProgram << *problem << "\n";
        return kExitBadArguments;
    }
    InterruptGuard interrupts;
    engine::setLogLevel(options.verbose ? engine::LogLevel::DEBUG : engine::LogLevel::WARNING);
    if (options.headless) {
        Host host(app, options, HostClock::Mode::SIMULATED, out);
        HeadlessRunner runner(host, options.frameWidth(), options.frameHeight());
        return startAndRun(host, runner, options, script, err);
    }
    // The real clock, shifted to --clock when given: a player's idle time is real time.
    Host host(app, options, HostClock::Mode::REAL, out);
    WindowRunner runner(host);
    std::string error;
    if (!runner.open(options.frameWidth(), options.frameHeight(), error)) {
        err << kProgram << error << " (try --headless)\n";
        return kExitFailure;
    }
    return startAndRun(host, runner, options, script, err);
}

}  // namespace host
