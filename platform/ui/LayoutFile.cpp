/*
 * Turns a file name into a parsed document whose top level is known to be usable. The checks run
 * from cheap to costly: name, existence, parse, then shape and version, and the first failure logs
 * a line and returns null. Callers can thus index "root" without testing for it again.
 */
#include "platform/ui/LayoutFile.h"

#include "platform/base/Log.h"
#include "platform/media/JsonFields.h"
#include "platform/store/FileUtils.h"

namespace engine::ui {
namespace {

// Arrays and objects nested deeper than this are refused: the reader builds nodes recursively.
constexpr int kMaxNesting = 200;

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
    auto document = std::make_unique<rapidjson::Document>();
    // The parser hands back its problem as text, and an empty text means success.
    if (std::string problem = json::parse(files.getStringFromFile(fileName), kMaxNesting, *document); !problem.empty()) {
        log("layout \"%s\": %s; not loaded", name, problem.c_str());
        return nullptr;
    }
    // IsObject is tested first because HasMember and the index operator require an object.
    if (!document->IsObject() || !document->HasMember("root") || !(*document)["root"].IsObject()) {
        log("layout \"%s\": not a layout (no \"root\" object)", name);
        return nullptr;
    }
    // A file without a version is accepted. One written as 1.0 is refused, since it is not stored
    // as an int.
    if (document->HasMember("version")) {
        const rapidjson::Value& version = (*document)["version"];
        if (!version.IsInt() || version.GetInt() != LAYOUT_FORMAT_VERSION) {
            log("layout \"%s\": \"version\" should be %d; not loaded", name, LAYOUT_FORMAT_VERSION);
            return nullptr;
        }
    }
    // Unknown members are only logged; the document is still returned.
    for (auto it = document->MemberBegin(); it != document->MemberEnd(); ++it) {
        std::string member = it->name.GetString();
        if (member != "version" && member != "root" && member != "timeline") {
            log("layout \"%s\": \"%s\" is not a top-level member; ignored", name, member.c_str());
        }
    }
    return document;
}

}  // namespace engine::ui
