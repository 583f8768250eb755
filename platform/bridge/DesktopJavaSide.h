#pragma once
#include <filesystem>
#include <string>

#include "platform/bridge/JavaSide.h"

namespace engine {

class Ref;

// The activity's Java class on the desktop. It offers every method the activity declares and acts them out:
// - "showUnityAdsVideo" plays a rewarded video for two seconds of game time (the director's scheduler), then
//   calls the native "unityAdsCallback" back on the main thread; a request while one plays is ignored; the
//   player (or a script) may end it earlier, watched to the end or closed, as a phone's player can;
// - notifications, analytics events and shares are appended to "java_side.log" in the writable directory;
// - "getHash" is HMAC-SHA256 of the text under the key, standard Base64; "getUDID" answers a settable text;
// - every other method does nothing but say so in the log.
// Log lines name the method only: never its texts, keys, hashes or identifiers.
class DesktopJavaSide : public JavaSide {
public:
    static constexpr float kVideoSeconds = 2.0f;
    static constexpr const char* kLogFileName = "java_side.log";
    static constexpr const char* kDefaultUdid = "desktop-device";

    DesktopJavaSide(std::string classPath, std::filesystem::path writableDir);
    ~DesktopJavaSide() override;

    void setUdid(std::string udid) { udid_ = std::move(udid); }
    bool isVideoPlaying() const;
    // The playing video watched to the end now: the report goes out as when its time is up. False, doing
    // nothing, when no video plays.
    bool finishVideo();
    // The playing video closed before its end: no report ever comes for it. False when no video plays.
    bool cancelVideo();
    std::filesystem::path getLogFilePath() const { return writableDir_ / kLogFileName; }

private:
    void registerMethods();
    void startVideo();
    static void reportVideoWatched();
    // Appends one line, outside text made safe (no line breaks or control characters).
    void appendToFile(const std::string& line);

    std::filesystem::path writableDir_;
    std::string udid_ = kDefaultUdid;
    Ref* videoTimer_;  // the scheduler target of the playing video
    bool fileFailureLogged_ = false;
};

}  // namespace engine
