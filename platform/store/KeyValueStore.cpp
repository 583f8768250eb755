/*
 * Keeps all values in memory and saves changes to a database in batches. Getters read the map
 * alone; setters and deletes update it and note the key as pending. commit sends the pending keys
 * with their current values, and flush follows a commit with a checkpoint. When the file cannot be
 * used, the store runs without a database: reads and writes work as usual, while commit and flush
 * return false. One process-wide instance is opened on first use.
 */
#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/base/Log.h"
#include "platform/runtime/Clock.h"
#include "platform/store/FileUtils.h"
#include "platform/store/StoreDatabase.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Never destroyed at exit: log sinks and other statics may already be gone by then. Leaving
// without closeInstance() is like being killed: the last commit is what the file holds.
KeyValueStore* current = nullptr;

// "<path>.broken-<epoch seconds>", with "-2", "-3"… when that name is taken.
std::string asideName(const std::string& path) {
    // If the clock reads 1000, the names tried are "<path>.broken-1000", then
    // "<path>.broken-1000-2" and so on.
    const std::string base = path + ".broken-" + std::to_string(Clock::seconds());
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames the file and its SQLite companions together: a log left behind would be replayed into the
// fresh file. A companion that cannot be moved is removed.
bool moveAside(const std::string& path, const std::string& aside) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    // The main file goes first: if it cannot be moved, its companions are still untouched beside
    // it.
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string companion = path + suffix;
        if (!fs::exists(companion, ec)) continue;
        // SQLite finds companions by name, so they take the new name plus the same suffix and the
        // set-aside store stays complete.
        fs::rename(companion, aside + suffix, ec);
        if (ec) fs::remove(companion, ec);
    }
    return true;
}
}  // namespace

// unflushed_ starts true with a database, so the first flush checkpoints even if nothing was set
// in this run.
KeyValueStore::KeyValueStore(std::string path, std::unique_ptr<StoreDatabase> database, StoredValues values)
    : path_(std::move(path)), database_(std::move(database)), values_(std::move(values)),
      unflushed_(database_ != nullptr) {}

KeyValueStore::~KeyValueStore() {
    // Saves what is still pending, without a checkpoint.
    if (database_) commit();
}

// Does not return null: every failure ends in a store without a database. Only an existing regular
// file reported as Unusable is set aside; an Unwritable one stays where it is.
std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path) {
    StoredValues values;
    StoreDatabase::Opened opened = StoreDatabase::open(path, values);
    std::error_code ec;
    if (opened.status == StoreDatabase::Status::Unusable && fs::is_regular_file(path, ec)) {
        const std::string aside = asideName(path);
        if (moveAside(path, aside)) {
            log("store: %s is not a usable store (%s); kept as %s, starting fresh", path.c_str(),
                opened.reason.c_str(), aside.c_str());
            // The second attempt creates a fresh file. Its status replaces the first one and is
            // judged by the checks below.
            opened = StoreDatabase::open(path, values);
        } else {
            opened.reason += "; it cannot be renamed";
        }
    }
    if (opened.status == StoreDatabase::Status::Unwritable) {
        log("store: %s cannot be written (%s); this run's values stay in memory only", path.c_str(),
            opened.reason.c_str());
        return std::unique_ptr<KeyValueStore>(new KeyValueStore(path, nullptr, {}));
    }
    if (opened.status != StoreDatabase::Status::Ok) {
        log("store: cannot use %s (%s); this run's values stay in memory only", path.c_str(), opened.reason.c_str());
        return std::unique_ptr<KeyValueStore>(new KeyValueStore(path, nullptr, {}));
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(path, std::move(opened.database), std::move(values)));
}

KeyValueStore& KeyValueStore::getInstance() {
    // Ownership passes to the raw pointer; setInstance is where it is deleted.
    if (!current) current = open(FileUtils::getInstance().getWritablePath() + "marrowquill.sqlite").release();
    return *current;
}

void KeyValueStore::commitInstance() {
    // Does not open a store merely to commit nothing.
    if (current) current->commit();
}

void KeyValueStore::setInstance(std::unique_ptr<KeyValueStore> store) {
    // The old store's destructor commits its pending changes before the new one takes over.
    // Passing null closes the store, and the next getInstance opens it again.
    delete current;
    current = store.release();
}

