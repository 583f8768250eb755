#pragma once
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "platform/ui/Timeline.h"

namespace engine::ui {

// The "timeline" of a parsed layout file; an empty one when the file has none. A track or key with a
// problem is logged and left out.
std::shared_ptr<const Timeline> readTimeline(const rapidjson::Document& document, const std::string& fileName);

}  // namespace engine::ui
