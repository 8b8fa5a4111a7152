/*
 * Plays music and effects through the audio service, as far as the player's settings allow, and
 * finds their files in tables by enum value. For music it remembers both the track that was
 * started and the one last asked for, so that the latter can be brought back. A fade runs as a
 * scheduled step that lowers the old track, starts the new one and then moves to the wanted
 * volume.
 */
#include "GameSound.h"

#include <algorithm>
#include <array>

#include "Model/GameData/Player/DataSource.h"
#include "engine/services/Audio.h"
#include "engine/time/Scheduler.h"

using namespace engine;

namespace {

constexpr std::string_view kFade = "fade";
constexpr float kShortestRepeat = 0.1f;

constexpr std::array kTracks{"main.mp3", "game.mp3"};
// In the order of `SoundEffect`, whose values start at 1. A file may serve two effects, as
// breaking_ball.wav does at 7 and 14.
constexpr std::array kEffects{
    "dots_match1.wav",
    "dots_match2.wav",
    "dots_match3.wav",
    "dots_match4.wav",
    "dots_match5.wav",
    "dots_match6.wav",
    "breaking_ball.wav",
    "effect_clear_one_row.wav",
    "effect_explosion.wav",
    "effect_clear_one_color.wav",
    "dots_collect.wav",
    "breaking_stone.wav",
    "breaking_black.wav",
    "breaking_ball.wav",
    "no_match.wav",
    "star_collect.wav",
    "props_use.wav",
    "life_use.wav",
    "new_record.wav",
    "star_collect1.wav",
    "star_collect2.wav",
    "star_collect3.wav",
    "button_Click.wav",
    "game_success.wav",
    "game_failed.wav",
    "coins_fly.wav",
    "coins.wav",
    "good.wav",
    "nice.wav",
    "cool.wav",
    "great.wav",
    "perfect.wav",
    "bonustime.wav",
    "readygo.wav",
    "eat.wav",
    "dead.wav",
    "ice_disappear.wav",
    "coinsfall.wav",
    "livesfall.wav",
    "openbox.wav",
};
// Stops the build if a file is added without its enum value or the reverse; two files swapped
// would go unnoticed.
static_assert(kEffects.size() == static_cast<std::size_t>(SoundEffect::OpenBox));

// The number 0 wraps round to the largest index and fails the range check, just like a number past
// the end. Both give an empty name, which callers take as nothing to play.
std::string_view numbered(const auto& files, auto number) {
    const auto index = static_cast<std::size_t>(number) - 1;
    return index < files.size() ? files[index] : "";
}

Audio& audio() {
    return shared<Audio>();
}

}  // namespace

std::string_view GameSound::fileWithSoundBackground(SoundBackground track) {
    return numbered(kTracks, track);
}

std::string_view GameSound::fileWithSoundEffect(SoundEffect effect) {
    return numbered(kEffects, effect);
}

void GameSound::playBackground(SoundBackground track) {
    if (track == SoundBackground::None) return stopBackground();
    // With music switched off the request is dropped, not remembered. A track that is already
    // current is left alone.
    if (!appSetting().getIsBackgroundSoundOn() || track == m_currentBackground) return;
    m_lastBackground = track;
    startTrack(track);
}

// Apart from `playBackground` so that `playLastBackgroundSound` can start a track that still
// counts as current.
void GameSound::startTrack(SoundBackground track) {
    if (fileWithSoundBackground(track).empty()) return;
    m_currentBackground = track;
    audio().playMusic(fileWithSoundBackground(track), true);
}

void GameSound::stopBackground() {
    // Without this the next step of a running fade would go on towards its target and start music
    // again.
    shared<Scheduler>().unschedule(this, kFade);
    audio().stopMusic();
    m_currentBackground = m_lastBackground = SoundBackground::None;
}

// After `stopBackground` the last track is `None`, which has no file, so nothing starts.
void GameSound::playLastBackgroundSound() {
    if (appSetting().getIsBackgroundSoundOn() && !audio().isMusicPlaying()) startTrack(m_lastBackground);
}

void GameSound::fadeToBackground(SoundBackground track, float volume) {
    if (track == m_currentBackground && volume == audio().getMusicVolume()) return;
    // The target counts as last asked for at once, even while the old track is still fading out.
    m_targetBackground = m_lastBackground = track;
    m_targetVolume = std::clamp(volume, 0.f, 1.f);
    shared<Scheduler>().schedule(this, kFade, [this](float dt) { updateFade(dt); });
}

// Volume changes by 1 a second: an old track at 0.5 is silent after about half a second. Only the
// step after that starts the new track, which then rises from there.
void GameSound::updateFade(float dt) {
    const float volume = audio().getMusicVolume();
    if (m_targetBackground != m_currentBackground)
        return volume > 0 ? setBackgroundVolume(volume - dt) : playBackground(m_targetBackground);

    // Moves by at most `dt` and lands exactly on the target, so the comparison below is met: with
    // a target of 1 and `dt` 0.1, 0.3 goes to 0.4 and 0.95 to 1.
    const float next = std::clamp(m_targetVolume, volume - dt, volume + dt);
    if (next == m_targetVolume) shared<Scheduler>().unschedule(this, kFade);
    setBackgroundVolume(next);
}

void GameSound::setBackgroundVolume(float volume) {
    audio().setMusicVolume(volume);
}

void GameSound::pauseGameSound() {
    audio().pauseMusic();
}

void GameSound::resumeGameSound() {
    // Music switched off during the pause stays paused.
    if (appSetting().getIsBackgroundSoundOn()) audio().resumeMusic();
}

void GameSound::preloadBackground(SoundBackground track) {
    if (const auto file = fileWithSoundBackground(track); !file.empty()) audio().preloadMusic(file);
}

// Returns 0 when nothing is played, whether the setting is off or the effect has no file.
unsigned GameSound::playEffect(SoundEffect effect, bool loop) {
    const auto file = fileWithSoundEffect(effect);
    return appSetting().getIsEffectSoundOn() && !file.empty() ? audio().playEffect(file, loop) : 0;
}

// A refused call does not restart the clock: of calls at 0, 0.06 and 0.12 seconds, the first and
// the third play.
unsigned GameSound::playSoundEffectWithoutRepeat(SoundEffect effect) {
    if (m_secondsSinceStart.contains(effect) && m_secondsSinceStart[effect] < kShortestRepeat) return 0;
    m_secondsSinceStart[effect] = 0;
    return playEffect(effect);
}

// The only place where the clocks advance. It must be called steadily, or an effect once played
// would be refused from then on.
void GameSound::updateForSoundWithoutRepeat(float dt) {
    for (auto& [effect, seconds] : m_secondsSinceStart) seconds += dt;
}

void GameSound::stopEffect(unsigned soundId) {
    audio().stopEffect(soundId);
}

void GameSound::preloadEffect(SoundEffect effect) {
    if (const auto file = fileWithSoundEffect(effect); !file.empty()) audio().preloadEffect(file);
}

// Effects that share a file are unloaded together.
void GameSound::unloadEffect(SoundEffect effect) {
    if (const auto file = fileWithSoundEffect(effect); !file.empty()) audio().unloadEffect(file);
}
