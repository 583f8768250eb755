#pragma once
#include <memory>
#include <string>

#include <rapidjson/document.h>

namespace engine::ui {

// The format version this loader reads.
inline constexpr int LAYOUT_FORMAT_VERSION = 1;

// A layout file (resolved through FileUtils) parsed and checked at the top: an object with a "root" object
// and, if given, "version" 1. Null, with one log line, when the file is missing, refused, empty, not JSON or
// not such an object.
std::unique_ptr<rapidjson::Document> readLayoutFile(const std::string& fileName);

}  // namespace engine::ui
