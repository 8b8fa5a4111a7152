/// The switches of the settings dialog.
#pragma once

#include "Model/GameData/Player/SavedFields.h"
#include "ZTKit/Text/ZTLanguageHelper.h"

struct AppSetting final : zentar::ZTCoding {
    /// The social network's buttons are not shown in simplified Chinese.
    static bool ifShowFaceBook() {
        return zentar::ZTLanguageHelper::getCurrentLanguage() != zentar::kZTLanguageChinese;
    }

    void encodeWithCoder(zentar::ZTCoder& coder) const override { forEachSavedField(*this, SavedFieldWriter(coder)); }
    void initWithCoder(const zentar::ZTCoder& coder) override { forEachSavedField(*this, SavedFieldReader(coder)); }

    bool isBackgroundSoundOn = true;
    bool isEffectSoundOn = true;
    bool isLocalNotificationOn = true;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& setting, const Visit& visit) {
        visit("isBackgroundSoundOn", setting.isBackgroundSoundOn, true);
        visit("isEffectSoundOn", setting.isEffectSoundOn, true);
        visit("isLocalNotificationOn", setting.isLocalNotificationOn, true);
    }
};
