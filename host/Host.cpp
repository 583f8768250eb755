/*
 * Runs one game from start to quit around an application object. start locks the data folder,
 * opens the store, sets up the services and the view, and launches; a runner then alternates tick
 * and shouldStop while input comes in through touch, key and backKey. The flags launched_,
 * inBackground_ and quit_ decide which calls take effect. quit saves and tears everything down,
 * and the destructor calls it, so a start that failed halfway is cleaned up too.
 */
#include "host/Host.h"

#include <ostream>

#include "foundation/NativeInterface.h"
#include "host/StoreDump.h"
#include "platform/bridge/DesktopJavaSide.h"
#include "platform/bridge/PluginSdk.h"
#include "foundation/SettingKeys.h"
#include "platform/bridge/Settings.h"
#include "platform/net/HttpClient.h"
#include "server/HttpsManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Director.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/View.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"

namespace host {

using engine::Director;
using engine::KeyValueStore;

volatile std::sig_atomic_t Host::stopRequested_ = 0;

Host::Host(engine::Application& app, const Options& options, HostClock::Mode clockMode, std::ostream& out,
           HostClock::TimeSource timeSource)
    : app_(app), options_(options), clock_(clockMode, options.clock, timeSource), out_(out) {
    // The flag is static, so a stop asked of an earlier host in the same process would otherwise
    // end this one at once.
    stopRequested_ = 0;
}

Host::~Host() { quit(); }

bool Host::start(std::string& error) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (options_.assetsDir) files.setResourceRoot(*options_.assetsDir);
    if (options_.dataDir) files.setWritablePath(*options_.dataDir);
    const std::string writable = files.getWritablePath();
    // Comes before the store is opened, so two programs never have the same store open. On a later
    // failure the lock stays held until quit.
    if (!folderLock_.acquire(writable, error)) return false;
    clock_.publish();
    // Opened before the launch, so that progress that could not be kept is never played.
    if (const KeyValueStore& store = KeyValueStore::getInstance(); !store.isPersistent()) {
        error = "cannot save: the store " + store.getPath() + " cannot be written or used";
        return false;
    }

    engine::Settings::shared().load(writable);
    pluginSdk_ = std::make_unique<engine::PluginSdk>(writable);
    // The SDK gets a plain pointer; pluginSdk_ keeps the ownership until quit.
    engine::PluginSdk::install(pluginSdk_.get());
    // Under the activity class the game calls.
    javaSide_ = std::make_unique<engine::DesktopJavaSide>(NativeInterface::kActivityClassPath, writable);
    // Empty means the system's bundle, which is the client's default: no need to start it for that.
    const std::string caBundle = engine::Settings::shared().getString(setting_keys::kCaBundle);
    if (!caBundle.empty()) engine::network::HttpClient::getInstance()->setSslCaFile(caBundle);

    const int width = options_.frameWidth(), height = options_.frameHeight();
    Director* director = Director::getInstance();
    engine::View* view = engine::View::create(kViewName);
    view->setFrameSize(width, height);
    director->setView(view);
    app_.initGLContextAttrs();
    if (!app_.applicationDidFinishLaunching()) {
        error = "the game did not start (its launch failed)";
        return false;
    }
    // Set before the size check below, because resize does nothing until the launch is marked as
    // done.
    launched_ = true;
    // An application that made a view of its own still gets the screen's size.
    if (engine::View* own = director->getView(); own && own->getFrameSize() != engine::Size(width, height)) {
        resize(width, height);
    }
    director->step(0);
    // The time spent loading is not counted into the first real frame.
    clock_.restartFrameTimer();
    return true;
}

void Host::tick() {
    if (quit_) return;
    // The clock moves even while the animation is stopped; only the director's step is skipped.
    const double frameSeconds = clock_.tick();
    Director* director = Director::getInstance();
    if (director->isAnimating()) director->step(static_cast<float>(frameSeconds));
}

// The director is asked only after a launch; the interrupt flag counts even before one.
bool Host::shouldStop() const { return stopRequested_ != 0 || (launched_ && Director::getInstance()->isEnded()); }

