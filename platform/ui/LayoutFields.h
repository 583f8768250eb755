#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "platform/base/Geometry.h"

namespace engine::ui {

// The members of one JSON object of a layout file, each read with its type checked. A member of the wrong
// type (or out of range) is reported with the file, the node's path and the member's name, and reads as
// absent, so the node keeps its default. Members nobody asked for are reported by reportUnread: a misspelt
// key does not pass silently.
class LayoutFields {
public:
    // `path` names the node in messages; `prefix` goes before member names ("layout." for a nested object).
    LayoutFields(const rapidjson::Value& object, const std::string& file, std::string path, std::string prefix = "");

    bool has(const char* key) const;
    std::optional<float> number(const char* key);
    std::optional<int> integer(const char* key);
    std::optional<std::uint8_t> byte(const char* key);  // an integer 0..255
    std::optional<bool> boolean(const char* key);
    std::optional<std::string> string(const char* key);
    std::optional<Vec2> vec2(const char* key);           // [x, y]
    std::optional<Size> size(const char* key);           // [width, height], neither negative
    std::optional<Rect> rect(const char* key);           // [x, y, width, height]
    std::optional<Color3B> color3(const char* key);      // [r, g, b]
    std::optional<Color4B> color4(const char* key);      // [r, g, b] (opaque) or [r, g, b, a]
    std::optional<LayoutFields> object(const char* key);  // a nested object; its messages name "key.member"
    // A string that must be one of the names given.
    template <class T>
    std::optional<T> choice(const char* key, std::initializer_list<std::pair<std::string_view, T>> names);
    const rapidjson::Value* array(const char* key);

    // Logs one line about a member of this object.
    void report(const char* key, const char* problem) const;
    // Logs each member that was never read.
    void reportUnread() const;

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }

private:
    const rapidjson::Value* find(const char* key);  // marks the member read
    std::optional<std::vector<float>> numbers(const char* key, size_t minCount, size_t maxCount, const char* shape);
    std::optional<Color4B> color(const char* key, bool alpha);

    const rapidjson::Value* object_;
    std::string file_;
    std::string path_;
    std::string prefix_;
    std::vector<bool> read_;
};

template <class T>
std::optional<T> LayoutFields::choice(const char* key, std::initializer_list<std::pair<std::string_view, T>> names) {
    std::optional<std::string> name = string(key);
    if (!name) return std::nullopt;
    std::string known;
    for (const auto& [text, value] : names) {
        if (text == *name) return value;
        known += (known.empty() ? "\"" : ", \"") + std::string(text) + "\"";
    }
    report(key, ("should be one of " + known + "; ignored").c_str());
    return std::nullopt;
}

// Logs one line about a node of a layout file: `layout "file": path: message`.
void reportLayoutProblem(const std::string& file, const std::string& path, const std::string& message);

}  // namespace engine::ui
