#pragma once
#include <array>

// The game's sounds, by the index callers pass to GameManager::playSoundEffect.
enum SoundEffectIndex : int {
    SOUND_SKILL_AURORA = 0,
    SOUND_SKILL_WIND,
    SOUND_SKILL_RAINBOW,
    SOUND_CREATE_ANIMAL,
    SOUND_CREATE_DECO,
    SOUND_CREATE_RELIC,
    SOUND_POPUP_CREATE,
    SOUND_POPUP_NEGA,
    SOUND_POPUP_NORMAL,
    SOUND_BTN_UPGRADE,
    SOUND_ANIMAL_TAP_1,
    SOUND_ANIMAL_TAP_2,
    SOUND_GRASS_1,
    SOUND_GRASS_2,
    SOUND_GRASS_3,
    SOUND_GRASS_4,
    SOUND_BTN_MENU_DOWN,
    SOUND_BTN_MENU_UP,
    SOUND_BTN_POSI,
    SOUND_BTN_NEGA,
    SOUND_SCENE_1,
    SOUND_SCENE_2,
    SOUND_SCENE_3,
    SOUND_SCENE_4,
    MUSIC_TITLE,
    MUSIC_MAIN,
    SOUND_EFFECT_COUNT
};

// One row of the sound table. Music rows loop as background music; effect rows play once at their gain.
struct SoundEffectEntry {
    const char* file;
    float gain;
    bool music;
};

// The main game's music track.
inline constexpr const char* kMainMusicFile = "sound/BGM_main.mp3";

// The grass sounds are quiet: a twentieth of the other effects.
inline constexpr std::array<SoundEffectEntry, SOUND_EFFECT_COUNT> kSoundEffects = {{
    {"sound/skill_aurora.mp3", 2.0f, false},
    {"sound/skill_wind.mp3", 2.0f, false},
    {"sound/skill_rainbow.mp3", 2.0f, false},
    {"sound/create_animal.mp3", 2.0f, false},
    {"sound/create_deco.mp3", 2.0f, false},
    {"sound/create_relic.mp3", 2.0f, false},
    {"sound/popup_create.mp3", 2.0f, false},
    {"sound/popup_nega.mp3", 2.0f, false},
    {"sound/popup_normal.mp3", 2.0f, false},
    {"sound/btn_upgrade.mp3", 2.0f, false},
    {"sound/animal_tap_1.mp3", 2.0f, false},
    {"sound/animal_tap_2.mp3", 2.0f, false},
    {"sound/grass1.mp3", 0.1f, false},
    {"sound/grass2.mp3", 0.1f, false},
    {"sound/grass3.mp3", 0.1f, false},
    {"sound/grass4.mp3", 0.1f, false},
    {"sound/btn_menu_down.mp3", 2.0f, false},
    {"sound/btn_menu_up.mp3", 2.0f, false},
    {"sound/btn_posi.mp3", 2.0f, false},
    {"sound/btn_nega.mp3", 2.0f, false},
    {"scene1.mp3", 2.0f, false},  // found through the "sound" search path
    {"sound/scene2.mp3", 2.0f, false},
    {"sound/scene3.mp3", 2.0f, false},
    {"sound/scene4.mp3", 2.0f, false},
    {"sound/BGM_title.mp3", 1.0f, true},
    {kMainMusicFile, 1.0f, true},
}};
