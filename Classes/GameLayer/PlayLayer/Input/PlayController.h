/// Turns touches into play: picking a dot, swapping by a second tap or a drag, and aiming a booster.
#pragma once

#include "GameLayer/PlayLayer/Input/PlayLayerDelegate.h"
#include "Model/GameData/Board/Cell.h"

class PlayController final : public PlayLayerDelegate {
public:
    void pauseGameItemAction(PlayLayer& layer) override;
    void itemAction(PlayLayer& layer, int boosterId) override;
    bool touchBegan(PlayLayer& layer, const engine::Touch& touch) override;
    void touchMoved(PlayLayer& layer, const engine::Touch& touch) override;
    void touchEnded(PlayLayer& layer, const engine::Touch& touch) override;
    void resetSelect(PlayLayer& /*layer*/) override { m_selectedDotIndex = kNoCell; }

    int getSelectedDotIndex() const { return m_selectedDotIndex; }
    void setSelectedDotIndex(int cell) { m_selectedDotIndex = cell; }

private:
    /// Returns whether the cell lies beside the picked one, and a swap was therefore asked for.
    bool trySwapWith(PlayLayer& layer, int cell) const;

    int m_selectedDotIndex = kNoCell;
};
