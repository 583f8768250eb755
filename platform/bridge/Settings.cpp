/*
 * Gathers settings as text in one map and converts them only when they are read. load empties the
 * map, then fills it from the file and after that from the environment, so a key given in both
 * ends up with the environment's value. Keys are lowered both when stored and in find, which has
 * and the getters go through, so case never matters. Text that getBool or getInt cannot parse
 * gives the caller's fallback.
 */
#include "platform/bridge/Settings.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "platform/base/Log.h"

extern char** environ;

namespace engine {
namespace {

std::string lowered(std::string text) {
    // Taking each character as unsigned char keeps bytes above 127 from reaching std::tolower as
    // negative numbers, which would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

void Settings::load(const std::filesystem::path& writableDir) {
    clear();
    readFile(writableDir / kFileName);
    readEnvironment();
}

void Settings::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // no file: nothing configured there
    std::string line;
    int number = 0;
    int read = 0;
    while (std::getline(in, line)) {
        ++number;
        // Left in place, a UTF-8 byte order mark would become part of the first key, and no
        // ordinary lookup would match it.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        std::string text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        size_t equals = text.find('=');
        // The first '=' splits the line: "Path = a=b" gives the key "path" and the value "a=b".
        std::string key = equals == std::string::npos ? std::string() : lowered(trimmed(text.substr(0, equals)));
        if (key.empty()) {
            log("settings: %s line %d is not \"key = value\"; ignored", kFileName, number);
            continue;
        }
        values_[key] = trimmed(text.substr(equals + 1));
        ++read;
    }
    logDebug("settings: %d value(s) from %s", read, kFileName);
}

void Settings::readEnvironment() {
    const std::string prefix = kEnvironmentPrefix;
    int read = 0;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string text = *entry;
        size_t equals = text.find('=');
        // The prefix is 12 characters long, so "MARROWQUILL_=x", with its '=' at index 12, is
        // skipped: its key would be empty.
        if (equals == std::string::npos || equals <= prefix.size() || !text.starts_with(prefix)) continue;
        values_[lowered(text.substr(prefix.size(), equals - prefix.size()))] = trimmed(text.substr(equals + 1));
        ++read;
    }
    if (read > 0) logDebug("settings: %d value(s) from the environment", read);
}

const std::string* Settings::find(const std::string& key) const {
    auto it = values_.find(lowered(key));
    return it == values_.end() ? nullptr : &it->second;
}

bool Settings::has(const std::string& key) const { return find(key) != nullptr; }

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const std::string* value = find(key);
    return value ? *value : fallback;
}

std::string Settings::getRequiredString(const std::string& key) const {
    const std::string* value = find(key);
    // A key that is present but empty counts as not set here, although has returns true for it.
    if (value && !value->empty()) return *value;
    if (missingLogged_.insert(lowered(key)).second) log("settings: \"%s\" is not set", lowered(key).c_str());
    return std::string();
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const std::string* value = find(key);
    if (!value) return fallback;
    const std::string v = lowered(*value);
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v.empty() || v == "0" || v == "false" || v == "no" || v == "off") return false;
    log("settings: \"%s\" is not a yes/no value; using the default", lowered(key).c_str());
    return fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const std::string* value = find(key);
    if (!value) return fallback;
    const char* begin = value->c_str();
    char* end = nullptr;
    long long n = std::strtoll(begin, &end, 10);
    // The whole value must be a number: "12px" stops at 'p' and an empty value has no digits, so
    // both give the fallback. "3000000000" parses and is then clamped to 2147483647.
    if (end == begin || *end != '\0') {
        log("settings: \"%s\" is not a whole number; using the default", lowered(key).c_str());
        return fallback;
    }
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

void Settings::set(const std::string& key, std::string value) { values_[lowered(key)] = std::move(value); }

void Settings::clear() {
    values_.clear();
    missingLogged_.clear();
}

}  // namespace engine
