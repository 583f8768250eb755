#pragma once
#include <optional>
#include <string>
#include <vector>

namespace host {

// What the command line asks for (docs/host.md lists every option).
struct Options {
    bool headless = false;
    bool portrait = false;
    bool dumpStore = false;
    bool help = false;
    bool verbose = false;                // every log line on stderr, debug lines too
    std::optional<double> seconds;       // run this much game time, then quit
    std::optional<std::string> script;   // run this script, then quit
    std::optional<std::string> dataDir;  // the writable folder (FileUtils' default otherwise)
    std::optional<std::string> assetsDir;  // the resource root (FileUtils' default otherwise)
    std::optional<double> clock;         // the game clock's start, seconds since the epoch

    // The window (or the headless frame) in pixels: 1334×750, or 750×1334 in portrait.
    int frameWidth() const { return portrait ? 750 : 1334; }
    int frameHeight() const { return portrait ? 1334 : 750; }
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the arguments are good
    bool ok() const { return error.empty(); }
};

// The arguments after the program's name. "--name value" and "--name=value" are the same; a repeated option
// keeps its last value.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The --help text.
std::string usageText();

}  // namespace host
