#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace engine {

// The content of a sprite-frame list (our own JSON format under the name ".plist"; docs/sprite-frames.md).
struct SpriteFrameList {
    struct Entry {
        std::string name;
        Rect rect;          // in the texture: pixels, origin top-left, y down
        Vec2 offset;        // of the rectangle's centre from the original's centre, y up
        Size originalSize;  // before trimming; the rectangle's size when not given
    };
    std::string texture;  // as written; "" when the list names none
    std::vector<Entry> frames;

    // False, with one log line, when the text is not a frame list at all. A frame with a missing or mistyped
    // value is left out with a log line naming it; the others are kept. `listName` is for the log.
    static bool parse(std::string_view json, const std::string& listName, SpriteFrameList& out);
};

}  // namespace engine