template <class T>
T KeyValueStore::read(const std::string& key, T defaultValue, T (*convert)(const StoredValue&)) const {
    auto found = values_.find(key);
    // The default is returned as it is; convert sees stored values only.
    return found == values_.end() ? defaultValue : convert(found->second);
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool d) const { return read(key, d, toBool); }
int KeyValueStore::getIntegerForKey(const std::string& key, int d) const { return read(key, d, toInteger); }
float KeyValueStore::getFloatForKey(const std::string& key, float d) const { return read(key, d, toFloat); }
double KeyValueStore::getDoubleForKey(const std::string& key, double d) const { return read(key, d, toDouble); }
std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& d) const {
    return read(key, d, toString);
}

void KeyValueStore::write(const std::string& key, StoredValue value) {
    values_.insert_or_assign(key, std::move(value));
    // Only the key is noted, so setting it three times before a commit writes the last value once.
    // Without a database nothing would ever empty the set, so it is not filled.
    if (database_) pending_.insert(key);
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { write(key, value); }
void KeyValueStore::setIntegerForKey(const std::string& key, int value) { write(key, value); }
void KeyValueStore::setFloatForKey(const std::string& key, float value) { write(key, value); }
void KeyValueStore::setDoubleForKey(const std::string& key, double value) { write(key, value); }
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { write(key, value); }

void KeyValueStore::deleteValueForKey(const std::string& key) {
    // erase returns 0 for a missing key, so deleting one that does not exist causes no write.
    if (values_.erase(key) && database_) pending_.insert(key);
}

bool KeyValueStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

// The visitor must not delete keys, because the loop is still walking values_. Take the copy from
// keys() for that.
void KeyValueStore::forEachKey(std::string_view prefix, const std::function<void(const std::string&)>& visit) const {
    for (const auto& entry : values_) {
        if (entry.first.starts_with(prefix)) visit(entry.first);
    }
}

std::vector<std::string> KeyValueStore::keys(std::string_view prefix) const {
    std::vector<std::string> out;
    // With an empty prefix every key matches, so the final size is known.
    if (prefix.empty()) out.reserve(values_.size());
    forEachKey(prefix, [&out](const std::string& key) { out.push_back(key); });
    std::sort(out.begin(), out.end());
    return out;
}

bool KeyValueStore::commit() {
    if (!database_) return false;
    if (pending_.empty()) return true;
    std::vector<StoreDatabase::Change> changes;
    changes.reserve(pending_.size());
    for (const std::string& key : pending_) {
        auto found = values_.find(key);
        // The entries point into pending_ and values_, so neither may change until the write
        // returns. A null value marks a deletion: a key set and then deleted before the commit
        // arrives here as null.
        changes.push_back({&key, found == values_.end() ? nullptr : &found->second});
    }
    const bool ok = database_->write(changes);
    reportCommit(ok);
    // After a failure the keys stay pending, and the next commit sends them with whatever values
    // they have by then.
    if (ok) {
        pending_.clear();
        unflushed_ = true;
    }
    return ok;
}

// One line when commits start failing and one when they work again, not one per frame.
void KeyValueStore::reportCommit(bool ok) {
    // Returns when nothing changed: success while healthy (true, false) or failure while already
    // failing (false, true). Equal values mean a change of state.
    if (ok != commitFailing_) return;
    if (ok) {
        log("store: writing %s works again", path_.c_str());
    } else {
        log("store: cannot write %s (%s); the changes wait for the next commit", path_.c_str(),
            database_->lastError().c_str());
    }
    commitFailing_ = !ok;
}

bool KeyValueStore::flush() {
    ++flushCount_;
    // Also stops a store without a database, so database_ is not null below.
    if (!commit()) return false;
    if (!unflushed_) return true;
    if (!database_->checkpoint()) {
        log("store: cannot checkpoint %s (%s)", path_.c_str(), database_->lastError().c_str());
        return false;
    }
    // Cleared only after a successful checkpoint, so a failed one is tried again by the next flush
    // even with no new changes.
    unflushed_ = false;
    return true;
}

}  // namespace engine
