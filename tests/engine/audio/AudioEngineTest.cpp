/*
 * Plays short generated WAV files through the shared AudioEngine and checks its answers against
 * what SDL_mixer reports. The device is opened on first use, with the driver the environment names
 * at that moment, so the fixture shuts the engine down before each test and a test can still
 * choose another driver. Log lines are collected because a failure must show up there once and no
 * more.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TestFolder.h"

namespace engine::test {
namespace {

// A mono 16-bit PCM WAV file of a quiet tone.
std::string wav(int milliseconds) {
    // Two seconds give 44100 samples. The product is 32 bits wide, which suffices up to about 194
    // seconds.
    const uint32_t rate = 22050, samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    std::string data;
    // Lowest byte first, the order WAV files use, whatever the machine's own order is.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) data += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    data += "RIFF";
    // The size leaves out the first 8 bytes: 36 bytes of header remain, plus two for each sample.
    put(36 + samples * 2, 4);
    data += "WAVEfmt ";
    // In order: length of this block, PCM, one channel, sample rate, bytes per second, bytes per
    // sample, bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    data += "data";
    put(samples * 2, 4);
    // A sawtooth that repeats every 50 samples, about 441 Hz, and rises to only 1960 of 32767.
    for (uint32_t i = 0; i < samples; ++i) put(static_cast<uint16_t>((i % 50) * 40), 2);
    return data;
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        setLogObserver([this](std::string_view line) { logs.emplace_back(line); });
        // SDL's dummy driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder.write("music/theme.wav", wav(2000));
        folder.write("music/short.wav", wav(100));
        folder.write("sound/hit.wav", wav(1500));
        FileUtils::instance().setSearchRoots({folder.str()});
        audio.shutdown();
        // The volumes belong to the shared engine and would otherwise carry over from the test
        // before.
        audio.setBackgroundMusicVolume(1);
        audio.setEffectsVolume(1);
    }
    void TearDown() override {
        audio.shutdown();
        // One test names a driver that does not exist; this undoes it.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setLogObserver({});
    }
    AudioEngine& audio = AudioEngine::instance();
    TestFolder folder;
    std::vector<std::string> logs;
};

TEST_F(Audio, WithoutADeviceTheMusicStateIsStillKept) {
    // Takes effect because the set-up has just shut the engine down, so the next play opens the
    // device anew.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio.setBackgroundMusicVolume(0);
    audio.playBackgroundMusic("battle.mp3", true);
    EXPECT_TRUE(audio.isSilent());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "battle.mp3");
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.f);

    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("default.mp3", true);
    EXPECT_EQ(audio.currentMusic(), "default.mp3");
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");

    // Zero stands for no effect started; real ones are numbered from 1.
    EXPECT_EQ(audio.playEffect("sound/hit.wav"), 0);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.effectsPaused());
    EXPECT_EQ(logs.size(), 1u);  // the missing device, once
}

TEST_F(Audio, MusicPlaysPausesResumesAndFollowsTheVolume) {
    audio.playBackgroundMusic("music/theme.wav", true);
    ASSERT_FALSE(audio.isSilent());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());

    audio.setBackgroundMusicVolume(0.5f);
    // Passing -1 only asks for the volume. Half of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio.setBackgroundMusicVolume(3.f);
    // Values above 1 are cut to 1, both in the engine and in the mixer.
    EXPECT_EQ(audio.backgroundMusicVolume(), 1.f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    audio.stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(logs.empty());
}

TEST_F(Audio, MusicThatDoesNotLoopEndsByItself) {
    audio.playBackgroundMusic("music/short.wav", false);
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());
    // The sound lasts a tenth of a second; the deadline only keeps a failure from hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.isBackgroundMusicPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(Audio, MissingMusicIsSilenceAndOneLogLine) {
    for (int i = 0; i < 3; ++i) audio.playBackgroundMusic("battle.mp3", true);
    EXPECT_FALSE(Mix_PlayingMusic());
    // The engine remembers what was asked for, even though the mixer plays nothing.
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "battle.mp3");
    audio.playBackgroundMusic("../battle.mp3", true);
    // One line for three requests of the same file, and one for the path that leads out of the
    // folder.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("battle.mp3"), std::string::npos);
}

TEST_F(Audio, EffectsPauseResumeAndStopTogether) {
    int first = audio.playEffect("sound/hit.wav");
    ASSERT_GT(first, 0);
    // The engine's number is the mixer's channel plus one.
    EXPECT_TRUE(Mix_Playing(first - 1));

    audio.pauseAllEffects();
    EXPECT_TRUE(Mix_Paused(first - 1));
    int second = audio.playEffect("sound/hit.wav", true);  // started while paused: stays paused
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Mix_Paused(second - 1));
    audio.resumeAllEffects();
    EXPECT_FALSE(Mix_Paused(first - 1));
    EXPECT_FALSE(Mix_Paused(second - 1));

    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(Mix_Volume(second - 1, -1), MIX_MAX_VOLUME / 4);
    audio.stopEffect(first);
    // Only the first stops; the second loops, so it cannot have ended by itself.
    EXPECT_FALSE(Mix_Playing(first - 1));
    EXPECT_TRUE(Mix_Playing(second - 1));
    audio.stopAllEffects();
    // With -1 the mixer returns how many channels are playing.
    EXPECT_EQ(Mix_Playing(-1), 0);

    EXPECT_EQ(audio.playEffect("sound/none.wav"), 0);
    EXPECT_EQ(audio.playEffect("sound/none.wav"), 0);
    // The second request for the missing file adds no further line.
    EXPECT_EQ(logs.size(), 1u);
}

}  // namespace
}  // namespace engine::test
