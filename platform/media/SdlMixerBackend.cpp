#include "platform/media/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"

namespace engine {
namespace {

// Taps can start many short effects at once.
constexpr int kChannels = 32;
constexpr int kChunkSize = 1024;  // frames per device buffer: short enough for tap sounds

bool deviceOpen = false;  // main thread only

// ALSA writes its complaints (no sound card, an unknown device) straight to stderr; they go to the log's debug
// level instead, so a machine without sound starts quietly and --verbose still shows them.
void alsaToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    logDebug("audio: ALSA %s:%d (%s): %s%s%s", file ? file : "?", line, function ? function : "?", message,
             error ? ": " : "", error ? snd_strerror(error) : "");
}

int mixerVolume(float volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

class SdlMixerBackend final : public AudioBackend {
public:
    explicit SdlMixerBackend(int channels) : owners_(static_cast<size_t>(channels), 0) { deviceOpen = true; }

    ~SdlMixerBackend() override {
        Mix_HaltChannel(-1);
        releaseMusic();
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
    }

    bool loadEffect(const std::string& path) override {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return false;
        unloadEffect(path);
        chunks_[path] = chunk;
        return true;
    }

    void unloadEffect(const std::string& path) override {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) return;
        Mix_FreeChunk(it->second);  // halts the channels playing it first
        chunks_.erase(it);
    }

    bool playEffect(unsigned id, const std::string& path, const EffectVoice& voice) override {
        auto it = chunks_.find(path);
        int channel = freeChannel();
        if (it == chunks_.end() || channel < 0) return false;
        // Volume and panning go on before the channel starts, so no buffer is mixed without them.
        Mix_Volume(channel, mixerVolume(voice.volume));
        setPan(channel, voice.pan);
        if (Mix_PlayChannel(channel, it->second, voice.loop ? -1 : 0) < 0) return false;
        owners_[static_cast<size_t>(channel)] = id;
        return true;
    }

    void stopEffect(unsigned id) override {
        if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
    }
    void pauseEffect(unsigned id) override {
        if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
    }
    void resumeEffect(unsigned id) override {
        if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
    }
    void setEffectVolume(unsigned id, float volume) override {
        if (int channel = channelOf(id); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
    }
    bool isEffectActive(unsigned id) const override { return channelOf(id) >= 0; }

    bool loadMusic(const std::string& path) override {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) return false;
        releaseMusic();
        music_ = music;
        return true;
    }

    void releaseMusic() override {
        if (!music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    void playMusic(bool loop, float volume) override {
        if (!music_) return;
        Mix_VolumeMusic(mixerVolume(volume));
        if (Mix_PlayMusic(music_, loop ? -1 : 0) < 0) log("audio: cannot play music (%s)", Mix_GetError());
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    bool isMusicPlaying() const override { return music_ && Mix_PlayingMusic(); }

private:
    // Only the main thread starts channels, so a channel found idle here stays idle until used.
    int freeChannel() const {
        for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        return -1;
    }

    // The channel still playing (or paused on) effect `id`, or -1 once it ended or was taken over.
    int channelOf(unsigned id) const {
        for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel) {
            if (owners_[static_cast<size_t>(channel)] == id && Mix_Playing(channel)) return channel;
        }
        return -1;
    }

    // -1 left .. 1 right; the centre (255, 255) removes the panning left from the channel's last use.
    static void setPan(int channel, float pan) {
        float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
        auto side = [](float level) { return static_cast<Uint8>(std::lround(255 * std::min(level, 1.0f))); };
        Mix_SetPanning(channel, side(1 - p), side(1 + p));
    }

    std::vector<unsigned> owners_;  // channel -> the effect id last started on it (0: none)
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioBackend> openSdlMixerBackend() {
    if (deviceOpen) {
        log("audio: the sound device is already in use; sound is off");
        return nullptr;
    }
    // The host handles quitting; SDL must not take over Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    snd_lib_error_set_handler(alsaToLog);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // formats that fail here fail per file later, logged
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kChunkSize) != 0) {
        log("audio: cannot open the sound device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlMixerBackend>(Mix_AllocateChannels(kChannels));
}

}  // namespace engine
