/*
 * Sums up the player's challenges in one dot, which is hidden, small and plain, or full size with
 * a number. The player's level is read only in the constructor, so a button made hidden stays so
 * until another is made.
 */
#include "GameLayer/MapLayer/Hud/ChallengeButton.h"

#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kFirstLevelWithChallenges = 3;

}  // namespace

ChallengeButton::ChallengeButton()
    : FeatureButton("MapLayerUI/challenge_bg.png", "MapLayerUI/challenge",
                    resPoint({116, 42}, {62.64, 22.68}, {71.224, 25.788}, {78.3, 28.35}, {78.3, 28.35})),
      m_pChallengeDot(addLeftColumnDot("MapLayerUI/reddot.png")) {
    // The place is set before the first refresh, because setBobbing moves the button back to it.
    setRestPosition(inLeftColumn(resNumber(1294, 596.5625f, 717.7656f, 808.75f, 863.0879f)));
    setVisible(gameUser().getCurrentLevel() >= kFirstLevelWithChallenges);
    refreshChallengeNum();
}

void ChallengeButton::refreshChallengeNum() {
    gameUser().refreshChallengeInfoes();
    int running = 0;
    int claimable = 0;
    for (const auto& [id, challenge] : gameUser().getChallengeInfos()) {
        running += challenge.getStatus() == ChallengeStatusOpening;
        claimable += challenge.getStatus() == ChallengeStatusSuccess;
    }

    // The old number is a child of the dot and would otherwise stay under the new one.
    m_pChallengeDot->removeAllChildren();
    m_pChallengeDot->setVisible(running + claimable > 0);
    // One running and none to claim gives the small dot; two to claim give the full size with a
    // "2", whatever is running.
    m_pChallengeDot->setScale(claimable > 0 ? 1 : kPlainDotScale);
    if (claimable > 0) centreOn(m_pChallengeDot, numberLabel(claimable, "ChallengeIconFont"));
    setBobbing(claimable > 0);
}
