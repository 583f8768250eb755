/*
 * Turns the "timeline" object of a parsed layout document into a Timeline, working down from the
 * object to its tracks and from each track to its keys. At each level a LayoutFields wraps the
 * JSON object, the known fields are read from it, and reportUnread() is called once they have
 * been. An unusable key or track comes back as nullopt and is left out by its caller, so one bad
 * entry does not cost the others. The returned pointer is never null.
 */
#include "platform/ui/TimelineReader.h"

#include <algorithm>
#include <optional>

#include "platform/ui/LayoutFields.h"

namespace engine::ui {
namespace {

// The property decides which JSON type "value" must have, so a track's property has to be known
// before its keys can be read. nullopt stands for a value that is absent or unusable.
std::optional<TimelineValue> readValue(TimelineProperty property, LayoutFields& key) {
    switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale:
            if (auto pair = key.vec2("value")) return *pair;
            break;
        case TimelineProperty::Rotation:
            if (auto number = key.number("value")) return *number;
            break;
        case TimelineProperty::Opacity:
            if (auto opacity = key.byte("value")) return static_cast<float>(*opacity);
            break;
        case TimelineProperty::Visible:
            if (auto flag = key.boolean("value")) return *flag;
            break;
        case TimelineProperty::Image:
        case TimelineProperty::SpriteFrame:
            if (auto name = key.string("value")) return *name;
            break;
    }
    return std::nullopt;
}

std::optional<TimelineKey> readKey(TimelineProperty property, LayoutFields& fields) {
    int frame = -1;  // stays negative when missing or wrong
    if (auto given = fields.integer("frame")) {
        if (*given >= 0) frame = *given;
        else fields.report("frame", "should not be negative; key ignored");
    } else if (!fields.has("frame")) {
        fields.report("frame", "is required; key ignored");
    }
    // Covers only an absent value; one that is present but unusable is dropped by the check at the
    // end.
    if (!fields.has("value")) fields.report("value", "is required; key ignored");
    std::optional<TimelineValue> value = readValue(property, fields);
    TimelineEase ease = fields
                            .choice<TimelineEase>("ease", {{"linear", TimelineEase::Linear},
                                                           {"in", TimelineEase::In},
                                                           {"out", TimelineEase::Out},
                                                           {"inOut", TimelineEase::InOut}})
                            .value_or(TimelineEase::Linear);
    // Called before the return below, so dropped keys are covered too.
    fields.reportUnread();
    if (frame < 0 || !value) return std::nullopt;
    return TimelineKey{frame, *value, ease};
}

std::optional<TimelineTrack> readTrack(LayoutFields& fields) {
    TimelineTrack track;
    std::optional<std::string> node = fields.string("node");
    if (!node && !fields.has("node")) fields.report("node", "is required; track ignored");
    std::optional<TimelineProperty> property = fields.choice<TimelineProperty>(
        "property", {{"position", TimelineProperty::Position},
                     {"scale", TimelineProperty::Scale},
                     {"rotation", TimelineProperty::Rotation},
                     {"opacity", TimelineProperty::Opacity},
                     {"visible", TimelineProperty::Visible},
                     {"image", TimelineProperty::Image},
                     {"spriteFrame", TimelineProperty::SpriteFrame}});
    if (!fields.has("property")) fields.report("property", "is required; track ignored");
    const rapidjson::Value* keys = fields.array("keys");
    if (!keys && !fields.has("keys")) fields.report("keys", "is required; track ignored");
    // Without a property the keys cannot be interpreted. They stay unread, and the empty key list
    // then drops the track below.
    if (property && keys) {
        track.property = *property;
        for (rapidjson::SizeType i = 0; i < keys->Size(); ++i) {
            // The second key of the first track gets the path "timeline.tracks[0].keys[1]".
            std::string path = fields.path() + ".keys[" + std::to_string(i) + "]";
            if (!(*keys)[i].IsObject()) {
                reportLayoutProblem(fields.file(), path, "a key should be an object; ignored");
                continue;
            }
            LayoutFields keyFields((*keys)[i], fields.file(), path);
            if (auto key = readKey(track.property, keyFields)) track.keys.push_back(*key);
        }
        if (track.keys.empty()) reportLayoutProblem(fields.file(), fields.path(), "a track without keys; ignored");
    }
    fields.reportUnread();
    // A returned track holds at least one key; readTimeline() relies on this when it calls
    // keys.back().
    if (!node || track.keys.empty()) return std::nullopt;
    track.node = *node;
    // Keys may stand in the file in any order. Those on the same frame keep their file order:
    // frames 10, 0, 10 become 0, then the first 10, then the second.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
    return track;
}

}  // namespace

std::shared_ptr<const Timeline> readTimeline(const rapidjson::Document& document, const std::string& fileName) {
    auto timeline = std::make_shared<Timeline>();
    // FindMember() requires the document's root to be a JSON object.
    auto member = document.FindMember("timeline");
    if (member == document.MemberEnd()) return timeline;
    if (!member->value.IsObject()) {
        reportLayoutProblem(fileName, "timeline", "should be an object; no timeline read");
        return timeline;
    }
    LayoutFields fields(member->value, fileName, "timeline");
    int endFrame = -1;  // stays negative when missing or wrong: the last key's frame
    if (auto given = fields.integer("endFrame")) {
        if (*given >= 0) endFrame = *given;
        else fields.report("endFrame", "should not be negative; the last key's frame used");
    }
    if (const rapidjson::Value* tracks = fields.array("tracks")) {
        for (rapidjson::SizeType i = 0; i < tracks->Size(); ++i) {
            std::string path = "timeline.tracks[" + std::to_string(i) + "]";
            if (!(*tracks)[i].IsObject()) {
                reportLayoutProblem(fileName, path, "a track should be an object; ignored");
                continue;
            }
            LayoutFields trackFields((*tracks)[i], fileName, path);
            if (auto track = readTrack(trackFields)) timeline->tracks.push_back(std::move(*track));
        }
    }
    fields.reportUnread();
    int lastKey = 0;
    // The keys are sorted, so back() is the latest one of its track.
    for (const TimelineTrack& track : timeline->tracks) lastKey = std::max(lastKey, track.keys.back().frame);
    // A given end frame wins even when it is 0 or lies before the last key: 30 stays 30 with a key
    // at 45. Without one the result is 45, or 0 when no track was kept.
    timeline->endFrame = endFrame >= 0 ? endFrame : lastKey;
    return timeline;
}

}  // namespace engine::ui
