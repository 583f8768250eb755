/*
 * Holds the folder by keeping a flocked descriptor open in fd_, where -1 means that nothing is
 * held.
 */
#include "host/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

DataFolderLock::~DataFolderLock() { release(); }

bool DataFolderLock::acquire(const std::string& folder, std::string& error) {
    // A second open of the file would conflict with this object's own earlier lock, so that one
    // goes first.
    release();
    const std::string path = folder + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a lock needs no write access
    if (fd < 0) {
        error = "cannot save: the data folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    int rc;
    // Only a signal's interruption is retried; a lock held elsewhere ends the loop at once.
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Saved because close may overwrite errno.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK ? "the data folder " + folder + " is in use by another marrowquill"
                                      : "cannot lock the data folder " + folder + " (" + std::strerror(reason) + ")";
        return false;
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

}  // namespace host
