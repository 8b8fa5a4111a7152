#include "GameLayer/Common/Widgets/SoundSwitches.h"

#include "GameLayer/Common/Buttons.h"
#include "Model/GameData/Player/DataSource.h"

using namespace engine;

namespace {

void musicMenuItemAction(SoundBackground track) {
    GameSound& sound = gameSound();
    sound.playEffect(SoundEffect::ButtonClick);
    appSetting().isBackgroundSoundOn = !appSetting().isBackgroundSoundOn;
    if (appSetting().isBackgroundSoundOn)
        sound.playBackground(track);
    else
        sound.stopBackground();
}

void soundMenuItemAction() {
    // In this order the click is heard only when the sound has just come on.
    appSetting().isEffectSoundOn = !appSetting().isEffectSoundOn;
    gameSound().playEffect(SoundEffect::ButtonClick);
}

}  // namespace

MenuItem* musicSwitch(const std::string& folder, SoundBackground track) {
    MenuItem* item =
        switchButton(folder + "/btn_music_on.png", folder + "/btn_music_off.png", appSetting().isBackgroundSoundOn);
    item->setCallback([track] { musicMenuItemAction(track); });
    return item;
}

MenuItem* soundSwitch(const std::string& folder) {
    MenuItem* item =
        switchButton(folder + "/btn_sound_on.png", folder + "/btn_sound_off.png", appSetting().isEffectSoundOn);
    item->setCallback(soundMenuItemAction);
    return item;
}
