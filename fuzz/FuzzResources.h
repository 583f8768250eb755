#pragma once
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"

// For targets whose loaders read files by name: one private folder per process, which is the resource root
// and holds the store, removed at exit. The log is silenced: loaders echo what they read.
inline const std::string& fuzzFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        static std::string removed = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        engine::setLogSink([](const std::string&) {});
        engine::FileUtils::getInstance().setResourceRoot(pattern);
        engine::KeyValueStore::setInstance(engine::KeyValueStore::open(pattern + "/store.sqlite"));
        return pattern + "/";
    }();
    return folder;
}

// The input as the resource `name` (a plain name or one with folders).
inline void putResource(const std::string& name, const std::uint8_t* data, size_t size) {
    const std::filesystem::path path = fuzzFolder() + name;
    std::filesystem::create_directories(path.parent_path());
    // Written plainly: the store's durable writer syncs every file, which would slow every run.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

// The store as a fresh player's: every key gone (in memory; nothing is committed).
inline engine::KeyValueStore& emptiedStore() {
    (void)fuzzFolder();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    for (const std::string& key : store.keys()) store.deleteValueForKey(key);
    return store;
}

// Drains the autorelease pool when it goes, as the end of a frame does.
struct DrainPoolAtEnd {
    ~DrainPoolAtEnd() { engine::AutoreleasePool::getInstance().drain(); }
};
