#pragma once
#include <filesystem>
#include <set>
#include <string>

#include "platform/bridge/Plugin.h"

namespace engine {

// The play-service plug-in on the desktop: sign-in succeeds at once; unlocked achievements are remembered in
// "achievements.txt" in the writable directory (one identifier a line), so they survive a restart. Unlocking is
// idempotent and needs a signed-in player. Without a writable directory they are kept in memory only.
class PluginPlayService : public Plugin {
public:
    static constexpr const char* kFileName = "achievements.txt";

    PluginPlayService(const PluginSdk& sdk, std::filesystem::path writableDir);

    void signIn();
    void signOut();
    bool isSignedIn() const { return signedIn_; }
    void unlockAchievement(const std::string& id);
    bool isAchievementUnlocked(const std::string& id) const { return unlocked_.count(id) != 0; }
    size_t getUnlockedCount() const { return unlocked_.size(); }
    void showAchievements();

private:
    void readFile();
    void writeFile();

    std::filesystem::path writableDir_;
    std::set<std::string> unlocked_;
    bool signedIn_ = false;
    bool signedOutLogged_ = false;
};

}  // namespace engine
