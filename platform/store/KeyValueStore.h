#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/store/StoredValue.h"

namespace engine {

class StoreDatabase;

// The game's settings and progress: typed values under literal string keys.
// Reads come from memory and see every write at once. `commit` writes all changes since the last
// one to an SQLite file in one transaction (the director calls it at the end of each frame);
// `flush` commits and makes the file durable. A killed process loses at most the changes since the
// last commit. A value read as another type than it was written converts (see StoredValue.h).
// Main thread only.
class KeyValueStore {
public:
    // Never null and never throws. A file that is not a usable store is renamed
    // "<path>.broken-<epoch seconds>" and a fresh store starts in its place; when no file can be used
    // the store keeps this run's values in memory only (isPersistent() is false). A file or folder that
    // cannot be written is left as it is, in memory only too. Each case logs one line.
    static std::unique_ptr<KeyValueStore> open(const std::string& path);

    // The process-wide store, opened on first use at "<writable path>marrowquill.sqlite".
    static KeyValueStore& getInstance();
    // Replaces the process-wide store; the old one commits and closes. Null closes it, and the
    // next getInstance opens the default file again. Not done at exit: the host closes it on quit.
    static void setInstance(std::unique_ptr<KeyValueStore> store);
    static void closeInstance() { setInstance(nullptr); }
    // Commits the process-wide store if one is open (the director's end of frame); opens nothing.
    static void commitInstance();

    // Commits, then closes the file (closing the last connection also checkpoints it).
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const;
    // Every key held that starts with `prefix` (all of them for an empty one), sorted bytewise: for dumps and
    // tools, and for the game's families of numbered keys, whose numbers it need not probe one by one.
    std::vector<std::string> keys(std::string_view prefix = {}) const;
    // The same keys handed to `visit` one by one, in no set order: no copies and no sorting, for large families.
    void forEachKey(std::string_view prefix, const std::function<void(const std::string&)>& visit) const;

    // True when every change is in the file. Nothing pending: no I/O. On failure the changes stay
    // pending for the next commit.
    bool commit();
    // Commits, then checkpoints: the main file alone holds every value, synced to disk.
    bool flush();
    // How many times flush() was called (tests check which actions flush).
    int getFlushCount() const { return flushCount_; }

    bool isPersistent() const { return database_ != nullptr; }
    const std::string& getPath() const { return path_; }

private:
    KeyValueStore(std::string path, std::unique_ptr<StoreDatabase> database, StoredValues values);
    template <class T>
    T read(const std::string& key, T defaultValue, T (*convert)(const StoredValue&)) const;
    void write(const std::string& key, StoredValue value);
    void reportCommit(bool ok);

    std::string path_;
    std::unique_ptr<StoreDatabase> database_;
    StoredValues values_;
    std::unordered_set<std::string> pending_;
    bool unflushed_ = false;
    bool commitFailing_ = false;
    int flushCount_ = 0;
};

}  // namespace engine
