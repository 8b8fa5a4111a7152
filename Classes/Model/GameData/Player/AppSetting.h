/// The switches of the settings dialog.
#pragma once

#include "Model/GameData/Player/SavedFields.h"
#include "ZTKit/Text/ZTLanguageHelper.h"

// Holds three on/off switches that start on and go to and from the save through one list of
// fields. Encoding and decoding both run forEachSavedField, with a writer or a reader as the
// visitor, so the two directions cannot drift apart. The setters change memory only; a save of the
// whole DataSource puts the change on disk.
class AppSetting final : public zentar::ZTCoding {
public:
    /// The social network's buttons are not shown in simplified Chinese.
    static bool ifShowFaceBook() {
        return zentar::ZTLanguageHelper::getCurrentLanguage() != zentar::kZTLanguageChinese;
    }

    void encodeWithCoder(zentar::ZTCoder& coder) const override { forEachSavedField(*this, SavedFieldWriter(coder)); }
    void initWithCoder(const zentar::ZTCoder& coder) override { forEachSavedField(*this, SavedFieldReader(coder)); }

    bool getIsBackgroundSoundOn() const { return m_isBackgroundSoundOn; }
    void setIsBackgroundSoundOn(bool on) { m_isBackgroundSoundOn = on; }
    bool getIsEffectSoundOn() const { return m_isEffectSoundOn; }
    void setIsEffectSoundOn(bool on) { m_isEffectSoundOn = on; }
    bool getIsLocalNotificationOn() const { return m_isLocalNotificationOn; }
    void setIsLocalNotificationOn(bool on) { m_isLocalNotificationOn = on; }

private:
    // Self is deduced as const when encoding and as mutable when decoding, which lets one list
    // serve both.
    template <class Self, class Visit>
    static void forEachSavedField(Self& setting, const Visit& visit) {
        visit("isBackgroundSoundOn", setting.m_isBackgroundSoundOn, true);
        visit("isEffectSoundOn", setting.m_isEffectSoundOn, true);
        visit("isLocalNotificationOn", setting.m_isLocalNotificationOn, true);
    }

    bool m_isBackgroundSoundOn = true;
    bool m_isEffectSoundOn = true;
    bool m_isLocalNotificationOn = true;
};
