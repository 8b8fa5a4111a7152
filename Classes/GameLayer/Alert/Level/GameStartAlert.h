/// Introduces a level, lets the player choose boosters for it, and starts it for a life.
#pragma once

#include <array>

#include "GameLayer/Alert/Dialog.h"
#include "Model/GameData/Config/Booster.h"

class ChooseItemButton;
class LevelCfg;

class GameStartAlert final : public Dialog {
public:
    explicit GameStartAlert(int level);
    /// Null for a level that is not configured.
    static GameStartAlert* create(int level) { return build<GameStartAlert>(level); }

    int getLevel() const { return m_level; }

    // Whether the player chose each booster for this start. A choice shows only after `refreshItemInfo`.
    bool getItem1Checked() const { return m_item1Checked; }
    void setItem1Checked(bool checked) { m_item1Checked = checked; }
    bool getItem2Checked() const { return m_item2Checked; }
    void setItem2Checked(bool checked) { m_item2Checked = checked; }
    bool getItem3Checked() const { return m_item3Checked; }
    void setItem3Checked(bool checked) { m_item3Checked = checked; }
    /// The one of the booster of that id.
    static void (GameStartAlert::*const kSetItemChecked[kPreLevelBoosterCount])(bool);

    void refreshItemInfo();
    /// The booster's tutorial is done: the level may be started.
    void endGuide();

    void showActionDone() override;
    /// On the play scene there is no level to return to, so this also leaves for the map.
    void closeMenuItemAction() override;

private:
    /// Shows either the picker or the lock.
    struct Slot {
        ChooseItemButton* picker = nullptr;
        engine::Sprite* lock = nullptr;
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

    bool getItemChecked(int boosterId) const;
    void setItemChecked(int boosterId, bool checked) { (this->*kSetItemChecked[boosterId - 1])(checked); }

    // What each picker does.
    void checkItem1() { checkItem(1); }
    void checkItem2() { checkItem(2); }
    void checkItem3() { checkItem(3); }
    void checkItem(int boosterId);
    void showBuyItemAlert(int boosterId);
    void showBuyLiveAlert();

    void showBoosterGuide(int boosterId);
    void addBoosterGuideLayer(int boosterId);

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
    bool m_item1Checked = false;
    bool m_item2Checked = false;
    bool m_item3Checked = false;
};
