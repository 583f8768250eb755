/*
 * Reads typed values out of one JSON object and logs what does not fit. The typed readers reach a
 * member through find, which flags it as read, then check its type and either return the value or
 * report it and return nothing. Because the flag is set before the check, a wrong value gets its
 * own message and is not listed again by reportUnread. That call therefore belongs after the last
 * read. Nested objects get a LayoutFields of their own, with separate flags.
 */
#include "platform/ui/LayoutFields.h"

#include <cstring>

#include "platform/base/Log.h"
#include "platform/media/JsonFields.h"

namespace engine::ui {

void reportLayoutProblem(const std::string& file, const std::string& path, const std::string& message) {
    log("layout \"%s\": %s: %s", file.c_str(), path.empty() ? "(root)" : path.c_str(), message.c_str());
}

// Keeps a pointer to the JSON object, so the document must outlive this reader and the object must
// not gain or lose members meanwhile: read_ has one flag per member, in member order. A value that
// is not an object gets no flags, and its lookups find nothing.
LayoutFields::LayoutFields(const rapidjson::Value& object, const std::string& file, std::string path,
                           std::string prefix)
    : object_(&object), file_(file), path_(std::move(path)), prefix_(std::move(prefix)),
      read_(object.IsObject() ? object.MemberCount() : 0, false) {}

// Leaves the read flag alone, so a member that is only tested here still counts as unread.
bool LayoutFields::has(const char* key) const { return object_->IsObject() && object_->HasMember(key); }

// Walks the members by hand because the position is needed to index read_. With a duplicate key
// the first one is returned and flagged; the later one stays unread and shows up in reportUnread.
const rapidjson::Value* LayoutFields::find(const char* key) {
    if (!object_->IsObject()) return nullptr;
    size_t index = 0;
    for (auto it = object_->MemberBegin(); it != object_->MemberEnd(); ++it, ++index) {
        if (std::strcmp(it->name.GetString(), key) == 0) {
            read_[index] = true;
            return &it->value;
        }
    }
    return nullptr;
}

void LayoutFields::report(const char* key, const char* problem) const {
    reportLayoutProblem(file_, path_, "\"" + prefix_ + key + "\" " + problem);
}

// Covers this object's direct members only; a nested object needs the call on its own
// LayoutFields.
void LayoutFields::reportUnread() const {
    if (!object_->IsObject()) return;
    size_t index = 0;
    for (auto it = object_->MemberBegin(); it != object_->MemberEnd(); ++it, ++index) {
        if (!read_[index]) report(it->name.GetString(), "is not a known member; ignored");
    }
}

namespace {
// The shared JSON readers check the value; here a wrong one is reported by the caller and read as absent.
template <class Read>
auto checked(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const json::FieldError&) {
        // Only FieldError becomes an absent value; other exceptions pass through to the caller.
        return std::nullopt;
    }
}

std::optional<float> finiteFloat(const rapidjson::Value& value) {
    return checked([&] { return json::asFloat(value, ""); });
}

// IsInt has to come first, since GetInt may only be called on a value that holds an int. A number
// written as 255.0 is refused, as it parses to a double.
bool isByte(const rapidjson::Value& value) { return value.IsInt() && value.GetInt() >= 0 && value.GetInt() <= 255; }
}  // namespace

std::optional<float> LayoutFields::number(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    std::optional<float> result = finiteFloat(*value);
    if (!result) report(key, "should be a number; ignored");
    return result;
}

std::optional<int> LayoutFields::integer(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    // IsInt also turns away integers that do not fit in 32 bits.
    if (!value->IsInt()) {
        report(key, "should be an integer; ignored");
        return std::nullopt;
    }
    return value->GetInt();
}

std::optional<std::uint8_t> LayoutFields::byte(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    if (!isByte(*value)) {
        report(key, "should be an integer from 0 to 255; ignored");
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value->GetInt());
}

