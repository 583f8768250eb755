/*
 * Two scope-bound test helpers: one owns a unique temporary directory, the other takes over the
 * log sink and keeps the lines for searching.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace engine::testing {

// A fresh directory for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-bridge-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real directory name
        // afterwards.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so it has to be removed before the object goes.
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { setLogSink(nullptr); }

    std::string all() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        // Adds one per matching line, even when part occurs twice in it.
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;
};

}  // namespace engine::testing
