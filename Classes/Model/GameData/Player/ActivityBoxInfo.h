/// One of today's chests: its nine prizes, and which of them have been taken.
#pragma once

#include "Model/GameData/Config/RewardCfgs.h"
#include "ZTKit/Data/ZTCoder.h"

class ActivityBonusItemInfo final : public zentar::ZTCoding {
public:
    ActivityBonusItemInfo() = default;
    explicit ActivityBonusItemInfo(const ActivityBonusItem& candidate)
        : m_type(candidate.getType()), m_number(candidate.getNumber()) {}

    int getType() const { return m_type; }
    int getNumber() const { return m_number; }
    /// Taken.
    bool getGetted() const { return m_getted; }
    void setGetted(bool taken) { m_getted = taken; }
    /// The cell of the grid that revealed it.
    int getShowIndex() const { return m_showIndex; }
    void setShowIndex(int cell) { m_showIndex = cell; }

    /// Its worth in coins.
    int getValueForSort() const;
    /// Pays the prize, notes the cell of the grid that revealed it, and saves.
    void claim(int cell);

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& prize, const Visit& visit);

    int m_type = 0;
    int m_number = 0;
    bool m_getted = false;
    int m_showIndex = 0;
};

/// Pointers to prizes last until the next `reset`.
class ActivityBoxInfo final : public zentar::ZTCoding {
public:
    static constexpr std::size_t kPrizeCount = 9;

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    std::vector<ActivityBonusItemInfo>& getBonusItems() { return m_bonusItems; }
    const std::vector<ActivityBonusItemInfo>& getBonusItems() const { return m_bonusItems; }
    /// Draws new prizes, if the chest has a configuration.
    void reset();
    /// From the cheapest up, when there are nine.
    void sort();

    std::vector<ActivityBonusItemInfo*> getBonusArrayWithoutClaimed();
    int getOpenedBox() const;
    /// The coins that the next opening costs.
    int getCurrentCost() const;
    /// The prize of the next opening; null when the draw yields none.
    ActivityBonusItemInfo* randomABoxForBonus();

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    int m_id = 0;
    std::vector<ActivityBonusItemInfo> m_bonusItems;
};
