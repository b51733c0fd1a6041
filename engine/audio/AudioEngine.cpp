/*
 * Plays one piece of background music and a set of overlapping sound effects through SDL_mixer.
 * The device is opened on first need. If that fails, the engine stays silent but still tracks
 * music state and volumes, so callers need no special case. Effects are loaded once into m_chunks
 * and reused until they are unloaded or the engine shuts down, while music is loaded anew for each
 * playback. Calls that reach the mixer are guarded by the device state or by data that exists only
 * while the device is open.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

namespace {
// Also the upper bound of the effect ids that playEffect hands out, which run from 1 to this
// number.
constexpr int kChannels = 16;

// Maps 0..1 onto the mixer's integer range, where 0.5 becomes 64 of 128. The setters clamp their
// input, so the result stays within range.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine audio;
    return audio;
}

// SDL may already be shut down by the host when statics die, so the device is only closed
// through an explicit `shutdown`.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::open() {
    if (m_device == Device::Open) return true;
    // A failure is remembered, so the device is not retried, nor the message logged again, on
    // every sound. Only shutdown clears it.
    if (m_device == Device::Failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio is off (no audio driver: {}); the game runs silent", SDL_GetError());
        m_device = Device::Failed;
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio is off (no audio device: {}); the game runs silent", Mix_GetError());
        // Undoes the steps that had succeeded, so a failed open leaves nothing initialised.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_device = Device::Failed;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Volumes may have been set while the device was closed, when the setters only store them, so
    // they are applied here.
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    Mix_Volume(-1, mixerVolume(m_effectsVolume));
    m_device = Device::Open;
    return true;
}

bool AudioEngine::isSilent() {
    return !open();
}

void AudioEngine::shutdown() {
    // The logical state is reset even if no device was ever opened. The volumes survive and apply
    // again after the next open.
    m_music = MusicState::Stopped;
    m_musicFile.clear();
    m_effectsPaused = false;
    if (m_device == Device::Open) {
        // Sounds are halted first, then their data is freed, and only then is the mixer closed.
        // Freeing needs the mixer to be still open.
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [name, chunk] : m_chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_chunks.clear();
    m_reported.clear();
    // Closed, and not Failed, lets a later call try the device again.
    m_device = Device::Closed;
}

void AudioEngine::reportMissing(std::string_view what, std::string_view file) {
    // The insert succeeds only the first time a file name is seen, which limits the log to one
    // line per file until shutdown.
    if (m_reported.insert(std::string(file)).second)
        log("{} {} cannot be played; it stays silent", what, file);
}

void AudioEngine::freeMusic() {
    if (!m_musicData) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_musicData);
    m_musicData = nullptr;
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    stopBackgroundMusic();
    m_musicFile = std::string(file);
    m_musicLoops = loop;
    // Set before the device is tried, so music that cannot be heard still counts as playing and
    // can be paused and resumed.
    m_music = MusicState::Playing;
    if (!open()) return;
    auto path = FileUtils::instance().fullPathFor(file);
    m_musicData = path ? Mix_LoadMUS(path->c_str()) : nullptr;
    if (!m_musicData) {
        reportMissing("music", file);
        return;
    }
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    // The mixer counts plays here, so 1 means once. For effects it counts extra repeats, so
    // playEffect passes 0 for a single play.
    if (Mix_PlayMusic(m_musicData, loop ? -1 : 1) != 0) reportMissing("music", file);
}

void AudioEngine::stopBackgroundMusic() {
    freeMusic();
    m_music = MusicState::Stopped;
    m_musicFile.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    if (m_music != MusicState::Playing) return;
    m_music = MusicState::Paused;
    if (m_musicData) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (m_music != MusicState::Paused) return;
    m_music = MusicState::Playing;
    if (m_musicData) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    // Without loaded music there is no end to detect, so a silent track reports playing until it
    // is stopped.
    if (m_music != MusicState::Playing) return false;
    // Audible music that was not looped ends by itself.
    if (m_musicData && !m_musicLoops && !Mix_PlayingMusic()) m_music = MusicState::Stopped;
    return m_music == MusicState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (m_device == Device::Open) Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

Mix_Chunk* AudioEngine::chunkFor(std::string_view file) {
    if (!open()) return nullptr;
    // Only successful loads are cached. A file that failed is looked up again on the next call,
    // though it is not logged again.
    if (auto it = m_chunks.find(file); it != m_chunks.end()) return it->second;
    auto path = FileUtils::instance().fullPathFor(file);
    Mix_Chunk* chunk = path ? Mix_LoadWAV(path->c_str()) : nullptr;
    if (!chunk) {
        reportMissing("sound effect", file);
        return nullptr;
    }
    m_chunks.emplace(std::string(file), chunk);
    return chunk;
}

int AudioEngine::playEffect(std::string_view file, bool loop) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Channel -1 asked for any free one. If none is available the effect is dropped and 0 is
    // returned.
    if (channel < 0) return 0;
    Mix_Volume(channel, mixerVolume(m_effectsVolume));
    // An effect begun during a general pause is held too and starts to sound with
    // resumeAllEffects.
    if (m_effectsPaused) Mix_Pause(channel);
    // Shifted by one so that 0 can mean that nothing was played.
    return channel + 1;
}

void AudioEngine::stopEffect(int id) {
    // The lower bound matters: id 0 would become channel -1, which the mixer takes as all
    // channels.
    if (m_device == Device::Open && id >= 1 && id <= kChannels) Mix_HaltChannel(id - 1);
}

void AudioEngine::pauseAllEffects() {
    m_effectsPaused = true;
    if (m_device == Device::Open) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    m_effectsPaused = false;
    if (m_device == Device::Open) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    if (m_device == Device::Open) Mix_HaltChannel(-1);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (m_device == Device::Open) Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

void AudioEngine::preloadEffect(std::string_view file) {
    chunkFor(file);
}

void AudioEngine::unloadEffect(std::string_view file) {
    auto it = m_chunks.find(file);
    // Chunks are stored only while the device is open and shutdown empties the map, so a hit here
    // implies an open mixer.
    if (it == m_chunks.end()) return;
    // A chunk still sounding must be silenced before it is freed.
    for (int channel = 0; channel < kChannels; ++channel) {
        // Both tests are needed, as a channel can still refer to its last chunk after the sound
        // has ended.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == it->second) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

}  // namespace engine
