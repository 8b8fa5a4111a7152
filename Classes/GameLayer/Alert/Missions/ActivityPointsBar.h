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
    void setPoints(int points) { shownPoints = points; }

private:
    void updateProgress();
    float widthFor(int points) const;

    /// Its growing fill.
    engine::Node* pointsBar;
    engine::Size m_fullBar;
    std::array<engine::MenuItem*, kActivityBoxPoints.size()> chestButtons;
    /// On each chest that can be opened.
    std::array<engine::Node*, kActivityBoxPoints.size()> chestMarks;
    int shownPoints = 0;
};
