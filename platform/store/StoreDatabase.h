#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value store's SQLite file: schema, loading, batched writes and checkpoints.
// One table "entries" (key, type, value); keys and values are always bound as parameters.
class StoreDatabase {
public:
    enum class Status {
        Ok,
        Unusable,   // not a store, corrupt, wrong schema or not openable: safe to keep aside
        Transient,  // busy, locked, out of disk or memory, I/O error: the file may be fine
        Unwritable,  // a read-only file or folder: the file may well be a good store, never to be kept aside
    };
    struct Opened {
        std::unique_ptr<StoreDatabase> database;  // set when status is Ok
        Status status = Status::Unusable;
        std::string reason;  // SQLite's message; never holds keys or values
    };
    // A change to write: the key and its new value, or null to delete it.
    struct Change {
        const std::string* key;
        const StoredValue* value;
    };

    // Opens or creates the store file and reads every entry into `values`.
    static Opened open(const std::string& path, StoredValues& values);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // All changes in one transaction; on failure nothing is written and `lastError` says why.
    bool write(const std::vector<Change>& changes);
    // Syncs the write-ahead log and copies it into the main file, which is synced too.
    bool checkpoint();
    const std::string& lastError() const { return lastError_; }

private:
    struct CloseConnection {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, CloseConnection>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit StoreDatabase(Connection connection) : db_(std::move(connection)) {}
    int prepareWriters();
    bool writeOne(const Change& change);
    bool fail();

    Connection db_;  // declared first: the statements are finalized before it closes
    Statement upsert_;
    Statement erase_;
    std::string lastError_;
};

}  // namespace engine
