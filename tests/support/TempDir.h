#pragma once
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/FileBytes.h"

namespace testsupport {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-test-XXXXXX").string();
        // Thrown rather than left empty: an empty path would put the test's files in "/" (a test fails on it; the
        // benchmarks use this too, without GoogleTest).
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::filesystem::path fsPath() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const { writeBytes(file(name), bytes); }
    std::string read(const std::string& name) const { return readBytes(file(name)); }

private:
    std::string path_;
};

}  // namespace testsupport
