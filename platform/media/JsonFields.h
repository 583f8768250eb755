#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "platform/base/Geometry.h"

namespace engine::json {

// A value of the wrong type, out of range or missing. `what()` names where it sits ("bones[2].x: ...").
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads members of our own JSON files, checking each value's type before reading it. `where` is the path of
// the object being read, used in error messages. Optional readers give the fallback only when the member is
// absent: present with the wrong type is an error.
[[noreturn]] void fail(const std::string& where, const std::string& problem);
std::string memberPath(const std::string& where, const char* key);
std::string indexPath(const std::string& where, size_t index);

const rapidjson::Value& asObject(const rapidjson::Value& value, const std::string& where);
const rapidjson::Value& asArray(const rapidjson::Value& value, const std::string& where);
// Finite and within float range.
float asFloat(const rapidjson::Value& value, const std::string& where);
std::string asString(const rapidjson::Value& value, const std::string& where);
// [r, g, b] or [r, g, b, a], each 0..255; alpha defaults to 255.
Color4B asColor(const rapidjson::Value& value, const std::string& where);

// Null when absent. The object must already be known to be an object.
const rapidjson::Value* find(const rapidjson::Value& object, const char* key);
const rapidjson::Value& require(const rapidjson::Value& object, const char* key, const std::string& where);

float getFloat(const rapidjson::Value& object, const char* key, const std::string& where, float fallback);
std::string getString(const rapidjson::Value& object, const char* key, const std::string& where,
                      const std::string& fallback = "");
Color4B getColor(const rapidjson::Value& object, const char* key, const std::string& where, Color4B fallback);

// The deepest nesting of arrays and objects in a JSON text, strings skipped.
int nestingDepth(std::string_view json);

// Parses a file's text into `out`: refused when nested deeper than `maxDepth` (the readers walk documents
// recursively), then read by the iterative parser, which needs no stack per level. Empty when it parsed,
// else what is wrong ("not JSON (Missing a comma... at byte 12)").
std::string parse(std::string_view text, int maxDepth, rapidjson::Document& out);

}  // namespace engine::json
