#pragma once
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Where the game's files are. Resources are read from one root folder: a name is tried against the
// root, then against each search path (a folder under the root) in the order added; the first
// existing file wins. Resource names come from data, so they resolve inside the root only: an
// absolute name or one with a ".." component is refused with a log line. The game writes into a
// per-user writable folder, by full path. A resolved name is remembered until the root or the search
// paths change.
class FileUtils {
public:
    static FileUtils& getInstance();
    // Back to the defaults: default root, no search paths, default writable folder. For tests.
    static void resetInstance();

    // Default: $MQ_ASSETS, else the nearest "assets" folder in or above the executable's folder,
    // else "assets" under the working folder. Kept absolute, ending with '/'.
    void setResourceRoot(const std::string& path);
    std::string getResourceRoot() const;

    // Folders under the root, tried in order after the root itself, kept without a trailing '/'.
    // Unsafe names (as for resources), empty ones and repeats are ignored.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // Not empty, no NUL, not absolute, no ".." component ('\\' counts as a separator too).
    static bool isSafeResourceName(std::string_view name);

    // The resolved full path; "" when not found or refused.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole resource as stored (CRLF kept); empty when not found or refused.
    std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Files the code names by full path (the writable folder): no resolution and no name check.
    static std::vector<std::uint8_t> getDataFromFullPath(const std::string& fullPath);
    static std::string getStringFromFullPath(const std::string& fullPath);
    // Writes a private temporary file next to the target, syncs it and renames it over the target:
    // readers see the old or the new content, never a part. The folder must exist; the file is
    // readable by its owner only.
    static bool writeDataToFile(std::span<const std::uint8_t> data, const std::string& fullPath);
    static bool writeStringToFile(std::string_view text, const std::string& fullPath);
    // False for folders and missing files.
    static bool removeFile(const std::string& fullPath);
    // With its parents; true when the folder exists afterwards.
    static bool createDirectory(const std::string& fullPath);

    // Default: $XDG_DATA_HOME/marrowquill/, else ~/.local/share/marrowquill/. Created when missing
    // (a failure is logged); ends with '/'.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    FileUtils();
    bool acceptSearchPath(std::string path);  // caller holds mutex_
    std::string resolve(const std::string& name) const;  // caller holds mutex_

    // The screenshot writer reads the writable path from its own thread.
    mutable std::mutex mutex_;
    std::string root_;
    std::vector<std::string> searchPaths_;
    // Names found before, until the root or the search paths change: resources do not move during a run,
    // and the screens reload the same pictures every second. Misses are not kept.
    mutable std::unordered_map<std::string, std::string> found_;
    std::string writablePath_;
};

}  // namespace engine
