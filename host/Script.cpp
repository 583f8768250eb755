/*
 * Reads a whole script into a list of commands before any of them runs, so a mistake on the last
 * line is reported without the first having had an effect. loadScript fetches the text,
 * parseScript cuts it into lines and numbers them, and parseLine checks one line and fills one
 * ScriptCommand. The first error ends the parse and comes back with the script's name and line
 * number, and with no commands.
 */
#include "host/Script.h"

#include <filesystem>
#include <optional>

#include "host/Echo.h"
#include "host/Numbers.h"
#include "platform/store/FileUtils.h"

namespace host {
namespace {

using Kind = ScriptCommand::Kind;

// The resize message in parseLine spells this number out, so the two must change together.
constexpr int kMaxScreenSide = 16384;

// '\r' counts as blank, so a script with CRLF line ends parses like one with plain newlines.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into `s` and hold no text of their own, so they are valid only as long as
// the text behind it. Runs of blanks count as one gap, and no word is ever empty.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// A click path: names joined by '/', none of them empty.
bool isPath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // A slash right at `start` means an empty name, as in "/a" or "a//b"; no slash with
        // `start` at the end means a trailing one, as in "a/", where `start` is 2 and so is the
        // size.
        if (slash == start || (slash == std::string_view::npos && start == path.size())) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Parses one command line; the error text on failure.
std::optional<std::string> parseLine(std::string_view line, ScriptCommand& command) {
    // Needs a trimmed line with at least one word, which parseScript ensures: w[0] must exist, and
    // `rest` is cut on the assumption that the verb starts the line.
    const std::vector<std::string_view> w = words(line);
    const std::string_view verb = w[0];
    // The rest of the line, as written: paths and file names may hold blanks.
    const std::string_view rest = trimmed(line.substr(verb.size()));
    // Answers nullopt when the count is right, so a filled result is the error to return. The
    // branches call it before they touch w[1] and beyond, which keeps those indexes in range.
    auto arguments = [&](size_t count, const char* form) -> std::optional<std::string> {
        if (w.size() == count + 1) return std::nullopt;
        return std::string("expected \"") + form + "\"";
    };
    // Leaves `out` as it was when the word is not a number.
    auto number = [&](size_t i, float& out) {
        std::optional<double> v = parseNumber(w[i]);
        if (v) out = static_cast<float>(*v);
        return v.has_value();
    };

    if (verb == "wait") {
        command.kind = Kind::WAIT;
        if (auto e = arguments(1, "wait SECONDS")) return e;
        std::optional<double> s = parseSeconds(w[1]);
        if (!s) return "wait: \"" + echo(w[1]) + "\" is not a number of seconds from 0 to 1e9";
        command.seconds = *s;
    } else if (verb == "tap") {
        command.kind = Kind::TAP;
        if (auto e = arguments(2, "tap X Y")) return e;
        if (!number(1, command.from.x) || !number(2, command.from.y)) return "tap: X and Y must be numbers";
    } else if (verb == "drag") {
        command.kind = Kind::DRAG;
        if (auto e = arguments(5, "drag X1 Y1 X2 Y2 SECONDS")) return e;
        if (!number(1, command.from.x) || !number(2, command.from.y) || !number(3, command.to.x) ||
            !number(4, command.to.y)) {
            return "drag: X1 Y1 X2 Y2 must be numbers";
        }
        std::optional<double> s = parseSeconds(w[5]);
        if (!s) return "drag: \"" + echo(w[5]) + "\" is not a number of seconds from 0 to 1e9";
        command.seconds = *s;
    } else if (verb == "click") {
        command.kind = Kind::CLICK;
        // No word count is checked, because a node name may hold blanks: "click world/main menu"
        // is one path.
        if (!isPath(rest)) return "expected \"click PATH\" with names joined by '/', none empty";
        command.text = rest;
    } else if (verb == "key") {
        command.kind = Kind::KEY_BACK;
        if (w.size() != 2 || w[1] != "back") return "expected \"key back\" (the only key a script presses)";
    } else if (verb == "background" || verb == "foreground" || verb == "dump") {
        command.kind = verb == "background" ? Kind::BACKGROUND : verb == "foreground" ? Kind::FOREGROUND : Kind::DUMP;
        // The temporary string lives until the call ends, and `arguments` copies it into its
        // message, so the pointer is not used after that.
        if (auto e = arguments(0, std::string(verb).c_str())) return e;
    } else if (verb == "server-init" || verb == "cloud-save" || verb == "server-idle") {
        command.kind = verb == "server-init" ? Kind::SERVER_INIT : verb == "cloud-save" ? Kind::CLOUD_SAVE : Kind::SERVER_IDLE;
        if (auto e = arguments(0, std::string(verb).c_str())) return e;
    } else if (verb == "video") {
        // The kind depends on the second word, so that word is checked before the kind is chosen.
        if (w.size() != 2 || (w[1] != "finish" && w[1] != "cancel")) return "expected \"video finish\" or \"video cancel\"";
        command.kind = w[1] == "finish" ? Kind::VIDEO_FINISH : Kind::VIDEO_CANCEL;
    } else if (verb == "resize") {
        command.kind = Kind::RESIZE;
        if (auto e = arguments(2, "resize W H")) return e;
        std::optional<int> width = parsePositiveInt(w[1], kMaxScreenSide);
        std::optional<int> height = parsePositiveInt(w[2], kMaxScreenSide);
        if (!width || !height) return "resize: W and H must be whole numbers from 1 to 16384";
        command.width = *width;
        command.height = *height;
    } else if (verb == "clock") {
        command.kind = Kind::CLOCK;
        if (auto e = arguments(1, "clock +SECONDS")) return e;
        const std::string_view jump = w[1];
        std::optional<double> s = parseNumber(jump);
        // The sign is required, so a jump never reads as setting the clock to an epoch.
        if (!s || (jump.front() != '+' && jump.front() != '-')) {
            return "clock: \"" + echo(jump) + "\" is not a signed number of seconds (+3600, -60)";
        }
        // Keeps its sign: "+3600" stores 3600 and "-60" stores -60, while a plain "3600" was
        // refused above.
        command.seconds = *s;
    } else if (verb == "screenshot") {
        command.kind = Kind::SCREENSHOT;
        if (rest.empty()) return "expected \"screenshot FILE\"";
        // The file name is the rest of the line with its inner blanks; `text` is filled from the
        // view, which points into the script's text.
        command.text = rest;
    } else {
        return "unknown command \"" + echo(verb) + "\"";
    }
    return std::nullopt;
}

}  // namespace

ParsedScript parseScript(std::string_view text, const std::string& name) {
    ParsedScript parsed;
    int lineNumber = 0;
    size_t start = 0;
    // `<=` with `start = end + 1` ends the loop after the last line whether or not a newline
    // closes it: for "a\nb", of size 3, `start` goes 0, 2, 4. An empty text makes one pass over an
    // empty line and gives no commands.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // Skipped lines are already counted, so the numbers in messages match the file. '#' opens
        // a comment only as the first non-blank character; later in a line it belongs to the
        // command.
        if (line.empty() || line.front() == '#') continue;
        if (line.find('\0') != std::string_view::npos) {
            return {{}, name + ":" + std::to_string(lineNumber) + ": a NUL byte in the line"};
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (std::optional<std::string> error = parseLine(line, command)) {
            return {{}, name + ":" + std::to_string(lineNumber) + ": " + *error};
        }
        parsed.commands.push_back(std::move(command));
    }
    return parsed;
}

ParsedScript loadScript(const std::string& path) {
    std::error_code ec;
    const bool isFile = std::filesystem::is_regular_file(path, ec);
    // The size is needed to tell an empty file, which is a valid script with no commands, from a
    // read that failed. If the size can't be had, `ec` is set and the script is refused.
    const std::uintmax_t size = isFile ? std::filesystem::file_size(path, ec) : 0;
    const std::string text = isFile ? engine::FileUtils::getStringFromFullPath(path) : std::string();
    // An empty read of a file that has bytes means it could not be read.
    if (!isFile || ec || (text.empty() && size > 0)) return {{}, "cannot read the script " + echo(path)};
    // The path serves as the script's name, so errors read "path:line: message".
    return parseScript(text, path);
}

}  // namespace host
