#pragma once
#include <csignal>
#include <iosfwd>
#include <memory>
#include <string>

#include "host/DataFolderLock.h"
#include "host/HostClock.h"
#include "host/Options.h"
#include "platform/base/Geometry.h"
#include "platform/runtime/EventKeyboard.h"
#include "platform/runtime/EventTouch.h"

namespace engine {
class Application;
class DesktopJavaSide;
class PluginSdk;
}  // namespace engine

namespace host {

inline constexpr const char* kViewName = "Marrowquill";

// One run of the game, between start and quit: what a phone's activity does around the application object.
// The runners (headless, window) decide when frames happen and feed input; the application is pluggable.
class Host {
public:
    // `out` receives the store dump. The host does not own the application. `timeSource` is the real clock's
    // reading (tests pass their own).
    Host(engine::Application& app, const Options& options, HostClock::Mode clockMode, std::ostream& out,
         HostClock::TimeSource timeSource = HostClock::systemTime);
    // Quits if that has not happened yet.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Points the files at --assets / --data, loads the settings, installs the desktop Java side and the plug-in
    // SDK stand-in, sets the HTTP client's CA bundle, gives the director a view of the frame size, launches the
    // application and runs the first frame (no game time passes in it: the launched scene enters).
    // Before any of that it locks the data folder and opens the store: another program on the folder, or a
    // store that cannot be saved, stops the start.
    // False, with `error` set, when the folders cannot be used or the application does not launch.
    bool start(std::string& error);

    // One frame: the game clock moves, and the director steps by the frame's game time (headless exactly 1/60 s,
    // in a window the real time of the frame, clamped after a stall) unless the animation is stopped (while the
    // game is in the background time still passes, but no frame runs).
    void tick();
    // The game asked to end (Director::end) or the process was interrupted.
    bool shouldStop() const;
    // Safe in a signal handler: the next shouldStop() answers true.
    static void requestStop();

    // The mouse (or a script) as the one finger, in design units.
    void touch(engine::EventTouch::EventCode phase, const engine::Vec2& designPoint);
    void key(engine::EventKeyboard::KeyCode code, bool pressed);

    // The background path: the application's handler, then the store is flushed. Repeats are ignored until the
    // foreground comes back.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }
    // A new screen size in pixels: the view's frame, then the application's handler.
    void resize(int width, int height);
    // False when refused: the time would leave the clock's range (HostClock::jump).
    bool jumpClock(double seconds) { return clock_.jump(seconds); }

    // The one way out: the background path unless the game is already there (or ended itself with its animation
    // stopped, its own exit having saved), a final flush, the store dump
    // when asked for, the engine torn down, the store closed. Later calls do nothing.
    void quit();

    // The desktop Java side's rewarded video, as the player or a script ends it: watched to the end (its report
    // goes to the game) or closed (no report). False when no video plays.
    bool isVideoPlaying() const;
    bool finishVideo();
    bool cancelVideo();
    // The player's back key (the window's Escape): while a rewarded video plays it closes the video, as on a
    // phone, and neither its press nor its release reaches the game; otherwise it is the game's back key.
    void backKey(bool pressed);

    // Prints every stored key as "key=value", sorted (the script's "dump").
    void dumpStore() const;
    // The game-server client, as the script drives it: nnInit, a cloud save of the store's text, and whether
    // everything queued has been answered. The client joins the running scene first: it sends only there.
    void serverInit();
    void cloudSave();
    bool serverIdle() const;

private:
    engine::Application& app_;
    Options options_;
    HostClock clock_;
    std::ostream& out_;
    DataFolderLock folderLock_;
    std::unique_ptr<engine::PluginSdk> pluginSdk_;
    std::unique_ptr<engine::DesktopJavaSide> javaSide_;
    bool launched_ = false;
    bool inBackground_ = false;
    bool quit_ = false;
    bool backClosedVideo_ = false;  // the back key's release that follows is the video's, not the game's
    static volatile std::sig_atomic_t stopRequested_;
};

}  // namespace host
