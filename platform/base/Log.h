#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// printf-style log. The format is always a literal of ours; outside text goes in as "%s".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where log lines go (stderr by default). Tests install a sink to read them.
// Outside text for a log line: control characters become '?', so a name cannot forge lines.
std::string printable(std::string_view text);

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
