#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testsupport {

// Runs `body` in a forked child as an ordinary user and answers its exit code (-1 when it did not exit), so
// that read-only files and folders hold even when the suite runs as root (root is then "nobody" there). The
// child leaves with _exit: nothing of the parent's is torn down twice.
inline int exitCodeAsUnprivilegedChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
