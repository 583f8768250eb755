#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/Ref.h"

namespace engine {

class SpriteFrame;

// Sprite frames by name, filled from frame lists (docs/sprite-frames.md) or directly. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    // Forgets every frame and list (tests; the end of the program).
    static void destroyInstance();

    // Reads a frame list by resource name and adds its frames; a frame name already known keeps its first
    // frame. The list's texture is loaded at once (a placeholder when missing). A list already loaded is not
    // read again. False, with a log line, when the list is missing or is not a frame list.
    bool addSpriteFramesWithFile(const std::string& listName);
    bool isSpriteFramesWithFileLoaded(const std::string& listName) const;
    // Adds the frame under the name, replacing one of the same name. A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Never null: a name not known gives a placeholder frame (its own placeholder texture, one log line per
    // name). The placeholder makes way for a real frame added later under that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Every frame, and the record of the lists loaded.
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, RefPtr<SpriteFrame>> placeholders_;
    std::unordered_set<std::string> loadedLists_;
};

}  // namespace engine
