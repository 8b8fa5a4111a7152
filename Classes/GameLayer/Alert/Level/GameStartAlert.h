/// Introduces a level, lets the player choose boosters for it, and starts it for a life.
#pragma once

#include <array>

#include "GameLayer/Alert/Dialog.h"
#include "Model/GameData/Config/Booster.h"

class ChooseItemButton;
struct LevelCfg;

class GameStartAlert final : public Dialog {
public:
    explicit GameStartAlert(int level);
    /// Null for a level that is not configured.
    static GameStartAlert* create(int level) { return build<GameStartAlert>(level); }

    int getLevel() const { return m_level; }

    bool getItemChecked(int boosterId) const { return slot(boosterId).chosen; }
    /// Shows only after `refreshItemInfo`.
    void setItemChecked(int boosterId, bool chosen) { slot(boosterId).chosen = chosen; }
    void refreshItemInfo();

    void showActionDone() override;
    /// On the play scene there is no level to return to, so this also leaves for the map.
    void closeMenuItemAction() override;

private:
    /// Shows either the picker or the lock.
    struct Slot {
        ChooseItemButton* picker = nullptr;
        engine::Sprite* lock = nullptr;
        bool chosen = false;
    };

    Slot& slot(int boosterId) { return m_slots.at(static_cast<std::size_t>(boosterId - 1)); }
    const Slot& slot(int boosterId) const { return m_slots.at(static_cast<std::size_t>(boosterId - 1)); }

    bool createView() override;
    void addTitle();
    void addStars();
    void addGoal(const LevelCfg& level);
    void addBoosters();
    ChooseItemButton* addPicker(int boosterId, engine::Point position);
    void addPlayButton();

    void checkItem(int boosterId);
    void showBuyItemAlert(int boosterId);
    void showBuyLiveAlert();

    void showBoosterGuide(int boosterId);
    void addBoosterGuideLayer(int boosterId);
    void endGuide();

    void playMenuItemAction();
    std::vector<int> chosenBoosters() const;
    void payForLevel(const std::vector<int>& boosters) const;
    /// Returns the seconds that the player needs to read them.
    float showBoosterTips() const;
    void spendHeartThenStart(float waitSeconds);
    void reportStart(const std::vector<int>& boosters) const;

    int m_level;
    std::array<Slot, kPreLevelBoosterCount> m_slots;
    engine::MenuItemSprite* m_playItem = nullptr;
    engine::Sprite* m_heart = nullptr;
};
