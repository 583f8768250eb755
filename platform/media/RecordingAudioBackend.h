#pragma once
#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "platform/media/AudioBackend.h"

namespace engine {

// A backend for tests: it plays nothing and remembers everything. Effects and music keep sounding
// until stopped, unless a test ends them (endEffect, endMusic) as a finished sound would.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class State { Playing, Paused, Stopped, Ended };

    struct Effect {
        unsigned id = 0;
        std::string path;
        EffectVoice voice;  // voice.volume follows setEffectVolume
        State state = State::Playing;
    };

    struct Music {
        std::string path;  // the held track; empty when none
        State state = State::Stopped;
        bool loop = false;
        float volume = 0;
        int plays = 0;  // playMusic calls, restarts included
    };

    // Every effect started, in order. Entries stay where they are as more start.
    const std::deque<Effect>& effects() const { return effects_; }
    // The effect started under `id`, or null.
    const Effect* effect(unsigned id) const;
    // How often the file was loaded.
    int effectLoads(const std::string& path) const { return count(effectLoads_, path); }
    int musicLoads(const std::string& path) const { return count(musicLoads_, path); }
    bool holdsEffect(const std::string& path) const { return held_.contains(path); }
    const Music& music() const { return music_; }

    // The sound reached its end.
    void endEffect(unsigned id);
    void endMusic();

    bool loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(unsigned id, const std::string& path, const EffectVoice& voice) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void setEffectVolume(unsigned id, float volume) override;
    bool isEffectActive(unsigned id) const override;

    bool loadMusic(const std::string& path) override;
    void releaseMusic() override;
    void playMusic(bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override { music_.volume = volume; }
    bool isMusicPlaying() const override;

private:
    static int count(const std::map<std::string, int>& counts, const std::string& path);
    Effect* find(unsigned id);
    // Changes `state` to `to` when it is one of `from`, as a real voice would.
    static void move(State& state, std::initializer_list<State> from, State to);
    void moveEffect(unsigned id, std::initializer_list<State> from, State to);

    std::deque<Effect> effects_;
    std::map<std::string, int> effectLoads_;
    std::map<std::string, int> musicLoads_;
    std::set<std::string> held_;  // loaded effect paths
    Music music_;
};

}  // namespace engine
