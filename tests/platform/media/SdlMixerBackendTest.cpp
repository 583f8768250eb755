/*
 * Runs the SDL mixer backend through the audio engine, without needing real sound hardware. The
 * fixture writes a generated tone and an undecodable file into a temp resource root, and each test
 * picks the SDL audio driver through the environment before anything opens the device. Two tests
 * open the backend themselves and hand it to a local engine; the last goes through the shared
 * engine to reach the silent fallback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/AudioEngine.h"
#include "platform/media/SdlMixerBackend.h"
#include "platform/store/FileUtils.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::ScopedEnv;
using testsupport::TempDir;
using testsupport::writeBytes;

namespace {

// Lowest byte first, whatever the host's byte order: 22050 (0x5622) in 4 bytes is 22 56 00 00.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A RIFF/WAVE file of 16-bit mono PCM: a quarter second of a 440 Hz tone.
std::string toneWave() {
    // Integer division gives 5512 samples, so 11024 bytes of data.
    constexpr std::uint32_t rate = 22050, samples = rate / 4;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The product is a double from the first factor on, so dividing by the integer rate loses
        // no fraction. The peak of 8000 stays well inside the 16-bit range.
        auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        putLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header make 36. Here it is 36 + 11024 = 11060.
    putLittleEndian(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);        // format chunk size
    putLittleEndian(wav, 1, 2);         // PCM
    putLittleEndian(wav, 1, 2);         // mono
    putLittleEndian(wav, rate, 4);
    putLittleEndian(wav, rate * 2, 4);  // bytes a second
    putLittleEndian(wav, 2, 2);         // bytes a frame
    putLittleEndian(wav, 16, 2);        // bits a sample
    wav += "data";
    putLittleEndian(wav, static_cast<std::uint32_t>(data.size()), 4);
    return wav + data;
}

class SdlMixerBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::resetInstance();
        FileUtils::getInstance().setResourceRoot(root);
        writeBytes(root + "tone.wav", toneWave());
        writeBytes(root + "broken.wav", "RIFF\x10\0\0\0WAVEnot a sound");
    }
    void TearDown() override {
        // Drops the shared engine that the fallback test creates, so a later test in the same
        // process can't inherit it.
        AudioEngine::setInstance(nullptr);
        FileUtils::resetInstance();
    }

    TempDir dir;
    // Initialised from dir, so it has to be declared after it.
    const std::string root = dir.file("assets/");
};

// Every test process gets a fresh SDL: CTest runs each test on its own.
TEST_F(SdlMixerBackendTest, TheDummyDriverPlaysAGeneratedWave) {
    // SDL reads this variable when audio starts, so it must be set before the backend is opened.
    // Declared first, it is also restored last, after the engine is gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<AudioBackend> backend = openSdlMixerBackend();
    ASSERT_NE(backend, nullptr);
    // Taken before the move, which leaves backend empty. The engine owns the mixer from then on,
    // so this pointer is good only while audio lives.
    AudioBackend* mixer = backend.get();
    AudioEngine audio(std::move(backend));

    unsigned id = audio.playEffect("tone.wav", true, 1, 0.5f, 2.0f);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(mixer->isEffectActive(id));
    audio.pauseEffect(id);
    EXPECT_TRUE(mixer->isEffectActive(id));  // a paused channel stays taken
    audio.setEffectsVolume(0.5f);
    audio.resumeEffect(id);
    unsigned other = audio.playEffect("tone.wav", true, 1, -1, 0.1f);
    EXPECT_NE(other, id);
    audio.stopEffect(id);
    EXPECT_FALSE(mixer->isEffectActive(id));
    EXPECT_TRUE(mixer->isEffectActive(other));
    // The first effect is already stopped, so this shows that unloading a file also ends an effect
    // still playing from it.
    audio.unloadEffect("tone.wav");
    EXPECT_FALSE(mixer->isEffectActive(other));

    audio.playBackgroundMusic("tone.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.25f);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Started again so that the device is in use for the refusal below, and so that the engine is
    // destroyed with a track running.
    audio.playBackgroundMusic("tone.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // The mixer is process-wide: a second device is refused while this one is open.
    LogCapture log;
    // The capture begins just above, so the one line counted is the refusal's own.
    EXPECT_EQ(openSdlMixerBackend(), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SdlMixerBackendTest, AFileThatDoesNotDecodePlaysNothingAndIsLoggedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<AudioBackend> backend = openSdlMixerBackend();
    ASSERT_NE(backend, nullptr);
    AudioEngine audio(std::move(backend));
    // A good track has to be playing first, so that the failed switch below has something to leave
    // undisturbed.
    audio.playBackgroundMusic("tone.wav");

    LogCapture log;
    // An id of 0 means nothing was played. The repeat and the music attempt fail on the same file,
    // and all three together log one line.
    EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
    EXPECT_EQ(audio.playEffect("broken.wav"), 0u);
    audio.playBackgroundMusic("broken.wav");
    ASSERT_EQ(log.lines.size(), 1u);  // once for the file
    EXPECT_NE(log.lines[0].find("broken.wav"), std::string::npos);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());  // the track that played goes on
}

TEST_F(SdlMixerBackendTest, WithoutADeviceTheEngineFallsBackToSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The capture must exist before getInstance, because the line is logged while the shared
    // engine is being built.
    LogCapture log;
    AudioEngine& audio = AudioEngine::getInstance();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("sound is off"), std::string::npos);

    // With no device the engine still hands out non-zero effect ids and tracks whether music is
    // playing, so callers need no special case for silence.
    EXPECT_NE(audio.playEffect("tone.wav"), 0u);
    audio.playBackgroundMusic("tone.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Playing without a device adds no lines; the one from start-up is all.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
