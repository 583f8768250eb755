#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/media/AudioBackend.h"

namespace engine {

// Sound effects and one background-music track. Main thread only.
//
// Files are resource names resolved through FileUtils (the search path "sound" finds "scene1.mp3"):
// a name that is missing or refused (absolute, "..") plays nothing and is logged once per name, a
// file that cannot be decoded likewise once per file; playEffect then returns 0, which is never an
// effect id, and the music stays as it was.
//
// Volumes are 0..1 (values outside are clamped, NaN is 0). An effect's gain may exceed 1: the mixer
// plays it at min(1, effectsVolume × gain / 2), so gain 2 is full volume and the ratio between gains
// holds up to that cap. Changing the effects volume applies to the effects still playing; changing
// the music volume applies to the music playing.
class AudioEngine {
public:
    // The process-wide engine, made on first use on the sound device, or silent when no device
    // opens (one log line).
    static AudioEngine& getInstance();
    // Replaces the process-wide engine (tests: one on a RecordingAudioBackend; a headless host: a
    // silent one). Null destroys it, and the next getInstance makes the default one again.
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Loads the file's data on first use and keeps it until unloadEffect. Pan: -1 left .. 1 right.
    // The id stays valid until the effect ends or is stopped; 0 when nothing was started.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    // Stops the effects playing the file and frees its data.
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // Starts the file from its beginning, also when it is already playing. The engine holds one
    // track's data: playing or preloading another file replaces it (stopping the current music).
    void playBackgroundMusic(const std::string& file, bool loop = true);
    // Keeping the data means the next play of the same file does not load it again.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Only paused music resumes: stopped music stays stopped.
    void resumeBackgroundMusic();
    // Started, neither paused nor stopped, and not at the end of a track played without looping.
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void preloadBackgroundMusic(const std::string& file);

private:
    enum class MusicState { Stopped, Playing, Paused };

    // The file's full path, or "" (logged once per name) when it is missing or refused.
    std::string resolve(const std::string& file);
    bool holdEffect(const std::string& path);
    bool holdMusic(const std::string& path);
    void reportUndecodable(const std::string& path);
    float effectVolume(float gain) const;
    // Drops the effects that have ended from effects_.
    void forgetEnded();

    std::unique_ptr<AudioBackend> backend_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    unsigned nextId_ = 1;
    std::map<unsigned, float> effects_;  // effects that may still sound: id -> gain
    std::unordered_set<std::string> loadedEffects_;  // full paths
    std::string musicPath_;  // the held track; "" when none
    MusicState musicState_ = MusicState::Stopped;
    std::unordered_set<std::string> reportedNames_;
    std::unordered_set<std::string> reportedPaths_;
};

}  // namespace engine
