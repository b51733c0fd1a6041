// Background music and sound effects.
//
// The device is opened on first use. Without one (no sound card, a failing driver) the engine
// runs silent yet keeps its state, so the game and its tests still see which music plays, paused
// or not, at what volume. A music or effect file that cannot be found or decoded is silence and
// one log line, never an error. Main thread only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library's own name for it
struct Mix_Chunk;

namespace engine {

class AudioEngine {
public:
    static AudioEngine& instance();
    ~AudioEngine();

    // Stops everything, frees the sounds and closes the device; the next call opens it again.
    void shutdown();
    // True when no device could be opened.
    bool isSilent();

    // Replaces the current music. With `loop` false the music ends on its own (when audible).
    void playBackgroundMusic(std::string_view file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Playing and not paused; audible or silent.
    bool isBackgroundMusicPlaying();
    bool isBackgroundMusicPaused() const { return m_music == MusicState::Paused; }
    // The file last given to `playBackgroundMusic`; empty once stopped.
    const std::string& currentMusic() const { return m_musicFile; }
    // 0 (mute) to 1; values outside are clamped.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return m_musicVolume; }

    // Plays an effect; returns its id, 0 when it cannot be heard (missing file, silent mode).
    int playEffect(std::string_view file, bool loop = false);
    void stopEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    bool effectsPaused() const { return m_effectsPaused; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    // Decodes an effect ahead of its first use / forgets it.
    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);

private:
    AudioEngine() = default;
    enum class MusicState { Stopped, Playing, Paused };

    bool open();
    Mix_Chunk* chunkFor(std::string_view file);
    void freeMusic();
    void reportMissing(std::string_view what, std::string_view file);

    enum class Device { Closed, Open, Failed };
    Device m_device = Device::Closed;
    MusicState m_music = MusicState::Stopped;
    std::string m_musicFile;
    bool m_musicLoops = true;
    _Mix_Music* m_musicData = nullptr;
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
    bool m_effectsPaused = false;
    std::map<std::string, Mix_Chunk*, std::less<>> m_chunks;
    std::set<std::string, std::less<>> m_reported;
};

}  // namespace engine
