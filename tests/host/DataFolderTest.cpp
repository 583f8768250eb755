/*
 * Checks how a headless run treats its data folder: one holder at a time, and no launch when the
 * store could not be saved. The runs happen inside the test process with an app that records its
 * events, so an empty event list proves that the game was never launched. The second test changes
 * real file permissions and therefore runs the program in an unprivileged child, then puts the
 * permissions back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/DataFolderLock.h"
#include "tests/host/HostTestSupport.h"
#include "tests/support/Unprivileged.h"

using hosttest::RecordingApp;
namespace fs = std::filesystem;

using DataFolder = hosttest::HostTest;

TEST_F(DataFolder, OneProgramAtATimeHoldsTheFolderAndASecondExitsWithOneBeforeLaunching) {
    const std::string folder = dir.path() + "/";
    // Two lock objects in one process must exclude each other too, since the run below is refused
    // by the lock this very process holds.
    host::DataFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.acquire(folder, error)) << error;
    EXPECT_FALSE(second.acquire(folder, error));
    EXPECT_NE(error.find("the data folder " + folder + " is in use"), std::string::npos) << error;

    RecordingApp blocked;
    const auto refused = runHeadless(blocked, {"--seconds", "1"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("is in use by another marrowquill"), std::string::npos) << refused.err;
    EXPECT_TRUE(blocked.events.empty());
    EXPECT_FALSE(fs::exists(dir.file("marrowquill.sqlite"))) << "the second program does not touch the store";

    first.release();
    RecordingApp alone;
    EXPECT_EQ(runHeadless(alone, {"--seconds", "1"}).code, 0);
    // The run let the folder go when it quit.
    EXPECT_TRUE(second.acquire(folder, error)) << error;
}

TEST_F(DataFolder, AStoreThatCannotBeWrittenStopsTheRunWithOneAndStaysAsItWas) {
    RecordingApp first;
    ASSERT_EQ(runHeadless(first, {"--seconds", "1"}).code, 0);
    // Ends the first run's state before the store's bytes are read and its permissions changed.
    // The framework calls TearDown again at the end, so it has to bear being called twice and must
    // leave the folder in place.
    TearDown();
    const std::string store = dir.file("marrowquill.sqlite");
    const std::string before = testsupport::readBytes(store);
    ASSERT_FALSE(before.empty());
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // On a folder the execute bits allow reaching the files inside; without them the store could
    // not even be read, which is a different failure.
    constexpr fs::perms kEnterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const struct {
        const char* what;
        fs::perms file, folder;
        std::string says;
    } cases[] = {
        {"read-only file", kReadOnly, fs::perms::all, "cannot save: the store " + store},
        {"read-only folder", fs::perms::all, kReadOnly | kEnterable, "cannot save: the data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made by whoever ran before (root when the suite runs as root); a read-only folder cannot make it again.
        fs::remove(dir.file(host::DataFolderLock::kFileName));
        fs::permissions(store, c.file);
        fs::permissions(dir.path(), c.folder);
        // 0 when the run stopped with 1 before the game launched, saying it cannot save.
        const int code = testsupport::exitCodeAsUnprivilegedChild([&] {
            RecordingApp app;
            const auto result = runHeadless(app, {"--seconds", "1"});
            if (result.code != 1) return 1;
            if (result.err.find(c.says) == std::string::npos) return 2;
            return app.events.empty() ? 0 : 3;
        });
        // Write access must return before the next round, which removes the lock file, and before
        // the folder can be cleaned up.
        fs::permissions(dir.path(), fs::perms::owner_all);
        fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(testsupport::readBytes(store) == before);
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << entry.path();
    }
}
