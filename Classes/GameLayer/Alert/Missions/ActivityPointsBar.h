/// Today's activity points as a bar, with the three chests that they open standing on it.
#pragma once

#include <array>
#include <functional>

#include "GameLayer/Alert/Dialog.h"
#include "Model/GameData/Player/ActivityTaskInfo.h"

/// Lies at the origin of its dialog.
class ActivityPointsBar final : public engine::Node {
public:
    /// The chests' buttons go into the dialog's menu, and call `chestPressed` with their number, from 1.
    ActivityPointsBar(const Dialog& dialog, const std::function<void(int)>& chestPressed);

    /// The bar grows to them, and the chests' marks pop up as it passes.
    void setPoints(int points) { m_shownPoints = points; }

private:
    void updateProgress();
    float widthFor(int points) const;

    engine::Node* m_bar;
    engine::Size m_fullBar;
    std::array<engine::Node*, kActivityBoxPoints.size()> m_chestMarks;
    int m_shownPoints = 0;
};
