/*
 * Builds the two switches and flips the matching setting when one is pressed. The callbacks never
 * look at the button's face, so each switch has to be made from the current setting for the two to
 * agree.
 */
#include "GameLayer/Common/Widgets/SoundSwitches.h"

#include "GameLayer/Common/Buttons.h"
#include "Model/GameData/Player/DataSource.h"

using namespace engine;

namespace {

void musicMenuItemAction(SoundBackground track) {
    GameSound& sound = gameSound();
    sound.playEffect(SoundEffect::ButtonClick);
    // Flipped first and read again below, so the test sees the new value: going from off to on
    // starts the track.
    appSetting().setIsBackgroundSoundOn(!appSetting().getIsBackgroundSoundOn());
    if (appSetting().getIsBackgroundSoundOn())
        sound.playBackground(track);
    else
        sound.stopBackground();
}

void soundMenuItemAction() {
    // In this order the click is heard only when the sound has just come on.
    appSetting().setIsEffectSoundOn(!appSetting().getIsEffectSoundOn());
    gameSound().playEffect(SoundEffect::ButtonClick);
}

}  // namespace

MenuItem* musicSwitch(const std::string& folder, SoundBackground track) {
    MenuItem* item = switchButton(folder + "/btn_music_on.png", folder + "/btn_music_off.png",
                                  appSetting().getIsBackgroundSoundOn());
    // The track is captured by value, because the callback runs long after this function has
    // returned.
    item->setCallback([track] { musicMenuItemAction(track); });
    return item;
}

MenuItem* soundSwitch(const std::string& folder) {
    MenuItem* item =
        switchButton(folder + "/btn_sound_on.png", folder + "/btn_sound_off.png", appSetting().getIsEffectSoundOn());
    item->setCallback(soundMenuItemAction);
    return item;
}
