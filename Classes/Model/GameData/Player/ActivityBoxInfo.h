/// One of today's chests: its nine prizes, and which of them have been taken.
#pragma once

#include "Model/GameData/Config/RewardCfgs.h"
#include "ZTKit/Data/ZTCoder.h"

struct ActivityBonusItemInfo final : zentar::ZTCoding {
    ActivityBonusItemInfo() = default;
    explicit ActivityBonusItemInfo(const ActivityBonusItem& candidate)
        : type(candidate.type), number(candidate.number) {}

    /// Its worth in coins.
    int getValueForSort() const;
    /// Pays the prize, notes the cell of the grid that revealed it, and saves.
    void claim(int cell);

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    int type = 0;
    int number = 0;
    bool getted = false;
    int showIndex = 0;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& prize, const Visit& visit);
};

/// Pointers to prizes last until the next `reset`.
struct ActivityBoxInfo final : zentar::ZTCoding {
    static constexpr std::size_t kPrizeCount = 9;

    int key() const { return id; }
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

    int id = 0;
    std::vector<ActivityBonusItemInfo> bonusItems;
};
