/*
 * Resolves sound names to files, decodes each file once and plays it through SDL_mixer. Audio
 * keeps the state that callers see, such as the music's name and volume and the last effect id,
 * and keeps it the same way with or without a Device. The Device owns the open mixer and the
 * decoded sounds, and is made once openDevice has opened both the audio subsystem and the mixer. A
 * request runs from the asset name through the FileSystem to a cache keyed by full path, and then
 * to the mixer.
 */
#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 samples last about 23 ms; a larger buffer would delay each sound
// further.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kForever = -1;

/// The file is closed here because the mixer, when asked to, leaves some damaged ones open.
Mix_Chunk* loadEffect(const char* path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
    // The 0 tells the mixer not to close the file, which leaves the unique_ptr as its one closer.
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

/// Decoded sounds by path. One that cannot be decoded is reported once and remembered as null.
template <class Sound, void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& path, Sound* (*load)(const char*)) {
        // A new path gets a null entry first. When loading fails the null stays, so later calls
        // return it without reading the file again, until the entry is removed.
        const auto [entry, isNew] = m_sounds.try_emplace(path, nullptr, Free);
        if (isNew) entry->second.reset(load(path.c_str()));
        if (isNew && !entry->second) logWarning("damaged sound: %s", path.c_str());
        return entry->second.get();
    }
    void remove(const std::string& path) { m_sounds.erase(path); }
    void clear() { m_sounds.clear(); }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> m_sounds;
};

}  // namespace

class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kEffectChannels); }
    ~Device() {
        // The caches are emptied by hand because members are destroyed after this body, when the
        // mixer would already be closed.
        m_music.clear();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Music* music(const std::string& path) { return m_music.get(path, Mix_LoadMUS); }
    Mix_Chunk* effect(const std::string& path) { return m_effects.get(path, loadEffect); }
    void unloadEffect(const std::string& path) { m_effects.remove(path); }

    void playEffect(const std::string& path, bool loop, unsigned id) {
        Mix_Chunk* chunk = effect(path);
        // The first -1 asks for any free channel. With all 24 busy the call returns -1 and the
        // effect goes unheard.
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? kForever : 0) : -1;
        if (channel >= 0) m_channelIds[channel] = id;
    }
    void stopEffect(unsigned id) {
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (m_channelIds[channel] == id) Mix_HaltChannel(channel);
    }

private:
    SoundCache<Mix_Music, Mix_FreeMusic> m_music;
    SoundCache<Mix_Chunk, Mix_FreeChunk> m_effects;
    // The id last started on each channel. Reuse overwrites it, so the id of an ended effect
    // cannot stop its successor. Zero marks a channel not used yet, which is why Audio::stopEffect
    // turns 0 away.
    std::array<unsigned, kEffectChannels> m_channelIds{};
};

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (m_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0)
            m_device = std::make_unique<Device>();
        else
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!m_device) log("no sound device: %s", SDL_GetError());
    return m_device != nullptr;
}

void Audio::preloadMusic(std::string_view file) {
    if (const auto path = shared<FileSystem>().findAsset(file); path && m_device) m_device->music(*path);
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    const auto path = shared<FileSystem>().findAsset(file);
    if (!path) return;
    m_musicFile = file;
    if (Mix_Music* music = m_device ? m_device->music(*path) : nullptr) Mix_PlayMusic(music, loop ? kForever : 0);
    // Hands the mixer the stored volume, which may have been set before there was a device.
    setMusicVolume(m_musicVolume);
}

void Audio::stopMusic() {
    m_musicFile.clear();
    m_musicPaused = false;
    if (m_device) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_device) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    // The mixer counts in whole steps up to 128, so 0.3 gives 38.4 and is rounded to 38.
    if (m_device) Mix_VolumeMusic(static_cast<int>(std::lround(m_musicVolume * MIX_MAX_VOLUME)));
}

void Audio::preloadEffect(std::string_view file) {
    if (const auto path = shared<FileSystem>().findAsset(file); path && m_device) m_device->effect(*path);
}

void Audio::unloadEffect(std::string_view file) {
    // Uses fullPathFor, not findAsset, so that unloading a file that is not there logs nothing.
    if (const auto path = shared<FileSystem>().fullPathFor(file); path && m_device) m_device->unloadEffect(*path);
}

unsigned Audio::playEffect(std::string_view file, bool loop) {
    const auto path = shared<FileSystem>().findAsset(file);
    if (!path) return 0;
    // From here on the effect counts as started: it gets an id and the monitor hears of it even if
    // nothing sounds.
    ++m_lastEffectId;
    if (m_device) m_device->playEffect(*path, loop, m_lastEffectId);
    if (m_monitor) m_monitor(file);
    return m_lastEffectId;
}

void Audio::stopEffect(unsigned id) {
    if (m_device && id != 0) m_device->stopEffect(id);
}

}  // namespace engine
