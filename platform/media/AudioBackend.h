#pragma once
#include <algorithm>
#include <string>

namespace engine {

// A volume brought into 0..1; NaN counts as silence.
inline float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

// How one effect voice is to sound. `volume` is already the mixer's 0..1 value.
struct EffectVoice {
    float volume = 1;
    bool loop = false;
    float pitch = 1;
    float pan = 0;  // -1 left .. 1 right
};

// What makes the sound. AudioEngine owns the rules (names, volumes, which data is loaded, the music's
// state); a backend only loads data by full path and drives voices, known by the engine's effect ids.
// Main thread only. Calls naming an effect id or a path the backend does not hold are no-ops.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Effect data, by full path. false when the file cannot be decoded.
    virtual bool loadEffect(const std::string& path) = 0;
    // Stops the voices playing it, then frees it.
    virtual void unloadEffect(const std::string& path) = 0;
    // `path` has been loaded. false when no voice could be started.
    virtual bool playEffect(unsigned id, const std::string& path, const EffectVoice& voice) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void setEffectVolume(unsigned id, float volume) = 0;
    // Still sounding or paused; false once it has ended or was stopped.
    virtual bool isEffectActive(unsigned id) const = 0;

    // One music track is held at a time. On success the new track replaces the held one (stopping
    // it); on failure the held track is left as it was.
    virtual bool loadMusic(const std::string& path) = 0;
    virtual void releaseMusic() = 0;
    // Plays the held track from its beginning.
    virtual void playMusic(bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Whether the started track is still going: false once a track played without looping has
    // reached its end. (Stop and pause are the engine's to remember.)
    virtual bool isMusicPlaying() const = 0;
};

}  // namespace engine