// Only sets a flag, and the frame loop ends when it next asks shouldStop.
void Host::requestStop() { stopRequested_ = 1; }

void Host::touch(engine::EventTouch::EventCode phase, const engine::Vec2& designPoint) {
    if (!launched_ || quit_) return;
    // The finger's id is always 0, so the phases of one touch belong together.
    Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {{0, designPoint}});
}

void Host::key(engine::EventKeyboard::KeyCode code, bool pressed) {
    if (!launched_ || quit_) return;
    Director::getInstance()->getEventDispatcher()->dispatchKey(code, pressed);
}

void Host::enterBackground() {
    if (!launched_ || quit_ || inBackground_) return;
    inBackground_ = true;
    // Stopping the animation and writing what must survive is the application's part.
    app_.applicationDidEnterBackground();
    KeyValueStore::getInstance().flush();
}

void Host::enterForeground() {
    if (!launched_ || quit_ || !inBackground_) return;
    inBackground_ = false;
    // The time spent away is not a frame's.
    clock_.restartFrameTimer();
    app_.applicationWillEnterForeground();
}

void Host::resize(int width, int height) {
    if (!launched_ || quit_) return;
    if (engine::View* view = Director::getInstance()->getView()) view->setFrameSize(width, height);
    app_.applicationScreenSizeChanged(width, height);
}

bool Host::isVideoPlaying() const { return javaSide_ && javaSide_->isVideoPlaying(); }

bool Host::finishVideo() { return launched_ && !quit_ && javaSide_ && javaSide_->finishVideo(); }

bool Host::cancelVideo() { return launched_ && !quit_ && javaSide_ && javaSide_->cancelVideo(); }

void Host::backKey(bool pressed) {
    // The press closes the video and sets the flag; the release that follows finds the flag,
    // clears it and stops here. With no video playing, cancelVideo answers false and both go on to
    // the game.
    if (pressed && cancelVideo()) {
        backClosedVideo_ = true;
        return;
    }
    if (!pressed && backClosedVideo_) {
        backClosedVideo_ = false;
        return;
    }
    key(engine::EventKeyboard::KeyCode::KEY_BACK, pressed);
}

void Host::dumpStore() const { out_ << formatStore(KeyValueStore::getInstance()) << std::flush; }

void Host::serverInit() {
    HttpsManager* client = HttpsManager::getInstance();
    client->joinRunningScene();
    client->nnInit();
}

void Host::cloudSave() {
    HttpsManager* client = HttpsManager::getInstance();
    client->joinRunningScene();
    client->nnSave(formatStore(KeyValueStore::getInstance()));
}

bool Host::serverIdle() const {
    const HttpsManager* client = HttpsManager::getInstance();
    // An empty queue is not enough: the last request may have left it and still wait for its
    // answer.
    return client->queuedCount() == 0 && !client->requestInFlight;
}

void Host::quit() {
    if (quit_) return;
    if (launched_) {
        // A game that ended itself with its animation stopped (the exit popup) has just been through its
        // background path: once is enough, the store only needs its flush.
        Director* director = Director::getInstance();
        const bool savedOnItsWayOut = director->isEnded() && !director->isAnimating();
        // Both cases have been through the application's background handler already, so calling it
        // again would save twice.
        if (inBackground_ || savedOnItsWayOut) KeyValueStore::getInstance().flush();
        else enterBackground();
        // Dumped after the background path, so that the output includes what the game saved there.
        if (options_.dumpStore) dumpStore();
    }
    // Set only now, because enterBackground returns at once when quit_ is set. From here on ticks
    // and input are ignored.
    quit_ = true;
    javaSide_.reset();
    pluginSdk_.reset();
    engine::network::HttpClient::destroyInstance();
    HttpsManager::destroyInstances();
    Director::destroyInstance();
    // The store closes after the director and the clients are gone, and the folder is released
    // last, so another program can take it only once the store is closed.
    KeyValueStore::closeInstance();
    folderLock_.release();
}

}  // namespace host