std::optional<bool> LayoutFields::boolean(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    if (!value->IsBool()) {
        report(key, "should be true or false; ignored");
        return std::nullopt;
    }
    return value->GetBool();
}

std::optional<std::string> LayoutFields::string(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    auto result = checked([&] { return json::asString(*value, ""); });
    if (!result) report(key, "should be a string; ignored");
    return result;
}

std::optional<std::vector<float>> LayoutFields::numbers(const char* key, size_t minCount, size_t maxCount,
                                                        const char* shape) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    std::vector<float> parts;
    // The order matters: Size is valid only on an array, and the short circuit keeps it from being
    // called on anything else.
    bool ok = value->IsArray() && value->Size() >= minCount && value->Size() <= maxCount;
    // Stops at the first element that is not a number, so one bad part discards the whole list
    // rather than giving a shorter one.
    for (rapidjson::SizeType i = 0; ok && i < value->Size(); ++i) {
        std::optional<float> part = finiteFloat((*value)[i]);
        ok = part.has_value();
        if (ok) parts.push_back(*part);
    }
    if (!ok) {
        report(key, (std::string("should be ") + shape + "; ignored").c_str());
        return std::nullopt;
    }
    return parts;
}

std::optional<Vec2> LayoutFields::vec2(const char* key) {
    auto parts = numbers(key, 2, 2, "[x, y]");
    if (!parts) return std::nullopt;
    return Vec2((*parts)[0], (*parts)[1]);
}

std::optional<Size> LayoutFields::size(const char* key) {
    if (!has(key)) return std::nullopt;
    // Shared by both checks, so a wrong shape and a negative part give the same message.
    const char* shape = "[width, height] with neither part negative";
    auto parts = numbers(key, 2, 2, shape);
    if (!parts) return std::nullopt;
    if ((*parts)[0] < 0 || (*parts)[1] < 0) {
        report(key, (std::string("should be ") + shape + "; ignored").c_str());
        return std::nullopt;
    }
    return Size((*parts)[0], (*parts)[1]);
}

// Negative widths and heights are accepted here, unlike in size.
std::optional<Rect> LayoutFields::rect(const char* key) {
    auto parts = numbers(key, 4, 4, "[x, y, width, height]");
    if (!parts) return std::nullopt;
    return Rect((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]);
}

std::optional<Color4B> LayoutFields::color(const char* key, bool alpha) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    std::optional<Color4B> result;
    // Without alpha the length is checked before the parse, so [255, 0, 0, 128] leaves result
    // empty and is reported instead of losing its fourth part unnoticed.
    if (alpha || (value->IsArray() && value->Size() == 3)) result = checked([&] { return json::asColor(*value, ""); });
    if (!result) {
        report(key, alpha ? "should be [r, g, b] or [r, g, b, a] with parts 0..255; ignored"
                          : "should be [r, g, b] with parts 0..255; ignored");
    }
    return result;
}

std::optional<Color3B> LayoutFields::color3(const char* key) {
    auto result = color(key, false);
    if (!result) return std::nullopt;
    return Color3B(*result);
}

std::optional<Color4B> LayoutFields::color4(const char* key) { return color(key, true); }

std::optional<LayoutFields> LayoutFields::object(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return std::nullopt;
    if (!value->IsObject()) {
        report(key, "should be an object; ignored");
        return std::nullopt;
    }
    // The prefix grows with depth: key "layout" under an empty prefix gives "layout.", so a bad
    // "left" inside it is reported as "layout.left". The file and path stay those of the node.
    return LayoutFields(*value, file_, path_, prefix_ + key + ".");
}

// Checks only that the value is an array; its elements are left to the caller. The pointer is into
// the document and lives no longer than it.
const rapidjson::Value* LayoutFields::array(const char* key) {
    const rapidjson::Value* value = find(key);
    if (!value) return nullptr;
    if (!value->IsArray()) {
        report(key, "should be an array; ignored");
        return nullptr;
    }
    return value;
}

}  // namespace engine::ui
