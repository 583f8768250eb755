/*
 * Reads the whole store from its SQLite file once, and after that only writes and checkpoints.
 * `open` goes in fixed stages: identify the file by its header numbers, check and load its
 * entries, test that it can be written, and only then switch the journal, create the table in a
 * new file and prepare the two statements. A failure at any stage empties `values` and becomes a
 * status that tells the caller what may be done with the file. `write` then passes each change to
 * `writeOne` inside one transaction.
 */
#include "platform/store/StoreDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

namespace engine {
namespace {
// Marks the file as ours: "MQST".
constexpr int kApplicationId = 0x4D515354;
// `open` compares this for equality and nothing here migrates, so raising it makes `open` refuse
// files written with the former number.
constexpr int kSchemaVersion = 1;
// Another process writing the same file is rare; waiting longer would stall a frame.
constexpr int kBusyTimeoutMs = 250;

// One transaction, so a kill midway leaves a file that still counts as fresh, never a table
// without its two identifying numbers.
const std::string kCreateSchema =
    "BEGIN;"
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 4), value) WITHOUT ROWID;"
    "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
    "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
    "COMMIT;";

// Extended codes carry the primary code in the low byte: 266 (SQLITE_IOERR_READ) masks to 10,
// SQLITE_IOERR, and counts as transient.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL:
        case SQLITE_INTERRUPT:
            return true;
        default:
            return false;
    }
}

// Write permission on the file (when it exists) and on its folder, where the log and the index live.
bool canWrite(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && access(path.c_str(), W_OK) != 0) return false;
    // A bare file name has an empty parent path, so the current folder is tested instead.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// Runs `sql` and hands its first row to `read`; a query without rows reads nothing.
template <class Read>
int queryFirstRow(sqlite3* db, const char* sql, Read read) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        read(statement);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

int queryInt(sqlite3* db, const char* sql, int& out) {
    out = 0;
    return queryFirstRow(db, sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // Text first, then its byte count, which refers to the UTF-8 form the first call produced.
    // Passing the count keeps characters after an embedded zero byte; SQL NULL becomes an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The cases follow the order of StoredValue's alternatives, and column 2 is `value` in the SELECT
// of `open`. A float was widened to double when written, so narrowing gives back the same float.
bool readValue(sqlite3_stmt* row, int type, StoredValue& out) {
    switch (type) {
        case 0: out = sqlite3_column_int64(row, 2) != 0; return true;
        case 1: out = saturatingToInt(static_cast<double>(sqlite3_column_int64(row, 2))); return true;
        case 2: out = narrowToFloat(sqlite3_column_double(row, 2)); return true;
        case 3: out = sqlite3_column_double(row, 2); return true;
        case 4: out = columnText(row, 2); return true;
        default: return false;
    }
}
}  // namespace

void StoreDatabase::CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StoreDatabase::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreDatabase::~StoreDatabase() = default;

StoreDatabase::Opened StoreDatabase::open(const std::string& path, StoredValues& values) {
    values.clear();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that one must be closed too.
    Connection db(raw);
    auto failed = [&](int code, std::string reason) {
        values.clear();
        Opened result;
        const bool readOnly = (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_PERM || !canWrite(path);
        // Transient wins over Unwritable, and Unwritable over Unusable: a corrupt file in a folder
        // without write permission is reported as Unwritable.
        result.status = isTransient(code) ? Status::Transient : readOnly ? Status::Unwritable : Status::Unusable;
        result.reason = reason.empty() ? std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)) : reason;
        return result;
    };
    if (rc != SQLITE_OK) return failed(rc, {});
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file is known to be ours nothing may change it: no journal mode switch, and no
    // checkpoint on close (which would also delete a log that belongs with a file kept aside).
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    int applicationId = 0, version = 0, objects = 0, pages = 0;
    if ((rc = queryInt(raw, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = queryInt(raw, "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = queryInt(raw, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK ||
        (rc = queryInt(raw, "PRAGMA page_count", pages)) != SQLITE_OK) {
        return failed(rc, {});
    }
    // A file with pages but no tables and both numbers at zero is still fresh, so a run stopped
    // between the journal switch and the schema can be completed by the next one.
    const bool fresh = applicationId == 0 && version == 0 && objects == 0;
    std::error_code ec;
    // A missing file is reported through `ec`, so `ec` is read after the call; a missing or
    // zero-length file goes on as fresh.
    if (fresh && pages == 0 && std::filesystem::file_size(path, ec) > 0 && !ec) {
        return failed(SQLITE_NOTADB, "too short for a database");  // SQLite would take it for empty
    }
    if (!fresh && (applicationId != kApplicationId || version != kSchemaVersion)) {
        return failed(SQLITE_ERROR, "not a store of this version");
    }

    if (!fresh) {
        std::string check;
        rc = queryFirstRow(raw, "PRAGMA quick_check", [&](sqlite3_stmt* s) { check = columnText(s, 0); });
        if (rc != SQLITE_OK) return failed(rc, {});
        if (check != "ok") return failed(SQLITE_CORRUPT, "integrity check failed");

        sqlite3_stmt* select = nullptr;
        rc = sqlite3_prepare_v2(raw, "SELECT key, type, value FROM entries", -1, &select, nullptr);
        Statement rows(select);
        if (rc != SQLITE_OK) return failed(rc, {});
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            StoredValue value;
            if (!readValue(select, sqlite3_column_int(select, 1), value)) {
                return failed(SQLITE_CORRUPT, "entry of unknown type");
            }
            values.insert_or_assign(columnText(select, 0), std::move(value));
        }
        // The loop also ends on an error; only SQLITE_DONE proves that every row was read.
        if (rc != SQLITE_DONE) return failed(rc, {});
    }

    // SQLite opens a write-protected file for reading only, and may read in a write-protected folder: every
    // commit would fail there.
    if (sqlite3_db_readonly(raw, "main") == 1 || !canWrite(path)) {
        return failed(SQLITE_READONLY, "the file or its folder is read-only");
    }

    // WAL: a commit is one append to the log, and a kill mid-write leaves the file as of the last commit.
    // NORMAL syncs only at checkpoints; committed data survives the process dying, flush() makes it durable.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    // The switch to WAL cannot happen inside a transaction, so it runs before the schema's BEGIN.
    if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(raw, kCreateSchema.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc, {});
    // Ours: closing checkpoints again, so a closed store is one synced file.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::unique_ptr<StoreDatabase> database(new StoreDatabase(std::move(db)));
    if ((rc = database->prepareWriters()) != SQLITE_OK) return failed(rc, database->lastError_);
    Opened result;
    result.status = Status::Ok;
    result.database = std::move(database);
    return result;
}

int StoreDatabase::prepareWriters() {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), "REPLACE INTO entries(key, type, value) VALUES (?1, ?2, ?3)", -1,
                                SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    upsert_.reset(upsert);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_.get(), "DELETE FROM entries WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                &erase, nullptr);
        erase_.reset(erase);
    }
    if (rc != SQLITE_OK) fail();
    return rc;
}

