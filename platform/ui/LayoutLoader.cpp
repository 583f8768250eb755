/*
 * Joins the checked file reading of readLayoutFile to the builders for node trees and timelines;
 * each call parses its own document, which is freed on return, so the builders must finish with it
 * before then.
 */
#include "platform/ui/LayoutLoader.h"

#include "platform/ui/LayoutFile.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/TimelineAction.h"
#include "platform/ui/TimelineReader.h"

namespace engine::ui {

Node* LayoutLoader::createNode(const std::string& fileName) {
    std::unique_ptr<rapidjson::Document> document = readLayoutFile(fileName);
    if (!document) return nullptr;
    return LayoutReader(fileName).build((*document)["root"]);
}

TimelineAction* LayoutLoader::createTimeline(const std::string& fileName) {
    std::unique_ptr<rapidjson::Document> document = readLayoutFile(fileName);
    if (!document) return nullptr;
    return TimelineAction::create(readTimeline(*document, fileName));
}

}  // namespace engine::ui
