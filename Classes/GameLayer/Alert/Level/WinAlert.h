/// Celebrates a won level, which has been recorded already, and leads on to the next.
#pragma once

#include "GameLayer/Alert/Level/LevelEndAlert.h"

class WinAlert final : public LevelEndAlert {
public:
    WinAlert(int score, bool withCoins) : LevelEndAlert("WinAlert", score), showCoins(withCoins) {}
    /// For the player's `PlayingLevel`. With `showCoins` the rewards include the level's coins.
    static WinAlert* create(int score, bool showCoins) { return build<WinAlert>(score, showCoins); }

    void setNewRecord(bool newRecord) { m_newRecord = newRecord; }
    /// Whether the level has advanced today's mission to collect a colour.
    bool getShowCollectDotsTips() const { return m_showCollectDotsTips; }
    void setShowCollectDotsTips(bool show) { m_showCollectDotsTips = show; }

    void showActionDone() override;
    unsigned getJingleId() const override { return winSoundId; }

private:
    bool createView() override;
    void onEnter() override;

    void dropStarsIn(const std::vector<engine::Sprite*>& stars);
    void showStarEffect(const engine::Node& star);
    void addScores();
    void addRewards();
    void addNextAndRetry();
    void addNextAndShare();
    void addSky();

    void playNewRecord();
    static void playNewRecordSound();
    void showMissionTips() const;
    void sunComeUp();

    void nextMenuItemAction();
    void restartMenuItemAction();
    void shareMenuItemAction();
    void shareSucceed();

    bool showCoins;
    bool m_newRecord = false;
    bool m_showCollectDotsTips = false;
    engine::Sprite* shineSprite = nullptr;
    engine::Sprite* shareCoinsSprite = nullptr;  // Advertises the reward for sharing, until that is given.
    unsigned winSoundId = 0;
};
