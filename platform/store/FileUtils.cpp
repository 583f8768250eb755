/*
 * Maps resource names to files under a root folder and does the whole-file reading and writing. A
 * name passes the safety check, then the cache of earlier hits, then a search of the root and the
 * search paths; the resulting full path goes to a shared reader. Writes take full paths and
 * replace the target by renaming a finished temporary file. One mutex guards the root, search
 * paths, cache and writable path, and the private helpers that touch them expect it to be held
 * already.
 */
#include "platform/store/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Hands out the holder itself, so that resetInstance can replace the object inside.
std::unique_ptr<FileUtils>& instance() {
    static std::unique_ptr<FileUtils> files;
    return files;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads like an empty one; a std::string must not be built from a null
    // pointer.
    return value ? value : "";
}

// Absolute, normalised, ending with '/'.
std::string asFolder(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path.empty() ? "." : path, ec);
    // Purely textual: "/a/b/../c" becomes "/a/c/", without looking at symbolic links. If no
    // absolute path can be formed, the path is normalised as given.
    std::string folder = (ec ? fs::path(path) : absolute).lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string defaultResourceRoot() {
    if (std::string assets = environment("MQ_ASSETS"); !assets.empty()) return assets;
    std::error_code ec;
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/app/bin/game this tries /opt/app/bin/assets, /opt/app/assets, /opt/assets and
        // /assets.
        for (fs::path dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return (dir / "assets").string();
            // The parent of "/" is "/" itself, so without this the loop would not end.
            if (dir == dir.parent_path()) break;
        }
    }
    return "assets";
}

std::string homeFolder() {
    if (std::string home = environment("HOME"); !home.empty()) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        // pw_dir points into buffer; the returned string copies it before buffer goes away.
        return found->pw_dir;
    }
    return ".";
}

std::string defaultWritablePath() {
    // The base-directory convention ignores a relative XDG_DATA_HOME.
    std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.empty() || dataHome.front() != '/') dataHome = homeFolder() + "/.local/share";
    return dataHome + "/marrowquill";
}

// Returns false so that a caller can log and fail in one statement. A string_view need not end in
// NUL, hence the explicit length for what.
bool refuse(std::string_view what, std::string_view name) {
    log("files: refused %.*s \"%s\" (absolute or with \"..\")", static_cast<int>(what.size()), what.data(),
        printable(name).c_str());
    return false;
}

// A missing file gives an empty result silently, while one that exists but cannot be read is
// logged. Callers cannot tell either from a file of zero bytes.
template <class Buffer>
Buffer readWhole(const std::string& path) {
    Buffer out;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return out;
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (in && size > 0) {
        out.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), size);
    }
    // A short read sets the stream's fail state as well, so a partly read file is discarded rather
    // than returned.
    if (!in) {
        log("files: cannot read %s", path.c_str());
        out.clear();
    }
    return out;
}

bool writeBytes(const char* data, size_t size, const std::string& fullPath) {
    std::string temporary = fullPath + ".tmp-XXXXXX";
    // mkostemp replaces the X's in place, so temporary then holds the real name. The file sits
    // beside the target because rename cannot cross file systems.
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    // write may take fewer bytes than asked: if 4096 of 10000 go through, the next round continues
    // at 4096. An interrupted call is simply repeated.
    for (size_t done = 0; !error && done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n >= 0) {
            done += static_cast<size_t>(n);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // Synced before the rename, so that the target's name does not come to stand for data that has
    // not reached the disk.
    if (!error && fsync(fd) != 0) error = errno;
    // The descriptor is closed even after a failure, but the first error is the one kept for the
    // log.
    if (fd >= 0 && close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temporary.c_str(), fullPath.c_str()) != 0) error = errno;
    if (!error) return true;
    // With no descriptor there is no temporary file to remove.
    if (fd >= 0) unlink(temporary.c_str());
    log("files: cannot write %s (%s)", fullPath.c_str(), std::generic_category().message(error).c_str());
    return false;
}
}  // namespace

FileUtils::FileUtils() : root_(asFolder(defaultResourceRoot())), writablePath_(asFolder(defaultWritablePath())) {}

FileUtils& FileUtils::getInstance() {
    if (!instance()) instance().reset(new FileUtils());
    return *instance();
}

// Destroys the previous object, so references obtained from getInstance earlier must not be used
// afterwards.
void FileUtils::resetInstance() { instance().reset(new FileUtils()); }

void FileUtils::setResourceRoot(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    root_ = asFolder(path);
    // The cache holds full paths under the old root.
    found_.clear();
}

std::string FileUtils::getResourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return root_;
}

bool FileUtils::acceptSearchPath(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now, so "fonts/" and "fonts" count as repeats, and "/" ends up
    // empty.
    if (path.empty()) return false;
    if (!isSafeResourceName(path)) return refuse("search path", path);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), path) != searchPaths_.end()) return false;
    searchPaths_.push_back(std::move(path));
    found_.clear();
    return true;
}

void FileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    acceptSearchPath(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // One lock spans the whole replacement, so another thread sees the old list or the new one,
    // not a half-filled one.
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    // Not left to acceptSearchPath, which does not clear the cache when the list is empty or every
    // path is refused.
    found_.clear();
    for (const std::string& path : paths) acceptSearchPath(path);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

bool FileUtils::isSafeResourceName(std::string_view name) {
    // A NUL would end the name early in the C file calls, so the path opened would differ from the
    // one checked.
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compares whole components: "a/.." is refused at its second one, while "a..b" passes. The
    // loop runs up to and including name.size(), which ends it after a trailing separator too.
    for (size_t start = 0; start <= name.size();) {
        size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Accepts regular files only, so a folder of the same name does not hide a file in a later search
// path.
std::string FileUtils::resolve(const std::string& name) const {
    std::error_code ec;
    std::string candidate = root_ + name;
    if (fs::is_regular_file(candidate, ec)) return candidate;
    for (const std::string& folder : searchPaths_) {
        candidate = root_ + folder + '/' + name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (!isSafeResourceName(name)) {
        refuse("resource name", name);
        return "";
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    std::string path = resolve(name);
    // Only hits are stored, so a file that appears later is still found on the next request.
    if (!path.empty()) found_.emplace(name, path);
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    // The lock was released when fullPathForFilename returned its copy, so a slow read does not
    // block other threads.
    return path.empty() ? std::vector<std::uint8_t>() : getDataFromFullPath(path);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    return path.empty() ? std::string() : getStringFromFullPath(path);
}

std::vector<std::uint8_t> FileUtils::getDataFromFullPath(const std::string& fullPath) {
    return readWhole<std::vector<std::uint8_t>>(fullPath);
}

std::string FileUtils::getStringFromFullPath(const std::string& fullPath) { return readWhole<std::string>(fullPath); }

bool FileUtils::writeDataToFile(std::span<const std::uint8_t> data, const std::string& fullPath) {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& fullPath) {
    return writeBytes(text.data(), text.size(), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) {
    std::error_code ec;
    // fs::remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(fullPath, ec)) return false;
    return fs::remove(fullPath, ec);
}

bool FileUtils::createDirectory(const std::string& fullPath) {
    std::error_code ec;
    fs::create_directories(fullPath, ec);
    // Asked separately because create_directories reports false for a folder that was already
    // there.
    return fs::is_directory(fullPath, ec);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked on each call, so a folder removed during the run comes back. After a failure the
    // path is returned all the same, and the caller's write will fail.
    if (!createDirectory(writablePath_)) log("files: cannot create the writable folder %s", writablePath_.c_str());
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = asFolder(path);
}

}  // namespace engine
