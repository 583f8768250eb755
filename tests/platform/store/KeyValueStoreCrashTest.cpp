#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/store/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {
// A frame's changes span several pages: "counter", and "mirror" (its value padded to ~10 KB).
std::string mirrorOf(std::int64_t counter) { return std::to_string(counter) + ":" + std::string(10000, 'm'); }

// The child: frame after frame, change both keys, commit, then report the committed value.
// Filler keeps the log growing so that automatic checkpoints and flushes get killed too.
[[noreturn]] void runFrames(const std::string& path, int reportFd) {
    auto store = KeyValueStore::open(path);
    std::int64_t counter = store->getIntegerForKey("counter");
    const std::string filler(300, 'x');
    for (int frame = 0;; ++frame) {
        store->setIntegerForKey("counter", static_cast<int>(++counter));
        store->setStringForKey("mirror", mirrorOf(counter));
        store->setStringForKey("filler" + std::to_string(frame % 40), filler);
        if (!store->commit()) _exit(2);
        if (frame % 64 == 63 && !store->flush()) _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
}

// Reads one report; false at end of stream. A generous safety limit only guards against a hung child.
bool readReport(int fd, std::int64_t& value) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 20000) != 1) return false;
    return read(fd, &value, sizeof value) == sizeof value;
}
}  // namespace

TEST(KeyValueStoreCrash, KillingTheWriterAtAnyMomentKeepsTheLastCommitAndNeverCorrupts) {
    testsupport::TempDir dir;
    const std::string path = dir.file("marrowquill.sqlite");
    std::mt19937 rng(20240611);
    std::int64_t value = 0;
    int waitedRounds = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runFrames(path, fds[1]);
        }
        close(fds[1]);

        // Most rounds let the child commit at least once, then kill it a few to ~100 ms later;
        // the others kill it while it may still be opening (and recovering) the file.
        std::int64_t lastReported = value;
        const bool killWhileOpening = rng() % 4 == 0;
        if (!killWhileOpening) {
            ASSERT_TRUE(readReport(fds[0], lastReported));
            ++waitedRounds;
        }
        const auto pause = killWhileOpening ? std::chrono::microseconds(rng() % 3000)
                                            : std::chrono::microseconds(2000 + rng() % 98000);
        std::this_thread::sleep_for(pause);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exited with " << status;
        for (std::int64_t report; readReport(fds[0], report);) lastReported = report;
        close(fds[0]);

        testsupport::LogCapture log;
        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store->isPersistent());
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        const std::int64_t now = store->getIntegerForKey("counter");
        // Committed but killed before reporting: one more than reported.
        EXPECT_TRUE(now == lastReported || now == lastReported + 1)
            << "reported " << lastReported << ", stored " << now;
        EXPECT_GE(now, value);
        EXPECT_TRUE(store->getStringForKey("mirror") == (now == 0 ? "" : mirrorOf(now))) << "a frame half written";
        value = now;
    }
    EXPECT_GE(value, waitedRounds);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
    }
}
