/// The application's own bookkeeping: version, rate prompt, the removal of ads, and the pace of interstitials.
#pragma once

#include "ZTKit/Data/ZTCoder.h"

class AppInfo final : public zentar::ZTCoding {
public:
    /// The version that ran last.
    const std::string& localAppVersion() const { return m_localAppVersion; }
    static std::string currentAppVersion();
    static std::string appName();
    /// Stores the running version, and returns whether it is another.
    bool updateVersion();

    /// The games to play before the rate prompt; at most 20.
    int getShowRatePlayTimes() const { return m_showRatePlayTimes; }
    void setShowRatePlayTimes(int games);

    /// Counts a level's end towards the next interstitial, and shows it when it is due.
    void showInterstitialAD(bool won);

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    bool didRate = false;
    int playGameTimes = 0;
    bool didRemoveAd = false;
    float interstitialAd = 0;

    // Not saved: the analytics funnel of a player who came without a saved record.
    int umengGuideStep = 0;
    bool isUmengGuideNewUser = true;

private:
    static constexpr int kFirstRatePrompt = 5;

    template <class Self, class Visit>
    static void forEachSavedField(Self& info, const Visit& visit);

    std::string m_localAppVersion;
    int m_showRatePlayTimes = kFirstRatePrompt;
};
