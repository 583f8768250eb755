/*
 * Reads the JSON text of a frame list with two levels of strictness. A fault in the document, its
 * "frames" object or its texture name ends the parse with false. A FieldError inside one frame is
 * caught within the loop, which logs it and goes on to the next.
 */
#include "platform/media/SpriteFrameList.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <optional>

#include "platform/base/Log.h"
#include "platform/media/JsonFields.h"

namespace engine {
namespace {

// A frame list needs three levels; anything far deeper is damage.
constexpr int kMaxDepth = 32;

}  // namespace

bool SpriteFrameList::parse(std::string_view json, const std::string& listName, SpriteFrameList& out) {
    const std::string shownList = printable(listName);
    rapidjson::Document document;
    if (std::string problem = json::parse(json, kMaxDepth, document); !problem.empty()) {
        log("frames: %s is %s", shownList.c_str(), problem.c_str());
        return false;
    }
    // The order matters: RapidJSON's operator[] asserts on a member that does not exist, so
    // HasMember comes first.
    if (!document.IsObject() || !document.HasMember("frames") || !document["frames"].IsObject()) {
        log("frames: %s has no \"frames\" object", shownList.c_str());
        return false;
    }
    // Filled locally and moved at the end, so `out` is untouched when the parse fails.
    SpriteFrameList list;
    try {
        list.texture = json::getString(document, "texture", "", "");
    } catch (const json::FieldError& e) {
        log("frames: %s: %s", shownList.c_str(), e.what());
        return false;
    }
    // By index: RapidJSON's iterator comparisons are ambiguous to C++20's rewritten operators.
    const rapidjson::Value& entries = document["frames"];
    for (rapidjson::SizeType i = 0; i < entries.MemberCount(); ++i) {
        const auto& member = entries.MemberBegin()[i];
        Entry entry;
        entry.name.assign(member.name.GetString(), member.name.GetStringLength());
        const std::string where = "frame \"" + printable(entry.name) + "\"";
        try {
            const rapidjson::Value& frame = json::asObject(member.value, where);
            // A size: required without a fallback, never negative.
            auto size = [&](const char* key, std::optional<float> fallback = std::nullopt) {
                float value = fallback ? json::getFloat(frame, key, where, *fallback)
                                       : json::asFloat(json::require(frame, key, where), json::memberPath(where, key));
                if (value < 0) json::fail(json::memberPath(where, key), "negative");
                return value;
            };
            entry.rect = Rect(size("x"), size("y"), size("w"), size("h"));
            // Offsets may be negative, so they skip the size check.
            entry.offset = Vec2(json::getFloat(frame, "offsetX", where, 0), json::getFloat(frame, "offsetY", where, 0));
            // Must follow the rectangle, which supplies the fallbacks: w 40 and h 30 without
            // source sizes give an original of 40 × 30.
            entry.originalSize = Size(size("sourceW", entry.rect.size.width), size("sourceH", entry.rect.size.height));
        } catch (const json::FieldError& e) {
            log("frames: %s: %s, left out", shownList.c_str(), e.what());
            continue;
        }
        // Reached only when each field was read, so no half-filled entry gets in. Repeated names
        // stay, in document order.
        list.frames.push_back(std::move(entry));
    }
    out = std::move(list);
    return true;
}

}  // namespace engine
