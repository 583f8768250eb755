#include "platform/bridge/PluginPlayService.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/base/Log.h"

namespace engine {
namespace {
// Identifiers are single tokens; anything with control characters would break the file's lines.
bool isPlainId(const std::string& id) {
    return !id.empty() &&
           std::none_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}
}  // namespace

PluginPlayService::PluginPlayService(const PluginSdk& sdk, std::filesystem::path writableDir)
    : Plugin(sdk, "play service"), writableDir_(std::move(writableDir)) {
    readFile();
}

void PluginPlayService::signIn() {
    record("signIn");
    if (!ready()) return;
    signedIn_ = true;
    signedOutLogged_ = false;
    logDebug("plug-in play service: signed in");
}

void PluginPlayService::signOut() {
    record("signOut");
    signedIn_ = false;
}

void PluginPlayService::unlockAchievement(const std::string& id) {
    record("unlockAchievement", {id});
    if (!ready()) return;
    if (!signedIn_) {
        if (!signedOutLogged_) log("plug-in play service: not signed in; achievements are not unlocked");
        signedOutLogged_ = true;
        return;
    }
    if (!isPlainId(id)) {
        log("plug-in play service: refused an achievement identifier that is empty or has control characters");
        return;
    }
    if (!unlocked_.insert(id).second) return;  // the game asks again on every later tap
    writeFile();
    logDebug("plug-in play service: achievement unlocked (%zu in all)", unlocked_.size());
}

void PluginPlayService::showAchievements() {
    record("showAchievements");
    if (!ready()) return;
    logDebug("plug-in play service: showing the achievements (%zu unlocked)", unlocked_.size());
}

void PluginPlayService::readFile() {
    if (writableDir_.empty()) return;
    std::ifstream in(writableDir_ / kFileName, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isPlainId(line)) unlocked_.insert(line);
    }
}

// A temporary file renamed over the old one: a crash leaves either list whole.
void PluginPlayService::writeFile() {
    if (writableDir_.empty()) return;
    const std::filesystem::path path = writableDir_ / kFileName;
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const std::string& id : unlocked_) out << id << '\n';
        out.flush();
        if (!out) {
            log("plug-in play service: cannot write %s; the unlock is kept for this run only", kFileName);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) log("plug-in play service: cannot replace %s; the unlock is kept for this run only", kFileName);
}

}  // namespace engine
