/*
 * Announces an unlocked booster, whose id picks both the picture and the description: id 3 gives
 * props_3.png and propsdes_3. An id therefore needs pictures under both names, which is why the
 * constructor also names the BuyItemAlert sheet.
 */
#include "GameLayer/Alert/Gifts/WelcomeItemAlert.h"

#include "engine/core/Text.h"

using namespace engine;
using zentar::resNumber;

bool WelcomeItemAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(localizedSprite("WelcomeItemAlert/locked"), {scaled(432), resNumber(859, 534.072f, 634.644f)});
    addCloseButton(fadedButton("WelcomeItemAlert/close.png"), {resNumber(781, 484.792f, 576.084f), scaled(809)});
    place(sprite(format("BuyItemAlert/props_%d.png", boosterId)), at(432, 614));
    addButton(button(Pressed::CaptionFaded, "WelcomeItemAlert/button.png", "WelcomeItemAlert/btn_great"), at(432, 180),
              [this] { sweetMenuItemAction(); });
    place(localizedSprite(format("BuyItemAlert/propsdes_%d", boosterId)), at(432, 380));
    return true;
}
