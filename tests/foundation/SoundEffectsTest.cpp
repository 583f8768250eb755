/*
 * Checks what GameManager::playSoundEffect makes of an index, as seen through the recording audio
 * backend. The fixture adds a resource for each expected effect and for the two music files, and
 * the tests then set both volumes and read back what was recorded. Effect rows add to a growing
 * list, while the two music rows act on one music slot with its own path, state and play count.
 * The volumes gate playback, so a test that expects sound has to call volumes() first. The last
 * two tests cover the volume setters and getters themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/SoundEffects.h"
#include "tests/foundation/FoundationTestSupport.h"

using foundationtest::FoundationTest;
using State = engine::RecordingAudioBackend::State;

namespace {

// One expected row of the effect table, kept apart from kSoundEffects so that a change there shows
// up as a failure.
struct Row {
    // Must equal the row's position in kEffects, because the first test expects index + 1 recorded
    // effects after playing it.
    int index;
    const char* file;
    // Factor before halving: 2.0 plays at the full effects volume, 0.1 at 0.05 of it.
    float gain;
};

// The table as the sound assets are named.
const std::vector<Row> kEffects = {
    {0, "sound/skill_aurora.mp3", 2.0f},  {1, "sound/skill_wind.mp3", 2.0f},   {2, "sound/skill_rainbow.mp3", 2.0f},
    {3, "sound/create_animal.mp3", 2.0f}, {4, "sound/create_deco.mp3", 2.0f},  {5, "sound/create_relic.mp3", 2.0f},
    {6, "sound/popup_create.mp3", 2.0f},  {7, "sound/popup_nega.mp3", 2.0f},   {8, "sound/popup_normal.mp3", 2.0f},
    {9, "sound/btn_upgrade.mp3", 2.0f},   {10, "sound/animal_tap_1.mp3", 2.0f}, {11, "sound/animal_tap_2.mp3", 2.0f},
    {12, "sound/grass1.mp3", 0.1f},       {13, "sound/grass2.mp3", 0.1f},      {14, "sound/grass3.mp3", 0.1f},
    {15, "sound/grass4.mp3", 0.1f},       {16, "sound/btn_menu_down.mp3", 2.0f}, {17, "sound/btn_menu_up.mp3", 2.0f},
    {18, "sound/btn_posi.mp3", 2.0f},     {19, "sound/btn_nega.mp3", 2.0f},    {20, "sound/scene1.mp3", 2.0f},
    {21, "sound/scene2.mp3", 2.0f},       {22, "sound/scene3.mp3", 2.0f},      {23, "sound/scene4.mp3", 2.0f},
};

class SoundEffectsTest : public FoundationTest {
protected:
    // The returned paths are kept because the music tests compare them with the path the backend
    // was given.
    void SetUp() override {
        FoundationTest::SetUp();
        for (const Row& row : kEffects) addResource(row.file);
        titlePath = addResource("sound/BGM_title.mp3");
        mainPath = addResource(kMainMusicFile);
    }
    // Goes through the public setters, so the values also land in the key-value store.
    static void volumes(float music, float sound) {
        manager()->setMusicVolumn(music);
        manager()->setSoundVolumn(sound);
    }
    // Counts from the start of the test, so expectations add up over several plays.
    size_t effectCount() const { return audioRecord->effects().size(); }

    std::string titlePath, mainPath;
};

TEST_F(SoundEffectsTest, EffectRowsPlayOnceAtTheirFileAndGain) {
    // At 0.5 the expected voice volumes are 0.5 * 2 / 2 = 0.5 for most rows and 0.5 * 0.1 / 2 =
    // 0.025 for the grass.
    volumes(1, 0.5f);
    for (const Row& row : kEffects) {
        manager()->playSoundEffect(row.index);
        // An ASSERT, because back() on an empty list in the next step would be undefined.
        ASSERT_EQ(effectCount(), static_cast<size_t>(row.index + 1));
        const auto& played = audioRecord->effects().back();
        EXPECT_EQ(played.path, files().fullPathForFilename(row.file)) << row.index;
        // The mixer's volume is effects volume × gain / 2, so the grass stays at a twentieth.
        EXPECT_FLOAT_EQ(played.voice.volume, 0.5f * row.gain / 2) << row.index;
        EXPECT_FALSE(played.voice.loop) << row.index;
        EXPECT_FLOAT_EQ(played.voice.pitch, 1.0f);
        EXPECT_FLOAT_EQ(played.voice.pan, 0.0f);
    }
    EXPECT_EQ(audioRecord->music().plays, 0);
    // The table holds the bare name, unlike the "sound/" paths above. The std::string makes this
    // compare characters, not pointers.
    EXPECT_EQ(kSoundEffects[SOUND_SCENE_1].file, std::string("scene1.mp3"));  // found through "sound"
}

TEST_F(SoundEffectsTest, MusicRowsLoopAndRestart) {
    volumes(1, 1);
    manager()->playSoundEffect(MUSIC_TITLE);
    EXPECT_EQ(audioRecord->music().path, titlePath);
    EXPECT_EQ(audioRecord->music().state, State::Playing);
    EXPECT_TRUE(audioRecord->music().loop);
    manager()->playSoundEffect(MUSIC_TITLE);
    EXPECT_EQ(audioRecord->music().plays, 2);  // from its beginning again
    EXPECT_EQ(audioRecord->musicLoads(titlePath), 1);  // its data was kept
    manager()->playSoundEffect(MUSIC_MAIN);
    EXPECT_EQ(audioRecord->music().path, mainPath);
    EXPECT_TRUE(audioRecord->music().loop);
    EXPECT_EQ(effectCount(), 0u);
}

// The music volume is 1 here, so it is the effects volume of 0 that keeps the music row from
// starting.
TEST_F(SoundEffectsTest, EffectVolumeZeroSilencesMusicToo) {
    volumes(1, 0);
    manager()->playSoundEffect(MUSIC_MAIN);
    manager()->playSoundEffect(SOUND_POPUP_NORMAL);
    EXPECT_EQ(audioRecord->music().plays, 0);
    EXPECT_EQ(effectCount(), 0u);
}

// At music volume 0 a music row is ignored completely: it neither switches the file nor restarts
// the one playing, so plays stays at 1. Effects depend on their own volume and still sound.
TEST_F(SoundEffectsTest, MusicVolumeZeroLeavesTheCurrentMusicAlone) {
    volumes(1, 1);
    manager()->playSoundEffect(MUSIC_TITLE);
    manager()->setMusicVolumn(0);
    manager()->playSoundEffect(MUSIC_MAIN);
    manager()->playSoundEffect(MUSIC_TITLE);
    EXPECT_EQ(audioRecord->music().path, titlePath);
    EXPECT_EQ(audioRecord->music().state, State::Playing);
    EXPECT_EQ(audioRecord->music().plays, 1);
    manager()->playSoundEffect(SOUND_BTN_POSI);
    EXPECT_EQ(effectCount(), 1u);
}

TEST_F(SoundEffectsTest, IndicesOutsideTheTableAndTheLaunchVolumesPlayNothing) {
    manager()->playSoundEffect(SOUND_POPUP_NORMAL);  // before launch both volumes are 0
    volumes(1, 1);
    // The last value is INT_MIN. Written as -2147483648 it would have a wider type than int, and
    // the braced list needs one common type.
    for (int index : {-1, 26, 1000, -2147483647 - 1}) manager()->playSoundEffect(index);
    EXPECT_EQ(effectCount(), 0u);
    EXPECT_EQ(audioRecord->music().plays, 0);
}

// The manager and the store keep 1.5 as given, while the engine reports 1.0 for the same call. The
// flush count is taken first, so a setter that flushed would be noticed.
TEST_F(SoundEffectsTest, SettersStoreWithoutClampOrFlush) {
    const int flushes = store().getFlushCount();
    volumes(0.25f, 1.5f);
    EXPECT_FLOAT_EQ(manager()->musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(manager()->soundVolume, 1.5f);
    EXPECT_FLOAT_EQ(store().getFloatForKey("MusicVolumn"), 0.25f);
    EXPECT_FLOAT_EQ(store().getFloatForKey("SoundVolumn"), 1.5f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getEffectsVolume(), 1.0f);  // the engine's own range
    EXPECT_EQ(store().getFlushCount(), flushes);
}

TEST_F(SoundEffectsTest, MusicVolumeReadsBackOnTheSettingsCurve) {
    const std::vector<std::pair<float, float>> cases = {{1.0f, 1.0f}, {0.3f, 0.1f}, {0.15f, 0.05f}, {0.0f, 0.0f},
                                                        {0.65f, 0.55f}};
    for (const auto& [volume, shown] : cases) {
        manager()->setMusicVolumn(volume);
        EXPECT_NEAR(manager()->getMusicVolumn(), shown, 1e-5) << volume;
    }
    // The effects volume has no such curve and reads back as it was set.
    manager()->setSoundVolumn(0.4f);
    EXPECT_FLOAT_EQ(manager()->getSoundVolumn(), 0.4f);
}

}  // namespace
