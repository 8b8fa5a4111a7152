// The game's sound table: guarded effects, the switches, and fading between tracks.
#include "GameSound.h"

#include <gmock/gmock.h>

#include "Model/GameData/Player/DataSource.h"
#include "engine/services/Audio.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Sound : public EngineTest {
protected:
    /// Without a device the files are only looked for.
    Sound() {
        for (const char* file : {"main.mp3", "game.mp3", "eat.wav", "openbox.wav"}) writeAsset(file, "");
        // The monitor receives the name of each effect's file as it is played, which lets a test
        // compare the order without a device.
        m_audio.setEffectMonitor([this](std::string_view file) { m_played.emplace_back(file); });
    }

    Audio& m_audio = shared<Audio>();
    std::vector<std::string> m_played;
};

TEST_F(Sound, AGuardedEffectPlaysOnceInATenthOfASecond) {
    // The rounds fall at 0, 0.06 and 0.12 seconds. The second Eat comes too early and is dropped,
    // the third is past 0.1 and plays. OpenBox sounds in between because the guard is kept per
    // effect.
    for (int i = 0; i < 3; ++i) {
        gameSound().playSoundEffectWithoutRepeat(SoundEffect::Eat);
        if (i == 1) gameSound().playSoundEffectWithoutRepeat(SoundEffect::OpenBox);
        gameSound().updateForSoundWithoutRepeat(0.06f);
    }
    EXPECT_THAT(m_played, ElementsAre("eat.wav", "openbox.wav", "eat.wav"));
    // A number outside the table plays nothing and returns 0, the same answer as for silenced
    // effects.
    EXPECT_EQ(gameSound().playEffect(static_cast<SoundEffect>(41)), 0u);
}

TEST_F(Sound, TheSwitchesSilenceMusicAndEffectsApart) {
    appSetting().setIsBackgroundSoundOn(false);
    gameSound().playBackground(SoundBackground::Main);
    EXPECT_FALSE(m_audio.isMusicPlaying());
    EXPECT_NE(gameSound().playEffect(SoundEffect::Eat), 0u);

    appSetting().setIsBackgroundSoundOn(true);
    appSetting().setIsEffectSoundOn(false);
    gameSound().playBackground(SoundBackground::Main);
    EXPECT_TRUE(m_audio.isMusicPlaying());
    EXPECT_EQ(gameSound().playEffect(SoundEffect::Eat), 0u);
}

TEST_F(Sound, AFadeTakesOneTrackDownBeforeTheOtherComesUp) {
    gameSound().playBackground(SoundBackground::Main);
    gameSound().fadeToBackground(SoundBackground::Game, 0.3f);
    // Half a second in, the old track is halfway down from full volume. The new one starts after
    // that and rises to 0.3, the volume asked for, not to 1.
    pass(0.5f);
    EXPECT_EQ(m_audio.getMusicFile(), "main.mp3");
    EXPECT_NEAR(m_audio.getMusicVolume(), 0.5, 0.02);
    pass(1);
    EXPECT_EQ(m_audio.getMusicFile(), "game.mp3");
    EXPECT_EQ(m_audio.getMusicVolume(), 0.3f);

    gameSound().fadeToBackground(SoundBackground::None, 1);
    pass(1);
    // Fading to None also replaces the remembered track, so there is nothing to resume.
    gameSound().playLastBackgroundSound();
    EXPECT_FALSE(m_audio.isMusicPlaying());
}

}  // namespace
