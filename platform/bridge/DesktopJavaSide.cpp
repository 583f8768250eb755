/*
 * Stands in for the activity's Java class by giving each declared method a handler at
 * construction. A call then plays a pretend video, computes an answer, appends a line to a file or
 * just logs. The video exists only as a scheduler entry under a fixed key and target: starting
 * adds it, and running out or finishing early reports to the game, while cancelling removes it
 * silently. Playing a video needs a director.
 */
#include "platform/bridge/DesktopJavaSide.h"

#include <fstream>
#include <map>

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/bridge/ActivityMethods.h"
#include "platform/bridge/Hmac.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/Scheduler.h"

namespace engine {
namespace {

// Together with `videoTimer_` this identifies the one video entry; scheduling, lookup and removal
// must use the same pair.
constexpr const char* kVideoKey = "desktop_video";

// An empty object whose address serves as scheduler target, keeping the video's entry apart from
// those of other targets.
class TimerTarget : public Ref {};

// Line breaks in outside text would forge lines of the file.
std::string oneLine(const std::string& text) {
    // A line feed becomes a backslash and an `n`, so the text stays readable on one line. Bytes
    // above 0x7f pass unchanged, which preserves UTF-8.
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) out += '?';
        else out += c;
    }
    return out;
}

std::string joined(const JavaArgs& args) {
    std::string out;
    for (const JavaArg& arg : args) {
        if (!out.empty()) out += " | ";
        // What is neither a string nor an int is read as a boolean.
        out += arg.kind() == JavaKind::STRING ? arg.asString()
               : arg.kind() == JavaKind::INT  ? std::to_string(arg.asInt())
                                              : (arg.asBool() ? "true" : "false");
    }
    return out;
}

}  // namespace

DesktopJavaSide::DesktopJavaSide(std::string classPath, std::filesystem::path writableDir)
    : JavaSide(std::move(classPath)), writableDir_(std::move(writableDir)), videoTimer_(new TimerTarget) {
    registerMethods();
}

DesktopJavaSide::~DesktopJavaSide() {
    // The entry must go before its target is released. The check allows for a director that is
    // already gone.
    if (Director::exists()) Director::getInstance()->getScheduler()->unscheduleAllForTarget(videoTimer_);
    videoTimer_->release();
}

bool DesktopJavaSide::isVideoPlaying() const {
    // No separate flag is kept, so the answer cannot drift from what the scheduler holds.
    return Director::exists() && Director::getInstance()->getScheduler()->isScheduled(kVideoKey, videoTimer_);
}

void DesktopJavaSide::registerMethods() {
    // Methods whose calls go to the file, with the heading of their line.
    static const std::map<std::string, std::string> recorded = {
        {"trackEvent", "event"},
        {"sharePhoto", "share photo"},
        {"shareLink", "share link"},
        {"Push_Notification", "notification (text | delay s)"},
        {"cancelNotifacation", "cancel notification"},
        {"cancelAllLocalNotification", "cancel all notifications"},
        {"resetPushNotification", "reset notifications"},
    };
    // Special names are tested first, then the recorded ones; whatever remains gets a handler that
    // only logs, so no declared method is left without one.
    for (const JavaMethodDecl& decl : activityMethods()) {
        const std::string name = decl.name;
        if (name == "showUnityAdsVideo") {
            addMethod(name, decl.signature, [this](const JavaArgs&) {
                startVideo();
                return std::string();
            });
        } else if (name == "getUDID") {
            // Reads the member at call time, so a later `setUdid` takes effect without registering
            // again.
            addMethod(name, decl.signature, [this](const JavaArgs&) { return udid_; });
        } else if (name == "getHash") {
            // The arguments are passed in call order, text and key as declared by the method's two
            // string parameters.
            addMethod(name, decl.signature, [](const JavaArgs& args) {
                return hmacSha256Base64(args[0].asString(), args[1].asString());
            });
        } else if (auto it = recorded.find(name); it != recorded.end()) {
            const std::string heading = it->second;
            // Captures copies of the name and heading, because both locals end with the loop pass
            // while the handler lives on.
            addMethod(name, decl.signature, [this, name, heading](const JavaArgs& args) {
                appendToFile(args.empty() ? heading : heading + ": " + joined(args));
                logDebug("desktop Java side: %s (written to %s)", name.c_str(), kLogFileName);
                return std::string();
            });
        } else {
            addMethod(name, decl.signature, [name](const JavaArgs&) {
                logDebug("desktop Java side: %s does nothing here", name.c_str());
                return std::string();
            });
        }
    }
}

void DesktopJavaSide::startVideo() {
    if (isVideoPlaying()) {
        log("desktop Java side: a video is already playing; request ignored");
        return;
    }
    logDebug("desktop Java side: playing a rewarded video (%.0f s)", static_cast<double>(kVideoSeconds));
    // The callback captures nothing, so it does not depend on this object; the delay is what makes
    // the video last.
    Director::getInstance()->getScheduler()->schedule([](float) { reportVideoWatched(); }, videoTimer_, 0, 0,
                                                      kVideoSeconds, false, kVideoKey);
}

void DesktopJavaSide::reportVideoWatched() {
    logDebug("desktop Java side: rewarded video finished");
    JavaBridge::callNativeMethod(native_callbacks::kVideoFinished);
}

bool DesktopJavaSide::finishVideo() {
    if (!isVideoPlaying()) return false;
    // Removed before reporting: the game may request another video from inside the callback, which
    // would be refused while this one counted as playing, and the timer cannot report a second
    // time.
    Director::getInstance()->getScheduler()->unschedule(kVideoKey, videoTimer_);
    reportVideoWatched();
    return true;
}

bool DesktopJavaSide::cancelVideo() {
    if (!isVideoPlaying()) return false;
    // With the entry gone its callback cannot run, so no reward is triggered.
    Director::getInstance()->getScheduler()->unschedule(kVideoKey, videoTimer_);
    logDebug("desktop Java side: rewarded video closed before its end; nothing is reported");
    return true;
}

void DesktopJavaSide::appendToFile(const std::string& line) {
    // Opened anew for each line in append mode, so earlier entries survive and a failed write does
    // not prevent later attempts.
    std::ofstream out(getLogFilePath(), std::ios::app | std::ios::binary);
    // Escaping covers the whole line, heading and arguments; the only real line break is the one
    // ending the entry.
    out << '[' << Clock::seconds() << "] " << oneLine(line) << '\n';
    out.flush();
    // The flush above brings write errors to light here. The flag is never reset, so an unwritable
    // directory gives one warning per object rather than one per call.
    if (!out && !fileFailureLogged_) {
        fileFailureLogged_ = true;
        log("desktop Java side: cannot write %s", kLogFileName);
    }
}

}  // namespace engine
