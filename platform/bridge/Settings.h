#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace engine {

// Settings read at start: "config.ini" in the writable directory ("key = value" lines, '#' starts a comment
// line), then the environment, where MARROWQUILL_<KEY> overrides <key> of the file (even when set empty). Keys
// are case-insensitive; values are kept as written, less surrounding blanks. Nothing is set by default.
// Values are never logged; a log line may name a key. Main thread only.
class Settings {
public:
    static constexpr const char* kFileName = "config.ini";
    static constexpr const char* kEnvironmentPrefix = "MARROWQUILL_";

    // The game's settings, loaded once by the host.
    static Settings& shared();

    // Forgets what was set, then reads the file (when there is one) and the environment.
    void load(const std::filesystem::path& writableDir);

    bool has(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    // The value, or "" after logging (once per key) that it is not set: for features that need the setting.
    std::string getRequiredString(const std::string& key) const;
    // true/false, yes/no, on/off, 1/0 in any case; an empty value is false; anything else gives the fallback.
    bool getBool(const std::string& key, bool fallback = false) const;
    // Decimal, saturated at the int range; anything else gives the fallback.
    int getInt(const std::string& key, int fallback = 0) const;

    void set(const std::string& key, std::string value);
    void clear();

private:
    void readFile(const std::filesystem::path& path);
    void readEnvironment();
    const std::string* find(const std::string& key) const;

    std::map<std::string, std::string> values_;
    mutable std::set<std::string> missingLogged_;
};

}  // namespace engine
