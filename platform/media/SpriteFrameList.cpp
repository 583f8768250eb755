#include "platform/media/SpriteFrameList.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/base/Log.h"

namespace engine {
namespace {

// A member that must be a finite number; nullopt when absent or bad. The first bad or missing required member
// is named in `bad`.
std::optional<float> number(const rapidjson::Value& object, const char* key, bool required, const char*& bad) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) {
        if (required && !bad) bad = key;
        return std::nullopt;
    }
    if (!it->value.IsNumber() || !std::isfinite(it->value.GetDouble())) {
        if (!bad) bad = key;
        return std::nullopt;
    }
    return static_cast<float>(it->value.GetDouble());
}

}  // namespace

bool SpriteFrameList::parse(std::string_view json, const std::string& listName, SpriteFrameList& out) {
    const std::string shownList = printable(listName);
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        log("frames: %s is not JSON (%s at byte %zu)", shownList.c_str(), rapidjson::GetParseError_En(document.GetParseError()),
            document.GetErrorOffset());
        return false;
    }
    if (!document.IsObject() || !document.HasMember("frames") || !document["frames"].IsObject()) {
        log("frames: %s has no \"frames\" object", shownList.c_str());
        return false;
    }
    SpriteFrameList list;
    if (auto texture = document.FindMember("texture"); texture != document.MemberEnd()) {
        if (!texture->value.IsString()) {
            log("frames: %s: \"texture\" is not a string", shownList.c_str());
            return false;
        }
        list.texture.assign(texture->value.GetString(), texture->value.GetStringLength());
    }
    for (const auto& member : document["frames"].GetObject()) {
        Entry entry;
        entry.name.assign(member.name.GetString(), member.name.GetStringLength());
        const std::string shownFrame = printable(entry.name);
        if (!member.value.IsObject()) {
            log("frames: %s: frame \"%s\" is not an object, left out", shownList.c_str(), shownFrame.c_str());
            continue;
        }
        const rapidjson::Value& frame = member.value;
        const char* bad = nullptr;
        auto x = number(frame, "x", true, bad), y = number(frame, "y", true, bad);
        auto w = number(frame, "w", true, bad), h = number(frame, "h", true, bad);
        auto offsetX = number(frame, "offsetX", false, bad), offsetY = number(frame, "offsetY", false, bad);
        auto sourceW = number(frame, "sourceW", false, bad), sourceH = number(frame, "sourceH", false, bad);
        const std::pair<std::optional<float>, const char*> sizes[] = {
            {x, "x"}, {y, "y"}, {w, "w"}, {h, "h"}, {sourceW, "sourceW"}, {sourceH, "sourceH"}};
        for (const auto& [value, key] : sizes) {
            if (!bad && value && *value < 0) bad = key;
        }
        if (bad) {
            log("frames: %s: frame \"%s\" left out (\"%s\" is missing, not a number or negative)", shownList.c_str(),
                shownFrame.c_str(), bad);
            continue;
        }
        entry.rect = Rect(*x, *y, *w, *h);
        entry.offset = Vec2(offsetX.value_or(0), offsetY.value_or(0));
        entry.originalSize = Size(sourceW.value_or(*w), sourceH.value_or(*h));
        list.frames.push_back(std::move(entry));
    }
    out = std::move(list);
    return true;
}

}  // namespace engine
