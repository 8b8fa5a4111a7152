/*
 * Places the invite button in the left column and keeps bobbing coins on it while the reward is
 * unpaid. For a player already paid, the constructor calls showRewardPaid itself, and only after
 * setting the position, since that method raises the button from where it stands.
 */
#include "GameLayer/MapLayer/Hud/InviteButton.h"

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

InviteButton::InviteButton(bool isBelowChallenges)
    : FeatureButton("MapLayerUI/btn_FB.png", "MapLayerUI/fb", resPoint({116, 42}, {71.224, 25.788}, {78.3, 28.35})),
      m_pInviteCoins(placeOn(this, anchored(sprite("MapLayerUI/coins.png"), kAnchorBottomLeft),
                             getContentSize().at({0.4f, 0.85f}))) {
    setPosition(inLeftColumn(isBelowChallenges ? resNumber(958, 439.0625f, 531.3906f, 598.75f, 638.9785f)
                                               : resNumber(1234, 568.4375f, 684.4844f, 771.25f, 823.06836f)));
    m_pInviteCoins->setScale(0.7f);
    m_pInviteCoins->runAction(bob(1));
    if (gameUser().getInviteGiftSended()) showRewardPaid();
}

// To be called once per button: each call would raise it again, and the coins are gone after the
// first.
void InviteButton::showRewardPaid() {
    removeChild(std::exchange(m_pInviteCoins, nullptr));
    setPositionY(getPosition().y + resNumber(60, 28.125f, 33.28125f, 37.5f, 40.01953f));
}
