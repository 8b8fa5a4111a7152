/// Ends a lost level with a checklist of its goals, and offers another try.
#pragma once

#include "GameLayer/Alert/Level/LevelEndAlert.h"

class GameData;

class FailAlert final : public LevelEndAlert {
public:
    FailAlert(int score, const GameData& game);
    /// For the player's `PlayingLevel`, whose goals stand as they do in `game`.
    static FailAlert* create(int score, const GameData& game) { return build<FailAlert>(score, game); }

    /// Whether the level has advanced today's mission to collect a colour.
    bool getCollectDots() const { return m_collectDots; }
    void setCollectDots(bool collected) { m_collectDots = collected; }

    void showActionDone() override;
    unsigned getJingleId() const override { return failSoundId; }

private:
    struct Row {
        std::string icon;
        int reached;
        int needed;
        bool ticked;
    };

    static std::vector<Row> checklistOf(const LevelCfg& level, const GameData& game);

    bool createView() override;
    void initTarget();
    void retryMenuItemAction() { offerRetry()->setParentAlert(this); }

    std::vector<Row> m_rows;
    bool m_collectDots = false;
    unsigned failSoundId = 0;
};
