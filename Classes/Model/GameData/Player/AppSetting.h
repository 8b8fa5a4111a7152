/// The switches of the settings dialog.
#pragma once

#include "ZTKit/Data/ZTCoder.h"
#include "ZTKit/Text/ZTLanguageHelper.h"

struct AppSetting final : zentar::ZTCoding {
    /// The social network's buttons are not shown in simplified Chinese.
    static bool ifShowFaceBook() {
        return zentar::ZTLanguageHelper::getCurrentLanguage() != zentar::kZTLanguageChinese;
    }

    void encodeWithCoder(zentar::ZTCoder& coder) const override {
        coder.encodeBoolForKey(isBackgroundSoundOn, "isBackgroundSoundOn");
        coder.encodeBoolForKey(isEffectSoundOn, "isEffectSoundOn");
        coder.encodeBoolForKey(isLocalNotificationOn, "isLocalNotificationOn");
    }
    void initWithCoder(const zentar::ZTCoder& coder) override {
        isBackgroundSoundOn = coder.decodeBoolForKey("isBackgroundSoundOn", true);
        isEffectSoundOn = coder.decodeBoolForKey("isEffectSoundOn", true);
        isLocalNotificationOn = coder.decodeBoolForKey("isLocalNotificationOn", true);
    }

    bool isBackgroundSoundOn = true;
    bool isEffectSoundOn = true;
    bool isLocalNotificationOn = true;
};
