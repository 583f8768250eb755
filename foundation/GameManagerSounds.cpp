/*
 * Plays effects and music through the audio engine and stores the two volumes. The setters keep
 * the member, the engine and the store in step, while playSoundEffect tests the members and the
 * getters ask the engine.
 */
#include <cstdlib>
#include <string>

#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "platform/media/AudioEngine.h"
#include "platform/store/KeyValueStore.h"

void GameManager::playSoundEffect(int index) {
    // The effects volume silences music too; NaN counts as silence.
    if (!(soundVolume > 0)) return;
    if (index < 0 || index >= SOUND_EFFECT_COUNT) return;
    const SoundEffectEntry& entry = kSoundEffects[static_cast<size_t>(index)];
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    // Music replaces the current track and needs both volumes above zero; an effect needs only
    // soundVolume.
    if (!entry.music) {
        audio.playEffect(entry.file, false, 1.0f, 0.0f, entry.gain);
        return;
    }
    if (!(musicVolume > 0)) return;
    audio.stopBackgroundMusic(false);
    audio.playBackgroundMusic(entry.file, true);
}

void GameManager::setMusicVolumn(float volume) {
    musicVolume = volume;
    engine::AudioEngine::getInstance().setBackgroundMusicVolume(volume);
    engine::KeyValueStore::getInstance().setFloatForKey("MusicVolumn", volume);
}

void GameManager::setSoundVolumn(float volume) {
    soundVolume = volume;
    engine::AudioEngine::getInstance().setEffectsVolume(volume);
    engine::KeyValueStore::getInstance().setFloatForKey("SoundVolumn", volume);
}

float GameManager::getMusicVolumn() const {
    const float x = 100 * engine::AudioEngine::getInstance().getBackgroundMusicVolume();
    // Two straight lines that meet at 0.1 when x is 30: engine volume 0.65 gives 0.1 + 35 * 0.9 /
    // 70 = 0.55, 0.15 gives 15 / 300 = 0.05, and 1 gives 1.
    return x > 30 ? 0.1f + (x - 30) * 0.9f / 70 : x / 300;
}

float GameManager::getSoundVolumn() const { return engine::AudioEngine::getInstance().getEffectsVolume(); }

void GameManager::preLoadAllSoundEffect() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    for (int i = 0; i < 9; ++i) audio.preloadEffect("footStep" + std::to_string(std::rand() % 9) + ".mp3");
    audio.preloadEffect("waterSplash.mp3");
}
