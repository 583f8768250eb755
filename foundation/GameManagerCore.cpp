/*
 * Keeps one shared game manager and carries platform events to the current scene. Finished videos
 * and messages can arrive while no World is registered, so they wait in members until setWorld
 * hands them over. showVideo opens a request, and showVideoDone or showVideoFailed closes it, so
 * one request pays at most once. The ad callbacks load, show or log, and reward takes the same
 * path as a finished video.
 */
#include <string>

#include "foundation/GameManager.h"
#include "foundation/NativeInterface.h"
#include "foundation/World.h"
#include "platform/base/Log.h"
#include "platform/bridge/PluginSdk.h"
#include "platform/media/AudioEngine.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Director.h"
#include "platform/store/KeyValueStore.h"

namespace {
// Daily quest 0 counts the videos asked for.
constexpr int kVideoQuest = 0;
}  // namespace

GameManager* GameManager::m_mySingleton = nullptr;

// The check takes no lock, so the first call must not race with another one.
GameManager* GameManager::getInstance() {
    if (!m_mySingleton) m_mySingleton = new GameManager();
    return m_mySingleton;
}

void GameManager::initGameManager() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // The spelling of the key belongs to the saved data; changing it would leave stored volumes
    // unread and fall back to 1.0.
    musicVolume = store.getFloatForKey("MusicVolumn", 1.0f);
    setMusicVolumn(musicVolume);
    soundVolume = store.getFloatForKey("SoundVolumn", 1.0f);
    setSoundVolumn(soundVolume);
    NativeInterface::NativeInterface::resetPushNotification();
    initAchievement();
}

void GameManager::setWorld(World* newWorld) {
    world = newWorld;
    if (!world) return;
    if (videoDoneWaiting_) {
        // Cleared before the call, so a setWorld made from inside onVideoDone does not deliver the
        // same video twice.
        videoDoneWaiting_ = false;
        world->onVideoDone();
    }
    if (messageWaiting_) {
        messageWaiting_ = false;
        world->showMessage(waitingMessage_);
        // Emptied only after showMessage has had the text.
        waitingMessage_.clear();
    }
}

void GameManager::exitGame() {
    // The same saving as going to the background, so quitting from the exit popup loses nothing.
    if (engine::Application* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
    engine::KeyValueStore::getInstance().flush();
    engine::Director::getInstance()->end();
}

void GameManager::showVideo(int kind) {
    if (world) {
        const int progress = world->getQuestProgress(kVideoQuest);
        // The request itself counts, and a failed video does not take the step back. With a
        // maximum of 5, progress 4 becomes 5 and stays there on further requests.
        if (world->getQuestMaxCount(kVideoQuest) > progress) world->setQuestProgress(kVideoQuest, progress + 1);
    }
    pendingVideoKind = kind;
    // Set before the native call, so a callback that comes during it finds the request open.
    videoRequested_ = true;
    NativeInterface::NativeInterface::showUnityAdsVideo();
}

void GameManager::showVideoDone() {
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
    if (!videoRequested_) {
        engine::log("video finished with no video requested (or already paid): nothing paid");
        return;
    }
    videoRequested_ = false;
    if (world) {
        world->onVideoDone();
    } else {
        // A flag and not a counter: two videos finished without a world lead to one onVideoDone.
        videoDoneWaiting_ = true;
    }
}

void GameManager::showVideoFailed() {
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
    videoRequested_ = false;
}

void GameManager::alertToUser(const std::string& message) {
    engine::logDebug("*what %s", message.c_str());
    if (world) {
        world->showMessage(message);
        return;
    }
    // One message waits for the world; a newer one replaces it.
    messageWaiting_ = true;
    waitingMessage_ = message;
}

void GameManager::adViewDidReceiveAd(const std::string& /*name*/) {
    engine::PluginAds& ads = engine::PluginSdk::get().ads();
    if (ads.isAvailable("banner")) ads.show("banner");
}

void GameManager::adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& /*message*/) {
    engine::PluginSdk::get().ads().load(name);
}

void GameManager::adViewWillPresentScreen(const std::string& name) {
    engine::logDebug("ad will present: %s", name.c_str());
}

void GameManager::adViewDidDismissScreen(const std::string& name) { engine::logDebug("ad dismissed: %s", name.c_str()); }

void GameManager::adViewWillDismissScreen(const std::string& name) { engine::PluginSdk::get().ads().load(name); }

void GameManager::adViewWillLeaveApplication(const std::string& name) {
    engine::logDebug("ad leaves the application: %s", name.c_str());
}

// The currency and amount are only logged; whether anything is paid depends on the open request.
void GameManager::reward(const std::string& name, const std::string& currency, double amount) {
    engine::logDebug("ad reward: %s %s %g", name.c_str(), currency.c_str(), amount);
    showVideoDone();
}

void GameManager::googleSignInOrOut(bool signedIn) {
    engine::logDebug("%s", signedIn ? "** google Signed in" : "** google not signed in");
}
