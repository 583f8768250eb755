/*
 * Overrides one environment variable for the lifetime of an object, with the same helper setting
 * the new value and restoring the old.
 */
#pragma once
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>

namespace testsupport {

// Sets (or, with nullopt, unsets) an environment variable and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // Copied because setenv() may invalidate getenv()'s pointer. A variable that was not set
        // leaves old_ empty, so the destructor unsets it again.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        apply(value);
    }
    ~ScopedEnv() { apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void apply(const std::optional<std::string>& value) {
        if (value) setenv(name_.c_str(), value->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace testsupport
