/*
 * Lays out a localized title, the close button and the localized rules, the last centred on the
 * background. Title and button take a position listed for each resolution instead of a scaled one.
 */
#include "GameLayer/Alert/DailyBonus/DailyBonusDesAlert.h"

#include "GameLayer/Common/Buttons.h"

using namespace engine;
using namespace zentar;

bool DailyBonusDesAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(localizedSprite("DailyBonusDesAlert/title"),
          {getContentSize().width / 2, resNumber(1208, 579.84f, 716.60565f)});
    addCloseButton(tintedButton("DailyBonusDesAlert/close.png"),
                   resPoint({1046, 1160}, {502.08f, 556.8f}, {623.10223f, 688.012f}));
    place(localizedSprite("DailyBonusDesAlert/text"), getContentSize().centre());
    return true;
}
