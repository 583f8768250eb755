#include "platform/ui/LayoutFile.h"

#include <rapidjson/error/en.h>

#include "platform/base/Log.h"
#include "platform/store/FileUtils.h"

namespace engine::ui {
namespace {

// Arrays and objects nested deeper than this are refused before parsing: the parser and the document
// recurse per level.
constexpr int kMaxNesting = 200;

bool nestsTooDeeply(const std::string& text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<rapidjson::Document> readLayoutFile(const std::string& fileName) {
    const char* name = fileName.c_str();
    // Checked here so that a refused name gives this one line, not the file utilities' as well.
    if (!FileUtils::isSafeResourceName(fileName)) {
        log("layout \"%s\": refused (empty, absolute or with \"..\")", name);
        return nullptr;
    }
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(fileName)) {
        log("layout \"%s\": not found", name);
        return nullptr;
    }
    std::string text = files.getStringFromFile(fileName);
    if (nestsTooDeeply(text)) {
        log("layout \"%s\": nested more than %d levels deep; not loaded", name, kMaxNesting);
        return nullptr;
    }
    auto document = std::make_unique<rapidjson::Document>();
    document->Parse(text.data(), text.size());
    if (document->HasParseError()) {
        log("layout \"%s\": not readable JSON (%s at byte %zu)", name, rapidjson::GetParseError_En(document->GetParseError()),
            document->GetErrorOffset());
        return nullptr;
    }
    if (!document->IsObject() || !document->HasMember("root") || !(*document)["root"].IsObject()) {
        log("layout \"%s\": not a layout (no \"root\" object)", name);
        return nullptr;
    }
    if (document->HasMember("version")) {
        const rapidjson::Value& version = (*document)["version"];
        if (!version.IsInt() || version.GetInt() != LAYOUT_FORMAT_VERSION) {
            log("layout \"%s\": \"version\" should be %d; not loaded", name, LAYOUT_FORMAT_VERSION);
            return nullptr;
        }
    }
    for (auto it = document->MemberBegin(); it != document->MemberEnd(); ++it) {
        std::string member = it->name.GetString();
        if (member != "version" && member != "root" && member != "timeline") {
            log("layout \"%s\": \"%s\" is not a top-level member; ignored", name, member.c_str());
        }
    }
    return document;
}

}  // namespace engine::ui
