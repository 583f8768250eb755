/*
 * Reads typed values out of parsed JSON and reports errors with the path of the offending value.
 * Callers run parse first, which returns its problem as text; the readers throw FieldError through
 * fail instead. The get functions and require look a member up with find, and the get functions
 * pass it to the matching as function with the path extended by memberPath.
 */
#include "platform/media/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <rapidjson/error/en.h>

namespace engine::json {

// At the root the path is empty, so the message is the bare problem without a leading colon.
void fail(const std::string& where, const std::string& problem) {
    throw FieldError(where.empty() ? problem : where + ": " + problem);
}

std::string memberPath(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

// Index 1 of "tint" gives "tint[1]".
std::string indexPath(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

const rapidjson::Value& asObject(const rapidjson::Value& value, const std::string& where) {
    if (!value.IsObject()) fail(where, "expected an object");
    return value;
}

const rapidjson::Value& asArray(const rapidjson::Value& value, const std::string& where) {
    if (!value.IsArray()) fail(where, "expected an array");
    return value;
}

float asFloat(const rapidjson::Value& value, const std::string& where) {
    if (!value.IsNumber()) fail(where, "expected a number");
    double number = value.GetDouble();
    // Tested as a double, before narrowing: 1e39 is a valid double but does not fit a float, and
    // converting it would be undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) fail(where, "out of range");
    return static_cast<float>(number);
}

std::string asString(const rapidjson::Value& value, const std::string& where) {
    if (!value.IsString()) fail(where, "expected a string");
    return std::string(value.GetString(), value.GetStringLength());
}

Color4B asColor(const rapidjson::Value& value, const std::string& where) {
    asArray(value, where);
    if (value.Size() != 3 && value.Size() != 4) fail(where, "expected [r, g, b] or [r, g, b, a]");
    unsigned char channels[4] = {255, 255, 255, 255};
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
        float channel = asFloat(value[i], indexPath(where, i));
        // The range is tested before rounding, so 255.3 is refused rather than rounded to 255,
        // while 127.5 is stored as 128.
        if (channel < 0 || channel > 255) fail(indexPath(where, i), "expected 0..255");
        channels[i] = static_cast<unsigned char>(std::lround(channel));
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

const rapidjson::Value* find(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

const rapidjson::Value& require(const rapidjson::Value& object, const char* key, const std::string& where) {
    const rapidjson::Value* value = find(object, key);
    // fail never returns, so the dereference below is reached with a member found.
    if (!value) fail(memberPath(where, key), "missing");
    return *value;
}

float getFloat(const rapidjson::Value& object, const char* key, const std::string& where, float fallback) {
    const rapidjson::Value* value = find(object, key);
    // An explicit null counts as present and fails as "expected a number"; it does not select the
    // fallback.
    return value ? asFloat(*value, memberPath(where, key)) : fallback;
}

std::string getString(const rapidjson::Value& object, const char* key, const std::string& where,
                      const std::string& fallback) {
    const rapidjson::Value* value = find(object, key);
    return value ? asString(*value, memberPath(where, key)) : fallback;
}

Color4B getColor(const rapidjson::Value& object, const char* key, const std::string& where, Color4B fallback) {
    const rapidjson::Value* value = find(object, key);
    return value ? asColor(*value, memberPath(where, key)) : fallback;
}

int nestingDepth(std::string_view json) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : json) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket inside it is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // More closers than openers take this below zero, but the parser rejects such text at
            // the first surplus one.
            --depth;
        }
    }
    // For [{"a":"]"}] this is 2: the bracket in the string does not count.
    return deepest;
}

std::string parse(std::string_view text, int maxDepth, rapidjson::Document& out) {
    // The limit itself is allowed: with maxDepth 2, [[1]] passes and [[[1]]] is refused. A refusal
    // leaves `out` as it was.
    if (nestingDepth(text) > maxDepth) return "nested more than " + std::to_string(maxDepth) + " levels deep";
    // Parse copies strings into the document, so `text` need not outlive it.
    out.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!out.HasParseError()) return "";
    return std::string("not JSON (") + rapidjson::GetParseError_En(out.GetParseError()) + " at byte " +
           std::to_string(out.GetErrorOffset()) + ")";
}

}  // namespace engine::json
