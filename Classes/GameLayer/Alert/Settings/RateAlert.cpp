/*
 * Builds the invitation, with a reward or a plain picture depending on the flag, and records how
 * the player leaves it. The close button and the rate button both end in closeMenuItemAction, so
 * either way the count of plays before the next prompt goes up by one.
 */
#include "GameLayer/Alert/Settings/RateAlert.h"

#include "GameLayer/Common/Motions.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTGameCommon.h"

using namespace engine;
using namespace zentar;

bool RateAlert::createView() {
    if (!AlertBase::createView()) return false;
    addSwingingSign();
    place(sprite("RateAlert/title.png"), resPoint({384, 828}, {248.88, 535.58}, {286.25, 616.01}));
    addCloseButton(fadedButton("RateAlert/btn_close.png"), resPoint({858, 758}, {555.1, 490.44}, {638.91, 564.485}));
    if (getWithCoins())
        addReward();
    else
        place(localizedSprite("RateAlert/nocoins"), resPoint({456, 485}, {295.24, 313.54}, {338.92, 360.675}));

    MenuItem* rate = button(Pressed::CaptionFaded, "RateAlert/btn_ratenow.png", "RateAlert/ratenow");
    addButton(rate, resPoint({456, 200}, {295.24, 129.32}, {338.92, 148.85}), [this] { rateMenuItemAction(); });
    rate->runAction(breathe());
    return true;
}

void RateAlert::addSwingingSign() {
    Sprite* sign = anchored(localizedSprite("RateAlert/Rate5star"), kAnchorBottomRight);
    place(sign, resPoint({649, 784}, {439.2, 507.52}, {504.945, 583.95}));
    sign->setRotation(-5);
    // The sign starts at -5 degrees, turns to 7 and comes back to -5, so each round of three
    // seconds ends where it began and the angle doesn't drift.
    sign->runAction(repeatForever(sequence(rotateBy(1.5f, 12), rotateBy(1.5f, -12))));
}

void RateAlert::addReward() {
    const char* text = ZTLanguageHelper::isChinese() ? "RateAlert/100coins-cn.png" : "RateAlert/100coins-en.png";
    place(sprite(text), resPoint({297, 485}, {191.54, 313.54}, {220.985, 360.675}));
    const Point plate = resPoint({667, 469}, {431.88, 303.78}, {496.93, 349.225});
    place(sprite("RateAlert/bg_coins.png"), plate);
    place(sprite("RateAlert/coins.png"), plate);
}

void RateAlert::closeMenuItemAction() {
    Dialog::closeMenuItemAction();
    appInfo().addShowRatePlayTimes(1);
}

void RateAlert::rateMenuItemAction() {
    clickAndStopTouch();
    ZTGameCommon::openRateUrl();
    // Set as soon as the store has been asked for; whether the player really leaves a rating isn't
    // known here.
    appInfo().setDidRate(true);
    closeMenuItemAction();
}
