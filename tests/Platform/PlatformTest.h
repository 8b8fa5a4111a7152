/// The Java fixture, with a game behind the kit and texts that are their own keys.
#pragma once

#include <gmock/gmock.h>

#include "ZTKit/ZTKitDelegate.h"
#include "engine/core/Text.h"
#include "engine/services/Jni.h"
#include "tests/support/JavaTest.h"
#include "tests/support/NotificationLog.h"

/// Through these a test calls the exported call-backs, as the Java layer would.
inline constexpr engine::jni::JavaClass kJavaHelper("com/zentar/Lumentide/ZTJniHelper");
inline constexpr engine::jni::JavaClass kJavaShareKit("com/zentar/Lumentide/ZTJniShareKitHelper");
inline constexpr engine::jni::JavaClass kJavaFacebook("com/zentar/Lumentide/ZTFacebookHelper");
inline constexpr engine::jni::JavaClass kJavaUmeng("com/zentar/Lumentide/ZTJniUmengHelper");

class PlatformTest : public JavaTest, public zentar::ZTKitDelegate {
protected:
    PlatformTest() {
        setCurrent(this);
        std::string table = "<plist><dict>";
        for (const char* key : {"Congratulations", "EarnPointMessage", "ImageSavedMessage", "InvalidProduct", "OK",
                                "PurchasedSuccessfully", "Rate", "RateLater", "RateMessage", "Saving", "Support",
                                "SupportMessage", "ZTPointWallSuffix"})
            table += engine::format("<key>%s</key><dict><key>En</key><string>%s</string></dict>", key, key);
        writeAsset("Text/ZTLocalizedText.plist", table + "</dict></plist>");
    }

    bool didRemoveAds() const override { return m_adsRemoved; }
    void creditCoins(int coins) override { m_coins += coins; }

    bool m_adsRemoved = false;
    int m_coins = 0;
};
