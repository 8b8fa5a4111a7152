/// The application's own bookkeeping: version, rate prompt, the removal of ads, and the pace of interstitials.
#pragma once

#include "ZTKit/Data/ZTCoder.h"

/// How far a new player has come through the first levels, as the analytics funnel counts it.
using UmengGuideStep = int;

class AppInfo final : public zentar::ZTCoding {
public:
    /// The version that ran last.
    const std::string& localAppVersion() const { return m_localAppVersion; }
    static std::string currentAppVersion();
    static std::string appName();
    /// Stores the running version, and returns whether it is another.
    bool updateVersion();

    bool getDidRate() const { return m_didRate; }
    void setDidRate(bool rated) { m_didRate = rated; }
    /// The games to play before the rate prompt; at most 20.
    int getShowRatePlayTimes() const { return m_showRatePlayTimes; }
    void setShowRatePlayTimes(int games);
    /// Stops at an int's limits, which a save may hold, before the setter's own bound.
    void addShowRatePlayTimes(int games);
    int getPlayGameTimes() const { return m_playGameTimes; }
    void setPlayGameTimes(int games) { m_playGameTimes = games; }
    bool getDidRemoveAd() const { return m_didRemoveAd; }
    void setDidRemoveAd(bool removed) { m_didRemoveAd = removed; }
    float getInterstitialAd() const { return m_interstitialAd; }
    void setInterstitialAd(float pace) { m_interstitialAd = pace; }

    /// Counts a level's end towards the next interstitial, and shows it when it is due.
    void showInterstitialAD(bool won);

    // Not saved: the analytics funnel of a player who came without a saved record.
    UmengGuideStep getUmengGuideStep() const { return m_umengGuideStep; }
    void setUmengGuideStep(UmengGuideStep step) { m_umengGuideStep = step; }
    bool getIsUmengGuideNewUser() const { return m_isUmengGuideNewUser; }
    void setIsUmengGuideNewUser(bool isNew) { m_isUmengGuideNewUser = isNew; }

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    static constexpr int kFirstRatePrompt = 5;

    template <class Self, class Visit>
    static void forEachSavedField(Self& info, const Visit& visit);

    std::string m_localAppVersion;
    bool m_didRate = false;
    int m_showRatePlayTimes = kFirstRatePrompt;
    int m_playGameTimes = 0;
    bool m_didRemoveAd = false;
    float m_interstitialAd = 0;
    UmengGuideStep m_umengGuideStep = 0;
    bool m_isUmengGuideNewUser = true;
};
