#pragma once
#include "platform/media/AudioBackend.h"

namespace engine {

// No sound device: everything loads and nothing is heard. An effect ends as soon as it starts;
// music goes on (silently) until it is stopped.
class SilentAudioBackend final : public AudioBackend {
public:
    bool loadEffect(const std::string&) override { return true; }
    void unloadEffect(const std::string&) override {}
    bool playEffect(unsigned, const std::string&, const EffectVoice&) override { return true; }
    void stopEffect(unsigned) override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void setEffectVolume(unsigned, float) override {}
    bool isEffectActive(unsigned) const override { return false; }

    bool loadMusic(const std::string&) override { return true; }
    void releaseMusic() override {}
    void playMusic(bool, float) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    bool isMusicPlaying() const override { return true; }
};

}  // namespace engine
