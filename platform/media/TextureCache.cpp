/*
 * Keeps textures in two maps, one for real pictures and one for placeholders, so that a failure is
 * remembered apart from a success. A resource name is first resolved to a file path, and loadFile
 * then returns the cached texture or decodes the file. Preloading fills the same map ahead of
 * time, decoding on several threads but creating the textures on the calling one. The maps hold
 * references, so dropping an entry releases only the cache's share.
 */
#include "platform/media/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "platform/base/Log.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {
// The launch's decoding pool: enough to keep a desktop's cores busy, few enough to stay small.
constexpr size_t kDecodingThreads = 8;

// A function-local static is built on first use, whatever the order in which other globals are
// initialised.
std::unique_ptr<TextureCache>& instance() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}

// The resolved file of a resource name; "" for other keys (without logging a refusal).
std::string resolvedKey(const std::string& key) {
    // The name is tested first, so keys such as absolute paths or image keys that are not resource
    // names never reach the path search.
    return FileUtils::isSafeResourceName(key) ? FileUtils::getInstance().fullPathForFilename(key) : std::string();
}

template <class Map>
Texture* lookup(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

TextureCache& TextureCache::getInstance() {
    if (!instance()) instance().reset(new TextureCache());
    return *instance();
}

void TextureCache::destroyInstance() { instance().reset(); }

Texture* TextureCache::placeholder(const std::string& key) {
    if (Texture* known = lookup(placeholders_, key)) return known;
    Texture* texture = Texture::createPlaceholder(key);
    placeholders_[key] = texture;
    return texture;
}

Texture* TextureCache::loadFile(const std::string& path, const std::string& placeholderKey) {
    if (Texture* known = lookup(textures_, path)) return known;
    RefPtr<Image> image(Image::create());
    // The placeholder is stored under the key the caller asked with, not the resolved path,
    // because addImage looks placeholders up by that name.
    if (!image->initWithImageFullPath(path)) return placeholder(placeholderKey);  // logged by the image
    Texture* texture = Texture::createTakingPixels(*image);
    texture->setFilePath(path);
    textures_[path] = texture;
    return texture;
}

void TextureCache::preloadFiles(const std::vector<std::string>& fullPaths) {
    std::vector<std::string> wanted;
    // Skips cached paths and repeats, so no file is decoded twice. Order is kept: a, b, a gives a,
    // b.
    for (const std::string& path : fullPaths)
        if (!lookup(textures_, path) && std::find(wanted.begin(), wanted.end(), path) == wanted.end()) wanted.push_back(path);
    if (wanted.empty()) return;
    // Plain images, never retained or autoreleased: the workers touch nothing shared but their own slot.
    std::vector<Image> images(wanted.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread, so no two write the same
        // slot. A thread stops once its index reaches the end.
        for (size_t i; (i = next++) < wanted.size();) {
            const std::vector<std::uint8_t> bytes = FileUtils::getDataFromFullPath(wanted[i]);
            // An unreadable file leaves its slot empty, and the loop after the joins skips it.
            if (!bytes.empty()) images[i].initQuietlyWithImageData(bytes.data(), bytes.size());
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kDecodingThreads);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too. With 8 cores and 3 files, two threads are
    // started and the caller is the third.
    for (size_t t = 1; t < std::min(count, wanted.size()); ++t) pool.emplace_back(work);
    work();
    // Joining makes every slot's contents visible here and ends all use of the locals that `work`
    // captures by reference.
    for (std::thread& thread : pool) thread.join();
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (images[i].isEmpty()) continue;
        Texture* texture = Texture::createTakingPixels(images[i]);
        texture->setFilePath(wanted[i]);
        textures_[wanted[i]] = texture;
    }
}

Texture* TextureCache::addImage(const std::string& name) {
    // Checked before resolving, so a name that failed once neither searches the disk nor logs
    // again. It keeps its placeholder, even if the file appears later, until the entry is removed
    // or reloaded.
    if (Texture* known = lookup(placeholders_, name)) return known;
    std::string path = FileUtils::getInstance().fullPathForFilename(name);  // logs a refusal itself
    if (path.empty()) {
        // A refused name has already been logged by the path lookup, so only empty and acceptable
        // names are logged here.
        if (name.empty() || FileUtils::isSafeResourceName(name)) {
            log("textures: missing image \"%s\", placeholder shown", printable(name).c_str());
        }
        return placeholder(name);
    }
    return loadFile(path, name);
}

Texture* TextureCache::addImageFullPath(const std::string& fullPath) {
    if (Texture* known = lookup(placeholders_, fullPath)) return known;
    if (fullPath.empty() || fullPath.front() != '/') {
        log("textures: \"%s\" is not a full path, placeholder shown", printable(fullPath).c_str());
        return placeholder(fullPath);
    }
    return loadFile(fullPath, fullPath);
}

Texture* TextureCache::addImage(Image* image, const std::string& key) {
    if (Texture* known = lookup(textures_, key)) return known;
    Texture* texture = Texture::create(image);
    if (!texture) {
        log("textures: empty image for \"%s\", placeholder shown", printable(key).c_str());
        return placeholder(key);
    }
    textures_[key] = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    // The key is tried as it stands first, which finds full paths and image keys; only then is it
    // resolved as a resource name.
    if (Texture* texture = lookup(textures_, key)) return texture;
    std::string path = resolvedKey(key);
    return path.empty() ? nullptr : lookup(textures_, path);
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    if (Texture* texture = find(key)) return texture;
    return lookup(placeholders_, key);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
    placeholders_.erase(key);
    // A file loaded by name is stored under its resolved path, so erasing the name alone would
    // miss it.
    if (std::string path = resolvedKey(key); !path.empty()) textures_.erase(path);
}

void TextureCache::removeTexture(Texture* texture) {
    // The pointer is only compared, never dereferenced, and its key is unknown, so both maps are
    // scanned in full.
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
    std::erase_if(placeholders_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    placeholders_.clear();
}

bool TextureCache::reloadTexture(const std::string& key) {
    if (Texture* texture = find(key)) {
        // Without a file path the pixels came from memory and there is nothing to read again.
        if (texture->getFilePath().empty()) return false;
        RefPtr<Image> image(Image::create());
        return image->initWithImageFullPath(texture->getFilePath()) && texture->updateWithImage(image.get());
    }
    // find does not look at placeholders, so one may still be held here; left in place, the add
    // below would return it without trying the file.
    placeholders_.erase(key);
    Texture* fresh = !key.empty() && key.front() == '/' ? addImageFullPath(key) : addImage(key);
    return !fresh->isPlaceholder();
}

}  // namespace engine
