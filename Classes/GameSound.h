/// Turns the game's numbered sounds into files and plays them, as the player's switches allow.
#pragma once

#include <map>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

enum class SoundBackground { None, Main, Game };

enum class SoundEffect {
    Match1 = 1,
    Match2,
    Match3,
    Match4,
    Match5,
    Match6,
    BreakingBall,
    ClearOneRow,
    Explosion,
    ClearOneColor = 10,
    DotsCollect,
    BreakingStone,
    BreakingBlack,
    BreakingBall2,
    NoMatch,
    StarCollect,
    PropsUse,
    LifeUse,
    NewRecord,
    StarCollect1 = 20,
    StarCollect2,
    StarCollect3,
    ButtonClick,
    GameSuccess,
    GameFailed,
    CoinsFly,
    Coins,
    Good,
    Nice,
    Cool = 30,
    Great,
    Perfect,
    BonusTime,
    ReadyGo,
    Eat,
    Dead,
    IceDisappear,
    CoinsFall,
    LivesFall,
    OpenBox = 40,
};

class GameSound final : public engine::Object {
public:
    static GameSound& sharedGameSound() { return engine::shared<GameSound>(); }
    /// Empty for a number that is no sound.
    static std::string_view fileWithSoundBackground(SoundBackground track);
    static std::string_view fileWithSoundEffect(SoundEffect effect);

    /// The track that is playing goes on undisturbed.
    void playBackground(SoundBackground track);
    void stopBackground();
    void playLastBackgroundSound();
    /// Fades the present track out and the other in, at the whole range of volume a second.
    void fadeToBackground(SoundBackground track, float volume);
    void setBackgroundVolume(float volume);
    void pauseGameSound();
    void resumeGameSound();
    void preloadBackground(SoundBackground track);

    /// Gives the id for `stopEffect`, or 0 when nothing plays.
    unsigned playEffect(SoundEffect effect, bool loop = false);
    /// Drops an effect that was started this way less than a tenth of a second ago.
    unsigned playSoundEffectWithoutRepeat(SoundEffect effect);
    /// Must run every frame.
    void updateForSoundWithoutRepeat(float dt);
    void stopEffect(unsigned soundId);
    void preloadEffect(SoundEffect effect);
    void unloadEffect(SoundEffect effect);

private:
    void startTrack(SoundBackground track);
    void updateFade(float dt);

    std::map<SoundEffect, float> m_secondsSinceStart;
    SoundBackground m_currentBackground = SoundBackground::None;
    SoundBackground m_targetBackground = SoundBackground::None;
    SoundBackground m_lastBackground = SoundBackground::None;
    float m_targetVolume = 0;
};

inline GameSound& gameSound() {
    return GameSound::sharedGameSound();
}
