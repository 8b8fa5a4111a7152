/*
 * Gives the title and the map the same menu, sounds and dialogs, so that both scenes behave alike.
 */
#include "GameLayer/MapLayer/SceneParts.h"

#include "GameLayer/Alert/Gifts/FeatureAlert.h"
#include "GameLayer/Alert/Settings/RateAlert.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/MapLayer/MapLayout.h"
#include "GameSound.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/scene/Menu.h"

using namespace engine;
using namespace zentar;

Menu* addSceneMenu(Layer& scene) {
    Menu* menu = Menu::create();
    // A smaller number is asked first, so one less than kMenuTouchPriority ranks ahead of menus
    // that use the value itself.
    menu->setTouchPriority(kMenuTouchPriority - 1);
    return placeOn(&scene, menu, {}, kMapZMenu);
}

std::function<void()> withClick(std::function<void()> action) {
    // The closure owns the action. An empty action would still click and then throw
    // std::bad_function_call.
    return [action = std::move(action)] {
        gameSound().playEffect(SoundEffect::ButtonClick);
        action();
    };
}

void playTitleMusic() {
    gameSound().setBackgroundVolume(1);
    gameSound().playBackground(SoundBackground::Main);
}

void rateItemAction(Layer& scene) {
    RateAlert::create(false)->showOver(&scene);
}

void moreGameItemAction(Layer& scene) {
    FeatureAlert* alert = FeatureAlert::create();
    alert->setDisplayAnimation(ZTAdAlertAnimation::Pop);
    if (!ZTAdKitHelper::sharedAdKitHelper().showFeatureAlert(alert, &scene)) ZTGameCommon::showMoreGamesPage();
}

bool dismissFeatureAlert(Layer& scene) {
    // Found by its tag, so no scene has to keep a pointer. A true result tells the caller's back
    // key to stop there.
    auto* alert = scene.getChildByTag<FeatureAlert>(kFeatureAlertTag);
    if (alert) alert->dismiss();
    return alert != nullptr;
}
