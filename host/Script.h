#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace host {

// One line of a script (docs/host.md, "Scripts").
struct ScriptCommand {
    enum class Kind { WAIT, TAP, DRAG, CLICK, KEY_BACK, BACKGROUND, FOREGROUND, RESIZE, CLOCK, SCREENSHOT, DUMP,
                      SERVER_INIT, CLOUD_SAVE, SERVER_IDLE, VIDEO_FINISH, VIDEO_CANCEL };

    Kind kind = Kind::WAIT;
    int line = 0;           // where it is in the file, from 1
    double seconds = 0;     // wait, drag; the signed jump of clock
    engine::Vec2 from, to;  // tap (from), drag; design units
    int width = 0, height = 0;  // resize
    std::string text;       // click: the path of names; screenshot: the file
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "<name>:<line>: <what is wrong>"; empty when every line is good
    bool ok() const { return error.empty(); }
};

// Blank lines and lines whose first non-blank character is '#' are skipped; CR LF line ends are fine.
// `name` only labels the error.
ParsedScript parseScript(std::string_view text, const std::string& name);

// Reads and parses a script file; an unreadable file is an error too.
ParsedScript loadScript(const std::string& path);

}  // namespace host
