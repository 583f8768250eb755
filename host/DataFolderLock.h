#pragma once
#include <string>

namespace host {

// An exclusive lock on a data folder for as long as the object lives: flock on "<folder>marrowquill.lock",
// which another program on the same folder cannot take. The lock goes with the process, so a killed run
// leaves nothing to clean up.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "marrowquill.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // `folder` ends with '/'. False, with `error` set, when another program holds the folder ("is in use") or
    // the lock file can be neither made nor opened ("cannot save"); never waits.
    bool acquire(const std::string& folder, std::string& error);
    void release();

private:
    int fd_ = -1;
};

}  // namespace host
