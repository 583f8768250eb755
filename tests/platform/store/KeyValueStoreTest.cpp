/*
 * Checks the store's everyday contract: typed values, defaults, conversions, key listing, commits,
 * flushes and the shared instance. Most tests write through one store, let it go out of scope and
 * open the same path again, which separates what was visible in memory from what reached the disk.
 * Two helpers map a StoredValue to the matching setter or getter, so tables of mixed types can
 * drive a single loop. The commit and flush tests go beneath the interface: they count
 * transactions in SQLite's write-ahead log, copy the main file alone, or hold a competing lock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {
// The type held by `value` picks the setter, and thereby the type the store records. The `if
// constexpr` chain is required because the lambda is compiled once per alternative, and a string,
// for instance, would not compile in the call to setBoolForKey.
void setValue(KeyValueStore& store, const std::string& key, const StoredValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) store.setBoolForKey(key, v);
            else if constexpr (std::is_same_v<T, int>) store.setIntegerForKey(key, v);
            else if constexpr (std::is_same_v<T, float>) store.setFloatForKey(key, v);
            else if constexpr (std::is_same_v<T, double>) store.setDoubleForKey(key, v);
            else store.setStringForKey(key, v);
        },
        value);
}

// Reads `key` as the type `expected` holds.
StoredValue readAs(const KeyValueStore& store, const std::string& key, const StoredValue& expected) {
    // Only the type of `expected` matters here; its value is ignored. The lambda names StoredValue
    // as its result because the getters return different types, while std::visit needs the same
    // one from every alternative.
    return std::visit(
        [&](const auto& v) -> StoredValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return store.getBoolForKey(key);
            else if constexpr (std::is_same_v<T, int>) return store.getIntegerForKey(key);
            else if constexpr (std::is_same_v<T, float>) return store.getFloatForKey(key);
            else if constexpr (std::is_same_v<T, double>) return store.getDoubleForKey(key);
            else return store.getStringForKey(key);
        },
        expected);
}

// A value's position is part of its key ("value0", "value1" and so on), and a test below reads
// "value4" as the float 0.1f, so new values belong at the end. NaN cannot be listed, since it
// never compares equal to itself.
const std::vector<StoredValue>& roundTripValues() {
    static const std::vector<StoredValue> values = {
        true,
        false,
        std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max(),
        0.1f,
        -std::numeric_limits<float>::denorm_min(),
        0.1,
        -0.0,
        1e308,
        std::string("567.234.1"),
        std::string("line\r\nnext\0after nul", 20),
        std::string(100000, 'z'),
        std::string(),
    };
    return values;
}

void expectRoundTrips(const KeyValueStore& store) {
    const auto& values = roundTripValues();
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = "value" + std::to_string(i);
        StoredValue read = readAs(store, key, values[i]);
        EXPECT_EQ(read, values[i]) << key << " reads back as " << toString(read);
        // -0.0 == 0.0 is true, so the comparison above would miss a lost sign; signbit tells the
        // two apart.
        if (std::holds_alternative<double>(values[i])) {
            EXPECT_EQ(std::signbit(std::get<double>(read)), std::signbit(std::get<double>(values[i]))) << key;
        }
    }
}
}  // namespace

TEST(KeyValueStore, EveryTypeRoundTripsExactlyBeforeCommitAndAfterReopen) {
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    {
        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store->isPersistent());
        for (size_t i = 0; i < roundTripValues().size(); ++i) {
            setValue(*store, "value" + std::to_string(i), roundTripValues()[i]);
        }
        // Nothing is committed yet, so these reads must already see the pending values, including
        // the empty string and the text with a zero byte inside.
        expectRoundTrips(*store);
        EXPECT_TRUE(store->commit());
    }
    auto reopened = KeyValueStore::open(path);
    expectRoundTrips(*reopened);
    // The written type survives too: a float still reads as the float's own shortest text.
    EXPECT_EQ(reopened->getStringForKey("value4"), "0.1");
}

TEST(KeyValueStore, MissingKeysGiveTheDefaultWithoutCreatingTheKey) {
    TempDir dir;
    auto store = KeyValueStore::open(dir.file("s.sqlite"));
    EXPECT_FALSE(store->getBoolForKey("none"));
    EXPECT_EQ(store->getIntegerForKey("none"), 0);
    EXPECT_EQ(store->getFloatForKey("none"), 0.0f);
    EXPECT_EQ(store->getDoubleForKey("none"), 0.0);
    EXPECT_EQ(store->getStringForKey("none"), "");
    EXPECT_TRUE(store->getBoolForKey("none", true));
    EXPECT_EQ(store->getIntegerForKey("GemLeft", 30), 30);
    EXPECT_EQ(store->getFloatForKey("none", 1.0f), 1.0f);
    EXPECT_EQ(store->getDoubleForKey("none", -1.5), -1.5);
    EXPECT_EQ(store->getStringForKey("life", "0"), "0");
    // Both keys were read above, "GemLeft" with a default of 30. A getter that stored the default
    // it handed out would make them exist now.
    EXPECT_FALSE(store->hasKey("none"));
    EXPECT_FALSE(store->hasKey("GemLeft"));
}

TEST(KeyValueStore, AValueWrittenAsOneTypeReadsAsAnotherByTheDocumentedRules) {
    struct Case {
        StoredValue written;
        bool asBool;
        int asInt;
        float asFloat;
        double asDouble;
        std::string asString;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const int intMax = std::numeric_limits<int>::max();
    // Numbers become integers by dropping the fraction (-3.9 gives -3) and stop at the limits of
    // int (1e300 gives the maximum). Strings are read up to where the number ends: "  -7.5e1x" is
    // -7 as an integer, which stops at the point, but -75 as a double. For bool, the float 0.1f
    // counts as true while the string "0.5" counts as false.
    const Case cases[] = {
        {true, true, 1, 1.0f, 1.0, "true"},
        {false, false, 0, 0.0f, 0.0, "false"},
        {-42, true, -42, -42.0f, -42.0, "-42"},
        {0, false, 0, 0.0f, 0.0, "0"},
        {0.1f, true, 0, 0.1f, static_cast<double>(0.1f), "0.1"},
        {-2.7f, true, -2, -2.7f, static_cast<double>(-2.7f), "-2.7"},
        {-3.9, true, -3, -3.9f, -3.9, "-3.9"},
        {1e300, true, intMax, inf, 1e300, "1e+300"},
        {-1e300, true, std::numeric_limits<int>::min(), -inf, -1e300, "-1e+300"},
        {std::string("12abc"), true, 12, 12.0f, 12.0, "12abc"},
        {std::string("  -7.5e1x"), true, -7, -75.0f, -75.0, "  -7.5e1x"},
        {std::string("0.5"), false, 0, 0.5f, 0.5, "0.5"},
        {std::string("true"), true, 0, 0.0f, 0.0, "true"},
        {std::string("abc"), false, 0, 0.0f, 0.0, "abc"},
        {std::string("99999999999"), true, intMax, 1e11f, 99999999999.0, "99999999999"},
        {std::string(""), false, 0, 0.0f, 0.0, ""},
    };
    TempDir dir;
    auto store = KeyValueStore::open(dir.file("s.sqlite"));
    for (const Case& c : cases) {
        // All rows share the key "k", so each write must also replace the type left by the row
        // before.
        setValue(*store, "k", c.written);
        SCOPED_TRACE("written " + toString(c.written));
        // The defaults are chosen to be wrong: the opposite bool, and 12345, which no row expects.
        // A getter that fell back to its default instead of converting would fail.
        EXPECT_EQ(store->getBoolForKey("k", !c.asBool), c.asBool);
        EXPECT_EQ(store->getIntegerForKey("k", 12345), c.asInt);
        EXPECT_EQ(store->getFloatForKey("k", 12345), c.asFloat);
        EXPECT_EQ(store->getDoubleForKey("k", 12345), c.asDouble);
        EXPECT_EQ(store->getStringForKey("k", "default"), c.asString);
    }
    store->setDoubleForKey("k", std::nan(""));
    // The key exists, so the result is the converted value 0 and not the default 5. NaN stands
    // outside the table because EXPECT_EQ on the double would fail even for a correct read.
    EXPECT_EQ(store->getIntegerForKey("k", 5), 0);
    EXPECT_EQ(store->getStringForKey("k"), "nan");
}

TEST(KeyValueStore, WritesAndDeletesAreVisibleAtOnceAndPersistOnlyThroughCommit) {
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    {
        auto store = KeyValueStore::open(path);
        store->setIntegerForKey("GemLeft", 30);
        store->setIntegerForKey("GemLeft", 25);
        EXPECT_EQ(store->getIntegerForKey("GemLeft"), 25);
        // Writing a string over an integer changes the type as well; "7 gems" then reads as 7
        // through its leading digits.
        store->setStringForKey("GemLeft", "7 gems");
        EXPECT_EQ(store->getIntegerForKey("GemLeft"), 7);
        store->setBoolForKey("flag", true);
        store->setIntegerForKey("gone", 1);
        // Committing here puts "gone" on disk, so the delete that follows has to remove a stored
        // entry and not merely drop a pending one.
        ASSERT_TRUE(store->commit());
        store->deleteValueForKey("gone");
        store->deleteValueForKey("never there");
        EXPECT_FALSE(store->hasKey("gone"));
        EXPECT_EQ(store->getIntegerForKey("gone", -1), -1);
        // Set, delete and set again fall between two commits, so the last change must win: 2 is
        // expected after reopening.
        store->setIntegerForKey("deleted then set", 1);
        store->deleteValueForKey("deleted then set");
        store->setIntegerForKey("deleted then set", 2);
        ASSERT_TRUE(store->commit());
    }
    auto reopened = KeyValueStore::open(path);
    EXPECT_EQ(reopened->getStringForKey("GemLeft"), "7 gems");
    EXPECT_TRUE(reopened->getBoolForKey("flag"));
    EXPECT_FALSE(reopened->hasKey("gone"));
    EXPECT_FALSE(reopened->hasKey("never there"));
    EXPECT_EQ(reopened->getIntegerForKey("deleted then set"), 2);
}

TEST(KeyValueStore, KeysAreLiteralTextEvenWithQuotesAndSqlInThem) {
    // The explicit lengths 10 and 9 keep the zero bytes inside the keys. Both of those keys begin
    // with "nul", so a store that cut keys at the zero byte would merge them and the later value
    // would replace the earlier.
    const std::vector<std::string> keys = {
        "it's",
        "\"quoted\"",
        "a'; DROP TABLE entries; --",
        "x' OR '1'='1",
        "?1",
        ":name",
        "%s%n%d",
        "quest progress 3",
        "",
        "\n\t",
        std::string("nul\0inside", 10),
        std::string("nul\0other", 9),
        "\xea\xb0\x80 \xe3\x81\x82",
        "LIKE%_",
    };
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    {
        auto store = KeyValueStore::open(path);
        // Each value carries the index of its key, so two keys that were mixed up show as a wrong
        // number. The quotes and semicolon put the values to the same test as the keys.
        for (size_t i = 0; i < keys.size(); ++i) store->setStringForKey(keys[i], "value '" + std::to_string(i) + "';");
        ASSERT_TRUE(store->commit());
    }
    auto reopened = KeyValueStore::open(path);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reopened->getStringForKey(keys[i]), "value '" + std::to_string(i) + "';") << "key #" << i;
    }
    reopened->deleteValueForKey("a'; DROP TABLE entries; --");
    ASSERT_TRUE(reopened->commit());
    reopened.reset();
    auto again = KeyValueStore::open(path);
    EXPECT_FALSE(again->hasKey("a'; DROP TABLE entries; --"));
    // Had the deleted key been run as SQL, or matched more than itself, this neighbour would be
    // missing too.
    EXPECT_EQ(again->getStringForKey("it's"), "value '0';");
}

TEST(KeyValueStore, KeysListsEveryHeldKeySortedBytewiseWithWritesAndDeletesSeenAtOnce) {
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    {
        auto store = KeyValueStore::open(path);
        EXPECT_TRUE(store->keys().empty());
        store->setIntegerForKey("b", 1);
        store->setStringForKey("a", "x");
        store->setBoolForKey("B", true);
        store->setIntegerForKey("", 0);
        store->setIntegerForKey(std::string("a\0z", 3), 2);
        store->setIntegerForKey("\xea\xb0\x80", 3);
        store->setIntegerForKey("gone", 4);
        ASSERT_TRUE(store->commit());
        // This delete and the write after it are still pending when keys() is called, so the list
        // has to combine committed entries with later changes.
        store->deleteValueForKey("gone");
        store->setIntegerForKey("uncommitted", 5);
        // Bytes are compared as unsigned numbers: "B" (0x42) precedes "a" (0x61), "a" precedes the
        // longer key that starts with it, and the key beginning with 0xea comes last. Comparing
        // signed chars would move that key forward.
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"", "B", "a", std::string("a\0z", 3), "b", "uncommitted",
                                                           "\xea\xb0\x80"}));
    }
    // "uncommitted" is listed although no commit() followed it, so closing the store saves pending
    // changes.
    EXPECT_EQ(KeyValueStore::open(path)->keys(),
              (std::vector<std::string>{"", "B", "a", std::string("a\0z", 3), "b", "uncommitted", "\xea\xb0\x80"}));
}

TEST(KeyValueStore, KeysWithAPrefixListOnlyThatFamily) {
    TempDir dir;
    auto store = KeyValueStore::open(dir.file("s.sqlite"));
    // The near misses each break a different rule: "ID" is shorter than the prefix, "XID_3"
    // contains it further in, "id_4" differs in case and "ID_gone" is deleted. "ID_" itself does
    // match.
    for (const char* key : {"ID_10", "ID_2", "ID_", "ID", "XID_3", "id_4", "ID_gone"}) store->setIntegerForKey(key, 1);
    store->deleteValueForKey("ID_gone");
    EXPECT_EQ(store->keys("ID_"), (std::vector<std::string>{"ID_", "ID_10", "ID_2"}));
    std::vector<std::string> visited;
    store->forEachKey("ID_", [&](const std::string& key) { visited.push_back(key); });
    // Sorting first means that no particular visiting order is demanded of forEachKey; only the
    // set of keys has to agree with keys().
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, store->keys("ID_"));
    EXPECT_TRUE(store->keys("none").empty());
    EXPECT_EQ(store->keys(std::string("a\0", 2)), std::vector<std::string>{});
    store->setIntegerForKey(std::string("a\0z", 3), 1);
    // The prefix is two bytes long, the second of them zero, and the key matches it over that full
    // length.
    EXPECT_EQ(store->keys(std::string("a\0", 2)), std::vector<std::string>{std::string("a\0z", 3)});
}

namespace {
// Puts the first byte highest: 00 00 10 00 gives 4096. The cast to unsigned char matters where
// char is signed, since a byte of 0x80 or more would otherwise spread ones over the upper bits.
// The caller must make sure that four bytes exist from `at` on.
std::uint32_t bigEndian(const std::string& bytes, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Transactions committed into the write-ahead log since it was last restarted: frames whose
// header carries the log's salt and a database size (only a transaction's last frame does).
int committedTransactionsInLog(const std::string& walPath) {
    const std::string wal = testsupport::readBytes(walPath);
    // A log shorter than its 32-byte header holds no frames, and the header fields read below
    // would lie outside the string.
    if (wal.size() < 32) return 0;
    const std::uint32_t pageSize = bigEndian(wal, 8);
    int commits = 0;
    // Each frame is a 24-byte header followed by one page, so with 4096-byte pages the frames
    // start at 32, 4152, 8272 and so on. The condition leaves out a last frame that is not there
    // in full.
    for (size_t frame = 32; frame + 24 + pageSize <= wal.size(); frame += 24 + pageSize) {
        // SQLite reuses the log file from its start, so frames of an earlier round can remain
        // behind the current ones. Their two salt values differ from those in the file header, and
        // the first mismatch ends the live part.
        if (bigEndian(wal, frame + 8) != bigEndian(wal, 16) || bigEndian(wal, frame + 12) != bigEndian(wal, 20)) break;
        // A transaction that touches three pages leaves the sizes 0, 0 and n, and so counts once.
        if (bigEndian(wal, frame + 4) != 0) ++commits;
    }
    return commits;
}
}  // namespace

TEST(KeyValueStore, CommitWritesAFrameOfChangesAsOneTransactionAndNothingWhenIdle) {
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    auto store = KeyValueStore::open(path);
    // Opening a new store may itself commit something, so the test measures the increase and not
    // the total.
    const int before = committedTransactionsInLog(path + "-wal");
    for (int i = 0; i < 1000; ++i) store->setIntegerForKey("area_" + std::to_string(i), i);
    store->deleteValueForKey("area_999");
    ASSERT_TRUE(store->commit());
    // A thousand writes and one delete add exactly one transaction, so a frame is stored as a
    // whole or not at all.
    EXPECT_EQ(committedTransactionsInLog(path + "-wal"), before + 1);

    const std::string wal = testsupport::readBytes(path + "-wal");
    const std::string main = testsupport::readBytes(path);
    EXPECT_TRUE(store->commit());
    // Comparing the bytes of both files shows that a commit with no changes writes nothing, which
    // a count of transactions alone could not prove.
    EXPECT_EQ(testsupport::readBytes(path + "-wal"), wal);
    EXPECT_EQ(testsupport::readBytes(path), main);

    store.reset();
    auto reopened = KeyValueStore::open(path);
    EXPECT_EQ(reopened->getIntegerForKey("area_998", -1), 998);
    EXPECT_FALSE(reopened->hasKey("area_999"));
}

TEST(KeyValueStore, FlushLeavesEveryValueInTheMainFileAndIsCounted) {
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    auto store = KeyValueStore::open(path);
    store->setStringForKey("life", "567.234.1");
    ASSERT_TRUE(store->commit());
    // Committed but not flushed: the change is in the log, not yet in the main file.
    std::filesystem::copy_file(path, dir.file("copy-before.sqlite"));
    // Only the main file was copied, without its "-wal" companion, so this store sees just what
    // had been moved out of the log.
    EXPECT_FALSE(KeyValueStore::open(dir.file("copy-before.sqlite"))->hasKey("life"));

    store->setIntegerForKey("paused_at", 1700000000);
    EXPECT_TRUE(store->flush());
    // A second flush with nothing new to write still succeeds and is counted, hence the 2 below.
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->getFlushCount(), 2);
    std::filesystem::copy_file(path, dir.file("copy-after.sqlite"));
    auto copy = KeyValueStore::open(dir.file("copy-after.sqlite"));
    EXPECT_EQ(copy->getStringForKey("life"), "567.234.1");
    EXPECT_EQ(copy->getIntegerForKey("paused_at"), 1700000000);
}

TEST(KeyValueStore, AFailedCommitKeepsTheChangesForTheNextOneAndLogsNoValues) {
    TempDir dir;
    const std::string path = dir.file("s.sqlite");
    auto store = KeyValueStore::open(path);
    // Another connection holding the write lock makes our commits fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without needing a write first, and SQLite
    // allows one writer at a time.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    store->setStringForKey("uuid", "secret-identifier-42");
    EXPECT_FALSE(store->commit());
    EXPECT_FALSE(store->flush());
    // Two failures in a row give one line: the log reports the change from working to failing, not
    // every attempt.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot write"), std::string::npos) << log.lines[0];

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The value is not set again, so this commit can only succeed in storing it if the failed one
    // kept it pending; the reopened store below confirms that it did.
    EXPECT_TRUE(store->commit());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("works again"), std::string::npos) << log.lines[1];
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("secret-identifier"), std::string::npos) << line;

    store.reset();
    EXPECT_EQ(KeyValueStore::open(path)->getStringForKey("uuid"), "secret-identifier-42");
}

TEST(KeyValueStore, TheCurrentStoreOpensLazilyInTheWritableFolderAndCanBeReplaced) {
    TempDir dir;
    // Both singletons outlive a single test, so they are reset here. The writable path has to be
    // set before the first getInstance(), which opens the file there.
    FileUtils::resetInstance();
    FileUtils::getInstance().setWritablePath(dir.file("data"));
    KeyValueStore::closeInstance();

    KeyValueStore& store = KeyValueStore::getInstance();
    EXPECT_EQ(store.getPath(), dir.file("data/marrowquill.sqlite"));
    EXPECT_EQ(&KeyValueStore::getInstance(), &store);
    store.setIntegerForKey("GemLeft", 31);
    KeyValueStore::closeInstance();  // commits and closes

    // The reference `store` must not be used after closeInstance(), so the instance is fetched
    // anew, which opens the file again and finds the 31.
    EXPECT_EQ(KeyValueStore::getInstance().getIntegerForKey("GemLeft"), 31);

    KeyValueStore::setInstance(KeyValueStore::open(dir.file("other.sqlite")));
    EXPECT_EQ(KeyValueStore::getInstance().getPath(), dir.file("other.sqlite"));
    EXPECT_FALSE(KeyValueStore::getInstance().hasKey("GemLeft"));

    // The store is closed while its folder still exists, because `dir` is destroyed only at the
    // end of the test, and later tests start without this instance or path.
    KeyValueStore::closeInstance();
    FileUtils::resetInstance();
}
