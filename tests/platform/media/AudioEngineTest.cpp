/*
 * Drives the process-wide AudioEngine and checks what reaches a RecordingAudioBackend, which notes
 * loads, volumes and states. A test creates files with addSound, calls the engine through audio(),
 * then reads the outcome through recorded. Effects are many and are named by the id that
 * playEffect returns, with 0 for a failed play, while music is a single track. The engine owns the
 * backend, so recorded may be used only until TearDown drops the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioEngine.h"
#include "platform/media/RecordingAudioBackend.h"
#include "platform/store/FileUtils.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using State = RecordingAudioBackend::State;
using testsupport::LogCapture;
using testsupport::TempDir;
using testsupport::writeBytes;

namespace {

// The process-wide engine on a recording backend, with resources in a temp folder searched through
// "sound" as the game sets it up.
class AudioEngineTest : public ::testing::Test {
protected:
    // FileUtils is reset first so that no root or search path from an earlier test is left to find
    // files in.
    void SetUp() override {
        FileUtils::resetInstance();
        FileUtils::getInstance().setResourceRoot(root);
        FileUtils::getInstance().addSearchPath("sound");
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The pointer has to be taken here, because the move in the next line leaves backend null.
        recorded = backend.get();
        AudioEngine::setInstance(std::make_unique<AudioEngine>(std::move(backend)));
    }
    // Runs before the members are destroyed, so the temp folder still exists while the engine goes
    // away. After it, recorded points to nothing usable.
    void TearDown() override {
        AudioEngine::setInstance(nullptr);
        FileUtils::resetInstance();
    }

    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    // Creates the resource and gives its full path. The recording backend decodes nothing.
    std::string addSound(const std::string& name) {
        // The name is joined straight on, which works because root ends in a slash.
        writeBytes(root + name, "sound");
        return FileUtils::getInstance().fullPathForFilename(name);
    }
    int linesNaming(const LogCapture& log, const std::string& name) const {
        int n = 0;
        for (const std::string& line : log.lines) n += line.find(name) != std::string::npos;
        return n;
    }

    TempDir dir;
    // Members are initialised in the order they are declared, so root must stay below dir, which
    // it calls.
    const std::string root = dir.file("assets/");
    RecordingAudioBackend* recorded = nullptr;
};

TEST_F(AudioEngineTest, EffectsPlayAtVolumeTimesGainOverTwoCappedAtOne) {
    addSound("sound/popup_normal.mp3");
    struct Case {
        float volume, gain, expected;
    };
    // The expected value is half of volume times gain, held between 0 and 1: 0.5 and 0.1 give
    // 0.025, 1 and 4 give 2 and are cut to 1, and 1 and -1 give -0.5 and are raised to 0.
    const Case cases[] = {
        {0, 2.0f, 0},   {0, 1.0f, 0},      {0, 0.1f, 0},
        {0.5f, 2.0f, 0.5f}, {0.5f, 1.0f, 0.25f}, {0.5f, 0.1f, 0.025f},
        {1, 2.0f, 1},   {1, 1.0f, 0.5f},   {1, 0.1f, 0.05f},
        {1, 4.0f, 1},   {0.5f, 4.0f, 1},   {1, -1.0f, 0},  // capped; a negative gain is silence
    };
    for (const Case& c : cases) {
        audio().setEffectsVolume(c.volume);
        // After the name come loop, pitch, pan and gain.
        unsigned id = audio().playEffect("sound/popup_normal.mp3", false, 1, 0, c.gain);
        // These two stop the test on failure, since the next line follows the pointer.
        ASSERT_NE(id, 0u);
        ASSERT_NE(recorded->effect(id), nullptr);
        EXPECT_FLOAT_EQ(recorded->effect(id)->voice.volume, c.expected) << "volume " << c.volume << " gain " << c.gain;
    }
    // The game's grass taps (gain 0.1) sound at a twentieth of its other effects (gain 2).
    audio().setEffectsVolume(0.5f);
    float loud = recorded->effect(audio().playEffect("sound/popup_normal.mp3", false, 1, 0, 2.0f))->voice.volume;
    float grass = recorded->effect(audio().playEffect("sound/popup_normal.mp3", false, 1, 0, 0.1f))->voice.volume;
    // At volume 0.5 the loud effect gets 0.5 * 2 / 2 = 0.5 and the grass 0.5 * 0.1 / 2 = 0.025, a
    // twentieth of it.
    EXPECT_FLOAT_EQ(grass * 20, loud);
}

TEST_F(AudioEngineTest, AnEffectKeepsItsLoopPitchAndPanAndGetsItsOwnId) {
    std::string path = addSound("sound/skill_wind.mp3");
    // Passing only the name also checks the default arguments: no loop, pitch 1, pan 0 and gain 1.
    unsigned once = audio().playEffect("sound/skill_wind.mp3");
    unsigned looped = audio().playEffect("sound/skill_wind.mp3", true, 1.5f, -0.25f, 2.0f);
    EXPECT_NE(once, 0u);
    EXPECT_NE(looped, once);

    const auto* a = recorded->effect(once);
    ASSERT_NE(a, nullptr);
    // The backend is given the full path, not the name the caller used.
    EXPECT_EQ(a->path, path);
    EXPECT_FALSE(a->voice.loop);
    EXPECT_FLOAT_EQ(a->voice.pitch, 1);
    EXPECT_FLOAT_EQ(a->voice.pan, 0);
    EXPECT_FLOAT_EQ(a->voice.volume, 0.5f);  // the defaults: volume 1, gain 1

    const auto* b = recorded->effect(looped);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->voice.loop);
    EXPECT_FLOAT_EQ(b->voice.pitch, 1.5f);
    EXPECT_FLOAT_EQ(b->voice.pan, -0.25f);
    // Gain 2 at volume 1 gives 1 * 2 / 2 = 1, the loudest an effect can be.
    EXPECT_FLOAT_EQ(b->voice.volume, 1);
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN has its own row because every comparison with it is false, so it could slip through a
    // clamp built from comparisons; it must come out as 0.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {nan, 0}, {0, 0}, {1, 1}};
    for (const auto& [set, expected] : cases) {
        audio().setEffectsVolume(set);
        audio().setBackgroundMusicVolume(set);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), expected) << set;
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), expected) << set;
        // No music has been loaded in this test, so the volume is handed to the backend at once
        // and not only when a track starts.
        EXPECT_FLOAT_EQ(recorded->music().volume, expected) << set;
    }
}

TEST_F(AudioEngineTest, TheEffectsVolumeRetunesTheEffectsStillPlaying) {
    addSound("sound/skill_aurora.mp3");
    unsigned looped = audio().playEffect("sound/skill_aurora.mp3", true, 1, 0, 2.0f);
    unsigned grass = audio().playEffect("sound/skill_aurora.mp3", true, 1, 0, 0.1f);
    unsigned ended = audio().playEffect("sound/skill_aurora.mp3", false, 1, 0, 2.0f);
    // Makes the third effect run out by hand, so that the volume change finds both playing and
    // finished effects.
    recorded->endEffect(ended);

    audio().setEffectsVolume(0.5f);
    // Each effect is retuned with the gain it was started with: 0.5 * 2 / 2 = 0.5 here and 0.5 *
    // 0.1 / 2 = 0.025 for the grass.
    EXPECT_FLOAT_EQ(recorded->effect(looped)->voice.volume, 0.5f);
    EXPECT_FLOAT_EQ(recorded->effect(grass)->voice.volume, 0.025f);
    EXPECT_FLOAT_EQ(recorded->effect(ended)->voice.volume, 1);  // left alone
}

TEST_F(AudioEngineTest, AMissingFilePlaysNothingAndIsLoggedOnce) {
    addSound("sound/BGM_title.mp3");
    // Started before the capture so that a good track is playing when the missing ones are asked
    // for.
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    LogCapture log;

    EXPECT_EQ(audio().playEffect("sound/grass1.mp3"), 0u);
    EXPECT_EQ(audio().playEffect("sound/grass1.mp3", false, 1, 0, 0.1f), 0u);
    // Preloading shares the once-per-file message with playing, so the three calls for this file
    // log a single line.
    audio().preloadEffect("sound/grass1.mp3");
    audio().playBackgroundMusic("sound/main_theme.mp3");
    audio().playBackgroundMusic("sound/main_theme.mp3");
    audio().preloadBackgroundMusic("sound/main_theme.mp3");

    EXPECT_TRUE(recorded->effects().empty());
    EXPECT_EQ(linesNaming(log, "grass1.mp3"), 1);
    EXPECT_EQ(linesNaming(log, "main_theme.mp3"), 1);
    // The music that was playing goes on.
    EXPECT_EQ(recorded->music().path, FileUtils::getInstance().fullPathForFilename("sound/BGM_title.mp3"));
    EXPECT_EQ(recorded->music().plays, 1);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // Calls naming the id 0 that a failed play returned do nothing.
    audio().stopEffect(0);
    audio().pauseEffect(0);
    audio().resumeEffect(0);
}

TEST_F(AudioEngineTest, NamesLeavingTheResourceFolderAreRefused) {
    // What each name would reach if it were followed.
    addSound("x.wav");
    // Both copies exist, so a refusal cannot be mistaken for a missing file: taken from the root,
    // "../x.wav" leads to this one, and taken through "sound" it leads to the one inside the
    // folder.
    writeBytes(dir.file("x.wav"), "outside");
    const std::string names[] = {"../x.wav", "sound/../../x.wav", dir.file("x.wav")};
    for (const std::string& name : names) {
        // A new capture for each name, so the count of one covers just the three calls below,
        // effects and music together.
        LogCapture log;
        EXPECT_EQ(audio().playEffect(name), 0u) << name;
        EXPECT_EQ(audio().playEffect(name), 0u) << name;
        audio().playBackgroundMusic(name);
        EXPECT_EQ(linesNaming(log, name), 1) << name;
    }
    EXPECT_TRUE(recorded->effects().empty());
    EXPECT_EQ(recorded->musicLoads(dir.file("x.wav")), 0);
    EXPECT_EQ(recorded->music().plays, 0);
}

TEST_F(AudioEngineTest, EffectDataLoadsOnceUntilUnloaded) {
    std::string path = addSound("sound/scene1.mp3");
    audio().preloadEffect("scene1.mp3");  // found through the "sound" search path
    unsigned looped = audio().playEffect("scene1.mp3", true);
    // Loaded data is kept under the full path, so both names share one load.
    audio().playEffect("sound/scene1.mp3");  // the same file by another name
    EXPECT_EQ(recorded->effectLoads(path), 1);
    // Two plays make two effects; the preload loads data without starting one.
    EXPECT_EQ(recorded->effects().size(), 2u);

    audio().unloadEffect("scene1.mp3");
    EXPECT_FALSE(recorded->holdsEffect(path));
    // An effect cannot outlive its data: unloading stops it even while it loops.
    EXPECT_EQ(recorded->effect(looped)->state, State::Stopped);

    audio().playEffect("scene1.mp3");
    // The data is gone after the unload, so playing loads it a second time without being asked to
    // preload.
    EXPECT_EQ(recorded->effectLoads(path), 2);
}

TEST_F(AudioEngineTest, MusicStoppedKeepingItsDataPlaysAgainWithoutReloading) {
    std::string title = addSound("sound/BGM_title.mp3");
    std::string main = addSound("sound/BGM_main.mp3");

    audio().playBackgroundMusic("sound/BGM_title.mp3");
    // Without an argument the stop keeps the track loaded; passing true, as further down, releases
    // it and leaves the backend's path empty.
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(recorded->music().path, title);  // still held
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    // Playing it while it plays starts it again from the beginning, still without a load.
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    EXPECT_EQ(recorded->musicLoads(title), 1);
    // Counts starts, not loads: the first play, the one after the stop and the restart while
    // playing.
    EXPECT_EQ(recorded->music().plays, 3);
    EXPECT_TRUE(recorded->music().loop);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    audio().stopBackgroundMusic(true);
    EXPECT_EQ(recorded->music().path, "");
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    EXPECT_EQ(recorded->musicLoads(title), 2);

    // One track is held: another file replaces it, and coming back loads the first again.
    audio().playBackgroundMusic("sound/BGM_main.mp3");
    // The track is already held, so this preload must not load it again.
    audio().preloadBackgroundMusic("sound/BGM_main.mp3");
    EXPECT_EQ(recorded->musicLoads(main), 1);
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    // The title has been loaded at first, after its release and now after the main track took its
    // place.
    EXPECT_EQ(recorded->musicLoads(title), 3);
}

TEST_F(AudioEngineTest, PreloadedMusicWaitsForPlay) {
    std::string title = addSound("sound/BGM_title.mp3");
    audio().preloadBackgroundMusic("sound/BGM_title.mp3");
    EXPECT_EQ(recorded->musicLoads(title), 1);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Preloading only fetches the data; it neither starts the music nor counts as a play.
    EXPECT_EQ(recorded->music().plays, 0);
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    // The play below the preload uses the data already held, so the count stays at one.
    EXPECT_EQ(recorded->musicLoads(title), 1);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MusicPausesAndResumesButStoppedMusicStaysStopped) {
    addSound("sound/BGM_main.mp3");
    audio().playBackgroundMusic("sound/BGM_main.mp3");
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(recorded->music().state, State::Paused);
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(recorded->music().state, State::Playing);

    // Music switched off, then the end of a video resumes: nothing starts.
    audio().stopBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(recorded->music().state, State::Stopped);
    // Pausing stopped music must not mark it as paused, or the resume that follows would start it.
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    EXPECT_EQ(recorded->music().state, State::Stopped);
    // Neither resume counts as a play, so only the first start is recorded.
    EXPECT_EQ(recorded->music().plays, 1);
}

TEST_F(AudioEngineTest, MusicPlayedOnceIsNotPlayingAfterItsEnd) {
    addSound("sound/scene2.mp3");
    // Music loops unless told otherwise, so false is needed for a track that can end.
    audio().playBackgroundMusic("sound/scene2.mp3", false);
    EXPECT_FALSE(recorded->music().loop);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // The engine is not told to stop here; it has to learn from the backend that the track is
    // over.
    recorded->endMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, TheMusicVolumeAppliesToTheMusicPlaying) {
    addSound("sound/BGM_title.mp3");
    addSound("sound/BGM_main.mp3");
    audio().playBackgroundMusic("sound/BGM_title.mp3");
    EXPECT_FLOAT_EQ(recorded->music().volume, 1);
    audio().setBackgroundMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(recorded->music().volume, 0.3f);
    // The new volume reaches the running track without pausing or stopping it.
    EXPECT_EQ(recorded->music().state, State::Playing);
    // A track started later starts at the volume set.
    audio().playBackgroundMusic("sound/BGM_main.mp3");
    EXPECT_FLOAT_EQ(recorded->music().volume, 0.3f);
}

TEST_F(AudioEngineTest, EffectsPauseResumeAndStopOneByOneOrAllTogether) {
    addSound("sound/skill_rainbow.mp3");
    unsigned a = audio().playEffect("sound/skill_rainbow.mp3", true);
    unsigned b = audio().playEffect("sound/skill_rainbow.mp3", true);
    unsigned ended = audio().playEffect("sound/skill_rainbow.mp3");
    // An effect that has run out stays in the record, so the checks below can show that pausing,
    // resuming and stopping all effects pass it by.
    recorded->endEffect(ended);
    // Follows the pointer without a check, so it is meant only for ids that playEffect returned in
    // this test.
    auto state = [&](unsigned id) { return recorded->effect(id)->state; };

    audio().pauseEffect(a);
    EXPECT_EQ(state(a), State::Paused);
    EXPECT_EQ(state(b), State::Playing);
    audio().resumeEffect(a);
    EXPECT_EQ(state(a), State::Playing);

    audio().pauseAllEffects();
    EXPECT_EQ(state(a), State::Paused);
    EXPECT_EQ(state(b), State::Paused);
    // Brings back both loops but must not revive the finished effect.
    audio().resumeAllEffects();
    EXPECT_EQ(state(a), State::Playing);
    EXPECT_EQ(state(b), State::Playing);

    audio().stopEffect(a);
    EXPECT_EQ(state(a), State::Stopped);
    // The first loop was stopped by its id, so this call has only the second left to stop.
    audio().stopAllEffects();
    EXPECT_EQ(state(b), State::Stopped);
    // Still Ended rather than Stopped: an effect that finished by itself keeps that state.
    EXPECT_EQ(state(ended), State::Ended);
    // Paused effects stop too.
    unsigned c = audio().playEffect("sound/skill_rainbow.mp3", true);
    audio().pauseEffect(c);
    audio().stopAllEffects();
    EXPECT_EQ(state(c), State::Stopped);
}

}  // namespace
