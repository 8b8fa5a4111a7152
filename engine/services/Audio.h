/// Plays one piece of music and any number of effects; without a device it keeps the same state in silence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Shared.h"

namespace engine {

class Audio {
public:
    Audio();
    ~Audio();

    /// Returns whether there is a sound device. Only the host calls this, so a headless run is silent.
    bool openDevice();

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return !m_musicFile.empty() && !m_musicPaused; }
    /// Empty when no music is playing or paused.
    const std::string& getMusicFile() const { return m_musicFile; }
    /// From 0 to 1.
    float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    void unloadEffect(std::string_view file);
    /// Returns an id for `stopEffect`, or 0 when the file is missing.
    unsigned playEffect(std::string_view file, bool loop = false);
    void stopEffect(unsigned id);

    /// Is told of every effect that starts, heard or not.
    void setEffectMonitor(std::function<void(std::string_view file)> monitor) { m_monitor = std::move(monitor); }

private:
    class Device;

    std::unique_ptr<Device> m_device;
    std::function<void(std::string_view)> m_monitor;
    std::string m_musicFile;
    float m_musicVolume = 1;
    bool m_musicPaused = false;
    unsigned m_lastEffectId = 0;
};

}  // namespace engine
