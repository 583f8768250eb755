/*
 * Formats each message completely before taking the lock, then hands the line to the installed
 * sink or, if its level is shown, to stderr. One mutex guards both the sink and the output, while
 * the level is an atomic that can be read without it.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
// Function-local statics are built on first use, so logging works even from other static
// initialisers.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
LogSink& sink() {
    static LogSink s;
    return s;
}
std::atomic<LogLevel> lowestShown{LogLevel::WARNING};

void write(LogLevel level, const char* format, va_list args) {
    va_list copy;
    // Measuring consumes a `va_list`, so the first pass uses a copy and leaves `args` for the real
    // formatting.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        // Called with the mutex held: a sink must not log or replace the sink, as the mutex is not
        // recursive.
        sink()(line);
    } else if (isLogged(level)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}
}  // namespace

std::string printable(std::string_view text) {
    std::string out(text);
    // The unsigned cast keeps UTF-8 bytes above 0x7f from looking negative and being replaced.
    std::replace_if(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    return out;
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

void setLogLevel(LogLevel lowest) { lowestShown = lowest; }
LogLevel getLogLevel() { return lowestShown; }
bool isLogged(LogLevel level) { return level >= lowestShown.load(); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::WARNING, format, args);
    va_end(args);
}

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::DEBUG, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::ERROR, format, args);
    va_end(args);
}

}  // namespace engine
