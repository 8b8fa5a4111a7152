/*
 * Shows the welcome coins with a single visible button. Pressing it starts the map's coin action
 * and closes the dialog 2.8 seconds later.
 */
#include "GameLayer/Alert/Gifts/WelcomeGiftAlert.h"

#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr float kCoinBurstSeconds = 2.8f;

}  // namespace

bool WelcomeGiftAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(sprite("WelcomeGiftAlert/title_bg.png"), at(453, 1018));
    place(localizedSprite("WelcomeGiftAlert/title"), at(453, 1018));
    // The close button is made but kept hidden, which leaves the button below as the way out on
    // screen.
    addCloseButton(fadedButton("WelcomeGiftAlert/btn_close.png"), at(860, 967))->setVisible(false);
    place(sprite("WelcomeGiftAlert/coins.png"), at(453, 622));
    place(localizedSprite("WelcomeGiftAlert/text"), at(453, 400));
    addButton(button(Pressed::CaptionFaded, "WelcomeGiftAlert/btn_bg.png", "WelcomeGiftAlert/btn"), at(453, 170),
              [this] { sweetMenuItemAction(); });
    return true;
}

void WelcomeGiftAlert::sweetMenuItemAction() {
    // Touches stop first, or another press during the 2.8 seconds would start the coins and the
    // dismissal again.
    clickAndStopTouch();
    if (MapHost* map = mapHost()) map->runCoinsAction();
    runAction(after(kCoinBurstSeconds, [this] { dismissCall(); }));
}
