#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

// What a track animates.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Image, SpriteFrame };

// How a number moves from a key to the next one.
enum class TimelineEase { Linear, In, Out, InOut };

// A key's value: a number (rotation, opacity), a pair (position, scale), a flag (visible) or a name (image,
// sprite frame).
using TimelineValue = std::variant<float, Vec2, bool, std::string>;

struct TimelineKey {
    int frame = 0;
    TimelineValue value;
    TimelineEase ease = TimelineEase::Linear;  // shapes the way from this key to the next
};

// The keys of one property of one node, sorted by frame.
struct TimelineTrack {
    std::string node;  // path from the root, as for findByPath; "" is the root
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;  // never empty

    // The value at a frame (fractions allowed): the first key's before it, the last key's after it; numbers
    // and pairs go from key to key, flags and names hold until the next key.
    TimelineValue valueAt(double frame) const;
};

// A layout file's animation, 60 frames a second, frames 0 to endFrame.
struct Timeline {
    int endFrame = 0;
    std::vector<TimelineTrack> tracks;
};

// Sets a property of a node to a track's value; false when the node has no such property (a picture on a
// node that shows none).
bool applyTimelineValue(Node* node, TimelineProperty property, const TimelineValue& value);

}  // namespace engine::ui
