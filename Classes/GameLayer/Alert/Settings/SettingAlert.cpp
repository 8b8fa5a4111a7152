/*
 * Lays out the settings and sends each button on its way. Rating and help open as child dialogs
 * after touch has been stopped here, while support is handed to the platform helper and leaves
 * this dialog's touch as it is.
 */
#include "GameLayer/Alert/Settings/SettingAlert.h"

#include "GameLayer/Alert/Settings/HelpAlert.h"
#include "GameLayer/Alert/Settings/RateAlert.h"
#include "GameLayer/Common/Widgets/SoundSwitches.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "engine/text/Label.h"

using namespace engine;
using zentar::ZTGameCommon;

namespace {

constexpr float kCaptionHeight = 65;
constexpr Color kVersionColor{110, 183, 190};

}  // namespace

bool SettingAlert::createView() {
    // If the base can't build its view, nothing is placed and the failure is passed on.
    if (!AlertBase::createView()) return false;
    place(localizedSprite("SettingAlert/setting"), centredAt(1026));
    addCloseButton(dimmedButton("SettingAlert/close.png"), at(785, 969));
    // The switches go into the menu, not straight onto the dialog, because they are pressed like
    // the other buttons.
    placeOn(getMenu(), musicSwitch("SettingAlert", SoundBackground::Main), at(240, 771));
    placeOn(getMenu(), soundSwitch("SettingAlert"), at(624, 771));
    addButton(iconButton("SettingAlert/btn_rate_feedback.png", "SettingAlert/icon_rate.png", "SettingAlert/rate",
                         kCaptionHeight),
              centredAt(540), [this] { rateMenuItemAction(); });
    addButton(
        iconButton("SettingAlert/btn_help.png", "SettingAlert/icon_help.png", "SettingAlert/help", kCaptionHeight),
        centredAt(370), [this] { helpMenuItemAction(); });
    addButton(iconButton("SettingAlert/btn_rate_feedback.png", "SettingAlert/icon_feedback.png",
                         "SettingAlert/feedback", kCaptionHeight),
              centredAt(200), supportMenuItemAction);
    addVersion();
    return true;
}

void SettingAlert::addVersion() {
    Label* version = Label::create("Ver:" + ZTGameCommon::getAppVersion(), kSystemFontName, scaled(36));
    version->setColor(kVersionColor);
    place(anchored(version, kAnchorBottomRight), at(755, 69));
}

void SettingAlert::rateMenuItemAction() {
    clickAndStopTouch();
    // Without coins, the invitation shows its plain picture and promises no reward.
    openChild(RateAlert::create(false));
}

void SettingAlert::helpMenuItemAction() {
    clickAndStopTouch();
    // Help starts at its first page, as pages count from 1.
    openChild(HelpAlert::create(1));
}

// Static, as it uses nothing of the dialog; it can therefore be passed as a callback without
// capturing this.
void SettingAlert::supportMenuItemAction() {
    playClick();
    ZTGameCommon::showGameSupport();
}
