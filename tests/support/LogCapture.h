/*
 * Installs a log sink that appends each line to a vector, which tests can then join or search. The
 * sink captures the object's address, so copying is deleted and the destructor removes the sink
 * before the vector goes away.
 */
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace testsupport {

// Collects every engine::log line while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line, each ending in a newline.
    std::string all() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
    // Counts lines, not occurrences: a line holding `part` twice adds one.
    std::size_t countContaining(const std::string& part) const {
        std::size_t n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;
};

}  // namespace testsupport