// Call this straight after the failing call, since the next SQLite call on the connection may
// replace the message. The constant false lets callers write `return fail()`.
bool StoreDatabase::fail() {
    lastError_ = sqlite3_errmsg(db_.get());
    return false;
}

bool StoreDatabase::writeOne(const Change& change) {
    sqlite3_stmt* statement = change.value ? upsert_.get() : erase_.get();
    // SQLITE_STATIC makes SQLite keep the pointer, not a copy, so the key and text must stay alive
    // until the bindings are cleared below.
    auto bindText = [statement](int index, std::string_view text) {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    int rc = bindText(1, *change.key);
    if (rc == SQLITE_OK && change.value) {
        const StoredValue& value = *change.value;
        rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        if (rc == SQLITE_OK) {
            rc = std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>) {
                        return bindText(3, v);
                    } else if constexpr (std::is_floating_point_v<T>) {
                        return sqlite3_bind_double(statement, 3, static_cast<double>(v));
                    } else {
                        return sqlite3_bind_int64(statement, 3, static_cast<sqlite3_int64>(v));
                    }
                },
                value);
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    if (rc != SQLITE_OK) fail();
    // Runs after a failure too: a statement must be reset before it can be bound again, and a
    // reset alone keeps the old bindings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_OK;
}

bool StoreDatabase::write(const std::vector<Change>& changes) {
    // IMMEDIATE takes the write lock at once, so a busy file shows up here, after the busy
    // timeout, before any row is touched.
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    bool ok = true;
    for (const Change& change : changes) {
        if (!(ok = writeOne(change))) break;
    }
    if (ok && sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) ok = fail();
    // Some errors, such as a full disk, may already have rolled back; autocommit is then on and a
    // ROLLBACK would fail. A transaction left open would make the next BEGIN fail.
    if (!ok && !sqlite3_get_autocommit(db_.get())) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

bool StoreDatabase::checkpoint() {
    // FULL waits for other connections within the busy timeout. It must run outside a transaction,
    // as SQLite refuses it while this connection is writing.
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    return rc == SQLITE_OK || fail();
}

}  // namespace engine
