/*
 * Lists the timed challenges that may be shown, in order of id, with a closing row after them.
 * Opening refreshes the player's challenges, picks the visible ones and scrolls to the one that
 * matters; the table then asks back here for its rows. A claim in a row returns through getReward,
 * which plays the rewards over the dialog. If the list opened at a running challenge, a guide can
 * point at its row once the dialog has arrived.
 */
#include "GameLayer/Alert/Challenges/ChallengeAlert.h"

#include "GameLayer/Alert/Challenges/ChallengeDetailItem.h"
#include "GameLayer/Alert/Challenges/ChallengeRewards.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "GameLayer/Common/MapHost.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kRewardZOrder = 11;

}  // namespace

bool ChallengeAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(localizedSprite("ChallengeAlert/title"), centredAt(1320));
    addCloseButton(tintedButton("ChallengeAlert/close.png"), at(1032, 1269));

    // Refreshed first, since the selection below and the rows read the challenges' state.
    initChallengeStats();
    selectShowInfo();
    // With nothing to show there is no table at all, not even the closing row.
    if (getShowChallengeInfoes().empty()) return true;

    tableLayer = DialogRow::createTable({scaled(954), scaled(1016)}, *this, "ChallengeAlert/bg1.png", scaled(31));
    scrollToMostRelevantRow(*place(tableLayer, getContentSize().centre()));
    return true;
}

void ChallengeAlert::initChallengeStats() {
    gameUser().refreshChallengeInfoes();
}

void ChallengeAlert::selectShowInfo() {
    ShowChallengeInfoes.clear();
    for (const auto& [id, info] : gameUser().getChallengeInfos())
        if (info.canBeShow()) ShowChallengeInfoes[id] = &info;
    // The map runs in rising order of id, so a row number is an index into this list.
    sortedIds.clear();
    for (const auto& [id, info] : getShowChallengeInfoes()) sortedIds.push_back(id);
}

/// The running challenge, unless one that can be claimed stands right above it; else the last that can be claimed.
void ChallengeAlert::scrollToMostRelevantRow(ZTTableLayer& table) {
    std::optional<int> claimable;
    for (int row = 0; row < std::ssize(sortedIds); ++row) {
        const ChallengeStatus status = gameUser().getChallengeInfo(sortedIds[row])->getStatus();
        if (status == ChallengeStatusSuccess) claimable = row;
        if (status != ChallengeStatusOpening) continue;
        // With rows Success, Opening the search stops and the list opens at row 0. With Success,
        // Claimed, Opening the claimable row is 0, not 1, so the list opens at row 2.
        if (claimable == row - 1) break;

        table.scrollToRow(row, false);
        // A row near the end of the list cannot be scrolled right to the top.
        const Rect view = Rect::around(winSize().centre(), table.getBoundSize());
        const ZTTableLayerCell* cell = table.cellForRow(row);
        guideRect = Rect{view.origin + table.getContentOffset() + cell->getPosition(), cell->getContentSize()};
        return;
    }
    if (claimable) table.scrollToRow(*claimable, false);
}

int ChallengeAlert::tableLayerNumberOfRows(ZTTableLayer&) {
    // Three challenges make four rows, and row 3 is the closing one.
    return static_cast<int>(sortedIds.size()) + 1;
}

ZTTableLayerCell* ChallengeAlert::tableLayerCellForRow(ZTTableLayer&, int row) {
    if (row == std::ssize(sortedIds)) return make<ChallengeDetailItem>(*this, *this);
    const int id = sortedIds[row];
    return make<ChallengeDetailItem>(*this, *GameConfig::sharedInstance().getChallengeCfg(id),
                                     *gameUser().getChallengeInfo(id), *this);
}

void ChallengeAlert::getReward(ChallengeDetailItem* item) {
    refreshScene();
    playClaim(item->getChallenge());
}

void ChallengeAlert::playClaim(const ChallengeCfg& challenge) {
    place(make<PlayAniLayer>(challenge, scaled(150)), getContentSize().centre(), kRewardZOrder);
}

void ChallengeAlert::showActionDone() {
    Dialog::showActionDone();
    // No rectangle was kept if the list opened at a claimable challenge, so there is nothing to
    // point at.
    if (!getShowGuide() || !guideRect) return;
    // The guide is the dialog's sibling, one step above it, and does not leave with it:
    // dismissActionDone removes it. The pointer is weak because a touch may have removed the guide
    // earlier.
    m_guide = getParent()->addChild(
        GuideNewLayer::create(this, *guideRect, ZTLocalizedString::getLocalizedString("ChallengeGuide2")),
        getZOrder() + 1);
}

void ChallengeAlert::dismissActionDone() {
    if (m_guide) m_guide->removeFromParent();
    // The map is told before the base class takes the dialog away.
    if (MapHost* map = mapHost()) {
        map->refreshChallengeNum();
        if (getIsGuide() || getShowGuide()) map->challengeAlertGuideEnd();
    }
    Dialog::dismissActionDone();
}
