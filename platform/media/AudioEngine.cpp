/*
 * Turns play requests by resource name into backend calls by full path and effect id. A request
 * goes through resolve, then holdEffect or holdMusic, which load the data unless it is already
 * held, and only then starts the sound. effects_ remembers the gain of each started effect, and
 * forgetEnded prunes it by asking the backend which ids are still active. Music has a single held
 * path and a state that decides whether pause and resume do anything.
 */
#include "platform/media/AudioEngine.h"

#include <limits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/media/SdlMixerBackend.h"
#include "platform/media/SilentAudioBackend.h"
#include "platform/store/FileUtils.h"

namespace engine {
namespace {
std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}
}  // namespace

AudioEngine& AudioEngine::getInstance() {
    std::unique_ptr<AudioEngine>& engine = instance();
    if (!engine) {
        std::unique_ptr<AudioBackend> backend = openSdlMixerBackend();
        // The silent backend stands in when no device opens, so the calls on backend_ need no null
        // checks.
        if (!backend) backend = std::make_unique<SilentAudioBackend>();
        engine = std::make_unique<AudioEngine>(std::move(backend));
    }
    return *engine;
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // The old engine goes first: it may hold the sound device the new one wants.
    instance().reset();
    instance() = std::move(engine);
}

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioEngine::~AudioEngine() = default;

std::string AudioEngine::resolve(const std::string& file) {
    const bool reported = reportedNames_.contains(file);
    const bool refused = !file.empty() && !FileUtils::isSafeResourceName(file);
    // A refused name can never resolve; FileUtils logged it the first time.
    if (refused && reported) return "";
    // A name that was merely missing is looked up again on each call, and only its log line is
    // held back.
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty() && !reported) {
        reportedNames_.insert(file);
        if (!refused) logDebug("audio: no sound file \"%s\"", file.c_str());
    }
    return path;
}

void AudioEngine::reportUndecodable(const std::string& path) {
    if (reportedPaths_.insert(path).second) log("audio: cannot decode %s", path.c_str());
}

bool AudioEngine::holdEffect(const std::string& path) {
    if (loadedEffects_.contains(path)) return true;
    // A failed load is not remembered as such: the next request tries the file again, but
    // reportUndecodable logs the path only once.
    if (!backend_->loadEffect(path)) {
        reportUndecodable(path);
        return false;
    }
    loadedEffects_.insert(path);
    return true;
}

// At effects volume 0.5, a gain of 1 gives 0.25 and a gain of 2 gives 0.5. At effects volume 1, a
// gain of 3 gives 1.5, which is clamped to 1.
float AudioEngine::effectVolume(float gain) const { return clampVolume(effectsVolume_ * gain / 2); }

void AudioEngine::forgetEnded() {
    std::erase_if(effects_, [this](const auto& effect) { return !backend_->isEffectActive(effect.first); });
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = resolve(file);
    if (path.empty() || !holdEffect(path)) return 0;
    // Pruning before each start keeps effects_ from growing with every short effect that has run
    // out by itself.
    forgetEnded();
    const unsigned id = nextId_;
    if (!backend_->playEffect(id, path, {effectVolume(gain), loop, pitch, pan})) return 0;
    // The id is used up only when a voice has started. After the largest unsigned value it goes
    // back to 1, not 0, because 0 tells the caller that nothing was started.
    nextId_ = id == std::numeric_limits<unsigned>::max() ? 1 : id + 1;
    effects_[id] = gain;
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    // An id that is not in effects_, such as 0 or one already stopped, never reaches the backend.
    if (effects_.erase(id)) backend_->stopEffect(id);
}

void AudioEngine::pauseEffect(unsigned id) {
    if (effects_.contains(id)) backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    if (effects_.contains(id)) backend_->resumeEffect(id);
}

void AudioEngine::stopAllEffects() {
    for (const auto& [id, gain] : effects_) backend_->stopEffect(id);
    effects_.clear();
}

void AudioEngine::pauseAllEffects() {
    forgetEnded();
    for (const auto& [id, gain] : effects_) backend_->pauseEffect(id);
}

void AudioEngine::resumeAllEffects() {
    forgetEnded();
    for (const auto& [id, gain] : effects_) backend_->resumeEffect(id);
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) holdEffect(path);
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty() || loadedEffects_.erase(path) == 0) return;
    backend_->unloadEffect(path);
    // The backend has just stopped the voices that used this data, so they now count as inactive
    // and their ids leave effects_.
    forgetEnded();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    forgetEnded();
    // Each volume is worked out again from the stored gain, not from the last volume, so turning
    // effects down to 0 and back up restores their ratios.
    for (const auto& [id, gain] : effects_) backend_->setEffectVolume(id, effectVolume(gain));
}

bool AudioEngine::holdMusic(const std::string& path) {
    if (path == musicPath_) return true;
    if (!backend_->loadMusic(path)) {
        reportUndecodable(path);
        return false;
    }
    // The path and state change only after a successful load. On failure the backend keeps its old
    // track, and these fields must go on describing it.
    musicPath_ = path;
    musicState_ = MusicState::Stopped;  // loading replaced the track that was playing
    return true;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    if (path.empty() || !holdMusic(path)) return;
    backend_->playMusic(loop, musicVolume_);
    musicState_ = MusicState::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    backend_->stopMusic();
    musicState_ = MusicState::Stopped;
    // Without releaseData, musicPath_ stays set, and the next play of the same file passes
    // holdMusic without loading.
    if (releaseData && !musicPath_.empty()) {
        backend_->releaseMusic();
        musicPath_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    if (musicState_ != MusicState::Playing) return;
    backend_->pauseMusic();
    musicState_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicState_ != MusicState::Paused) return;
    backend_->resumeMusic();
    musicState_ = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // musicState_ stays Playing when a track without looping reaches its end, so the backend has
    // to be asked as well.
    return musicState_ == MusicState::Playing && backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) holdMusic(path);
}

}  // namespace engine
