/*
 * Keeps named frames in two maps, real ones and placeholders, beside a set of the list names
 * already read. Loading a list resolves its path, parses it, loads one texture and makes a frame
 * for each name not yet known. A lookup tries the real frames, then the placeholders, and makes a
 * new placeholder last. Adding a real frame erases the placeholder of that name, so a name is in
 * one map at most.
 */
#include "platform/media/SpriteFrameCache.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/media/SpriteFrame.h"
#include "platform/media/SpriteFrameList.h"
#include "platform/media/Texture.h"
#include "platform/media/TextureCache.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {
// Held by pointer so that destroyInstance can drop the cache and a later getInstance can start an
// empty one.
std::unique_ptr<SpriteFrameCache>& instance() {
    static std::unique_ptr<SpriteFrameCache> cache;
    return cache;
}

// The list's texture: a name written in the list is looked for next to the list first, then as it stands.
// Without one, the list's own name with ".png" for its extension.
std::string textureNameFor(const std::string& listName, const std::string& written) {
    const size_t slash = listName.find_last_of('/');
    if (written.empty()) {
        const size_t dot = listName.find_last_of('.');
        // A dot in a folder name is no extension: "ui.v2/icons" gives "ui.v2/icons.png",
        // "ui/icons.plist" gives "ui/icons.png".
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        return (hasExtension ? listName.substr(0, dot) : listName) + ".png";
    }
    // Only a name that passes the check is joined to the list's folder; a list without a folder
    // has nothing to prepend.
    if (slash == std::string::npos || !FileUtils::isSafeResourceName(written)) return written;
    std::string besideList = listName.substr(0, slash + 1) + written;
    return FileUtils::getInstance().isFileExist(besideList) ? besideList : written;
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    if (!instance()) instance().reset(new SpriteFrameCache());
    return *instance();
}

void SpriteFrameCache::destroyInstance() { instance().reset(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& listName) {
    if (loadedLists_.count(listName)) return true;
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(listName);  // logs a refusal itself
    if (path.empty()) {
        if (listName.empty() || FileUtils::isSafeResourceName(listName)) {
            log("frames: missing frame list \"%s\"", printable(listName).c_str());
        }
        return false;
    }
    SpriteFrameList list;
    if (!SpriteFrameList::parse(FileUtils::getStringFromFullPath(path), listName, list)) return false;

    Texture* texture = TextureCache::getInstance().addImage(textureNameFor(listName, list.texture));
    for (const SpriteFrameList::Entry& entry : list.frames) {
        // Also settles a name repeated within one list: its first entry stays.
        if (frames_.count(entry.name)) continue;
        frames_[entry.name] = SpriteFrame::createWithTexture(texture, entry.rect, entry.offset, entry.originalSize);
        // A placeholder handed out earlier is not changed; the next lookup returns the real frame.
        placeholders_.erase(entry.name);
    }
    // Recorded only on success, so a list that failed is tried again on the next call.
    loadedLists_.insert(listName);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& listName) const {
    return loadedLists_.count(listName) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
    placeholders_.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (auto it = frames_.find(name); it != frames_.end()) return it->second.get();
    if (auto it = placeholders_.find(name); it != placeholders_.end()) return it->second.get();
    log("frames: missing frame \"%s\", placeholder shown", printable(name).c_str());
    Texture* texture = Texture::createPlaceholder(name);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    // Kept out of frames_, so hasSpriteFrame still answers false and a list can still fill the
    // name.
    placeholders_[name] = frame;
    return frame;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

// The record of loaded lists stays, so adding the same list again does not bring the frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    placeholders_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    placeholders_.clear();
    // Without this, adding a list again would return true and leave its frames absent.
    loadedLists_.clear();
}

}  // namespace engine
