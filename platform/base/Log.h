#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How much a log line matters. Warnings and errors are something to look at (a missing file, a refused value,
// a device that cannot be used); debug lines tell what the program is doing (rows loaded, buttons pressed).
enum class LogLevel { DEBUG, WARNING, ERROR };

// printf-style log. The format is always a literal of ours; outside text goes in as "%s".
// `log` is a warning; `logDebug` and `logError` the other levels.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The lowest level written to stderr (warnings by default; the desktop program's --verbose shows debug lines).
void setLogLevel(LogLevel lowest);
LogLevel getLogLevel();
bool isLogged(LogLevel level);

// Outside text for a log line: control characters become '?', so a name cannot forge lines.
std::string printable(std::string_view text);

// Where log lines go instead of stderr: every line of every level, whatever the level shown. Tests install a
// sink to read them.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
