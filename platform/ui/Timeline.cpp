/*
 * Works out a track's value at a frame and writes such values to nodes. valueAt finds the keys on
 * both sides of the frame, shapes the progress with the earlier key's ease and blends through
 * Between. applyTimelineValue unpacks the type that belongs to the property; a value of another
 * type makes std::get throw.
 */
#include "platform/ui/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Ease.h"
#include "platform/scene/Node.h"
#include "platform/ui/NodeImage.h"

namespace engine::ui {
namespace {

float shape(TimelineEase ease, float t) {
    switch (ease) {
        case TimelineEase::In: return easing::sineIn(t);
        case TimelineEase::Out: return easing::sineOut(t);
        case TimelineEase::InOut: return easing::sineInOut(t);
        case TimelineEase::Linear: break;
    }
    return t;
}

// std::visit chooses the overload by both keys' types; the template also takes unlike pairs and
// keeps the first value.
struct Between {
    float t;
    TimelineValue operator()(float a, float b) const { return a + (b - a) * t; }
    TimelineValue operator()(const Vec2& a, const Vec2& b) const { return a + (b - a) * t; }
    template <class A, class B>
    TimelineValue operator()(const A& a, const B& /*b*/) const { return a; }  // flags and names hold
};

}  // namespace

TimelineValue TimelineTrack::valueAt(double frame) const {
    // Finds the first key strictly after the frame, so a frame exactly on a key starts from that
    // key and the divisor below is above zero. Halfway from frame 10 to 20, t is 0.5 before
    // easing.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](double f, const TimelineKey& key) { return f < key.frame; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const TimelineKey& from = *(next - 1);
    float t = static_cast<float>((frame - from.frame) / (next->frame - from.frame));
    return std::visit(Between{shape(from.ease, t)}, from.value, next->value);
}

bool applyTimelineValue(Node* node, TimelineProperty property, const TimelineValue& value) {
    switch (property) {
        case TimelineProperty::Position: node->setPosition(std::get<Vec2>(value)); break;
        case TimelineProperty::Scale: node->setScale(std::get<Vec2>(value).x, std::get<Vec2>(value).y); break;
        case TimelineProperty::Rotation: node->setRotation(std::get<float>(value)); break;
        case TimelineProperty::Opacity:
            // Clamped before the narrowing cast, where 256 would wrap to 0.
            node->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(std::get<float>(value), 0.0f, 255.0f))));
            break;
        case TimelineProperty::Visible: node->setVisible(std::get<bool>(value)); break;
        case TimelineProperty::Image: return showNodeImage(node, std::get<std::string>(value), TextureResType::LOCAL);
        case TimelineProperty::SpriteFrame:
            return showNodeImage(node, std::get<std::string>(value), TextureResType::PLIST);
    }
    return true;
}

}  // namespace engine::ui
