/*
 * Opens stores over damaged, foreign, empty, unreachable and read-only files and checks what
 * becomes of both the file and the store. A bad file is renamed aside and a fresh store takes its
 * place, while a path that cannot be used gives a store that lives in memory only. The fixture
 * pins the clock, so the name given to a file set aside is known in advance. The tests prepare the
 * disk first, open the store under a log capture, then compare files and log lines with what they
 * prepared.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/runtime/Clock.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::readBytes;
using testsupport::TempDir;
using testsupport::writeBytes;

namespace {
constexpr std::int64_t kNow = 1700000000;

// The sequence of mt19937 is fixed by the C++ standard, so one seed yields the same bytes on every
// run and a failing case can be repeated. Callers pass different seeds to keep their contents
// distinct.
std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Goes through a raw SQLite connection instead of KeyValueStore, which lets a test put content
// into the file that the store itself would not write. A failed ASSERT leaves only this helper,
// not the calling test.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of 2000 entries whose middle pages were overwritten: the header still looks right.
void damagedStore(const std::string& path) {
    {
        // There is no commit() here: the entries reach the file when the store is destroyed at the
        // end of this block, which must happen before the bytes are read.
        auto store = KeyValueStore::open(path);
        for (int i = 0; i < 2000; ++i) store->setStringForKey("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = readBytes(path);
    // The overwrite runs from byte 16384 up to 49152 (4 pages skipped, 8 replaced), so the file
    // has to be longer than that for the damage to lie in its middle.
    ASSERT_GT(bytes.size(), 12u * 4096);
    // As many bytes go in as come out, so the file keeps its length and only page contents change.
    bytes.replace(4 * 4096, 8 * 4096, randomBytes(8 * 4096, 3));
    writeBytes(path, bytes);
}

// The clock is shared by the whole process, so TearDown hands it back to the system for later
// tests. The members depend on their order: `path` is built from `dir`, and `aside` from `path`.
class FixedClock : public ::testing::Test {
protected:
    void SetUp() override { Clock::set(static_cast<double>(kNow)); }
    void TearDown() override { Clock::useSystemClock(); }
    TempDir dir;
    const std::string path = dir.file("marrowquill.sqlite");
    const std::string aside = path + ".broken-" + std::to_string(kNow);
};
}  // namespace

using KeyValueStoreRecovery = FixedClock;

TEST_F(KeyValueStoreRecovery, AFileThatIsNotAStoreIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // The explicit length 16 keeps the zero byte that ends SQLite's header text; without it the
    // string would stop after 15 characters and the header would not match.
    const Case cases[] = {
        {"garbage bytes", [](const std::string& p) { writeBytes(p, randomBytes(4096, 1)); }},
        {"a single stray byte", [](const std::string& p) { writeBytes(p, "x"); }},
        {"database header then garbage",
         [](const std::string& p) { writeBytes(p, std::string("SQLite format 3\0", 16) + randomBytes(8192, 2)); }},
        {"another program's database", [](const std::string& p) { runSql(p, "CREATE TABLE scores(name, points);"); }},
        {"a store of a later version",
         [](const std::string& p) {
             // Closing the store first leaves a complete file, in which the raw connection then
             // changes nothing but the version number.
             KeyValueStore::open(p).reset();
             runSql(p, "PRAGMA user_version = 2;");
         }},
        {"a store with damaged pages", damagedStore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the clock fixed, every case expects the same aside name, so a file left by the
        // previous case would occupy it.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        c.make(path);
        const std::string original = readBytes(path);
        {
            LogCapture log;
            auto store = KeyValueStore::open(path);
            ASSERT_TRUE(store->isPersistent());
            // "key1" is among the entries damagedStore writes, so this also shows that nothing was
            // carried over from the damaged file.
            EXPECT_FALSE(store->hasKey("key1"));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("kept as " + aside), std::string::npos) << log.lines[0];
            store->setIntegerForKey("GemLeft", 12);
        }
        EXPECT_TRUE(readBytes(aside) == original) << "the kept file was changed";
        LogCapture log;
        // The value was set without commit() and the store then closed, so finding 12 proves that
        // the fresh file is a working store; the empty log proves it is not set aside in turn.
        EXPECT_EQ(KeyValueStore::open(path)->getIntegerForKey("GemLeft"), 12);
        EXPECT_TRUE(log.lines.empty());
    }
}

// SQLite finds a log by adding "-wal" to the database name, so both files must receive the same
// new name to stay a pair. As the plain aside name is taken, they become "-2" and "-2-wal".
TEST_F(KeyValueStoreRecovery, TheLogFileGoesAsideWithItAndTakenNamesAreNotOverwritten) {
    writeBytes(path, randomBytes(4096, 4));
    writeBytes(path + "-wal", randomBytes(5000, 5));
    writeBytes(aside, "an earlier broken store");
    const std::string wal = readBytes(path + "-wal");
    {
        LogCapture log;
        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store->isPersistent());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    EXPECT_EQ(readBytes(aside), "an earlier broken store");
    EXPECT_TRUE(readBytes(aside + "-2-wal") == wal);
    EXPECT_TRUE(std::filesystem::exists(aside + "-2"));
}

// SQLite treats a file of zero bytes as an empty database, unlike the single stray byte above,
// which gets the file set aside.
TEST_F(KeyValueStoreRecovery, AnEmptyFileIsAFreshStore) {
    writeBytes(path, "");
    LogCapture log;
    auto store = KeyValueStore::open(path);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(aside));
}

TEST_F(KeyValueStoreRecovery, WithNoUsableFileTheStoreKeepsValuesInMemory) {
    std::filesystem::create_directories(path);  // a folder where the file should be
    for (const std::string& where : {path, dir.file("missing/folder/marrowquill.sqlite")}) {
        SCOPED_TRACE(where);
        LogCapture log;
        auto store = KeyValueStore::open(where);
        EXPECT_FALSE(store->isPersistent());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("in memory only"), std::string::npos) << log.lines[0];
        store->setIntegerForKey("GemLeft", 3);
        EXPECT_EQ(store->getIntegerForKey("GemLeft"), 3);
        // Reads and writes work as usual without a file, so these return values are how a caller
        // learns that nothing is being kept.
        EXPECT_FALSE(store->commit());
        EXPECT_FALSE(store->flush());
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// A good store that cannot be written (the file or its folder read-only) is left exactly as it is: no copy
// aside, no fresh file, and the store says it cannot keep anything.
TEST_F(KeyValueStoreRecovery, AStoreThatReadsButCannotBeWrittenIsNeverMovedAside) {
    namespace fs = std::filesystem;
    {
        auto store = KeyValueStore::open(path);
        store->setStringForKey("life", "12.345");
        ASSERT_TRUE(store->flush());
    }
    const std::string before = readBytes(path);
    // A read-only folder blocks writing even when the file itself is writable, because SQLite has
    // to create its journal or log next to the database.
    const struct {
        const char* what;
        fs::perms file, folder;
    } cases[] = {
        {"read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::all},
        {"read-only folder", fs::perms::all, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(path, c.file);
        fs::permissions(dir.path(), c.folder);
        // 0: in memory only with one line that says so; other codes name what went wrong.
        const int code = testsupport::exitCodeAsUnprivilegedChild([&] {
            // The checks answer with a number, which is compared after the call: 1 for a store
            // that claims to be persistent, 2 for a wrong log, 3 for a commit that claims success.
            LogCapture log;
            auto store = KeyValueStore::open(path);
            if (store->isPersistent()) return 1;
            if (log.lines.size() != 1 || log.lines[0].find("cannot be written") == std::string::npos) return 2;
            store->setStringForKey("life", "0");
            return store->commit() ? 3 : 0;
        });
        // Permissions come back before the checks, so the next case starts from a writable state
        // and the folder can be deleted at the end.
        fs::permissions(dir.path(), fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(readBytes(path) == before);
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << entry.path();
    }
    // The "0" set in each case lived in memory only, so the value flushed at the start is still
    // the stored one.
    EXPECT_EQ(KeyValueStore::open(path)->getStringForKey("life"), "12.345");
}
