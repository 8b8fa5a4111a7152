/*
 * Pays out coins earned outside the game: `reward` credits them through the delegate and shows an
 * alert, and the notification goes out after that, so its observers run once the credit is done. A
 * single amount below 1 is dropped without a notification, while a list of units is announced even
 * when its sum earns nothing.
 */
#include "ZTKit/Platform/ZTPointWallHandler.h"

#include "ZTKit/Data/ZTNumber.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "ZTKit/ZTAdKit/ZTPointWallUnit.h"
#include "ZTKit/ZTKitDelegate.h"
#include "engine/core/Array.h"
#include "engine/core/Saturate.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;

namespace zentar {
namespace {

void reward(int coins) {
    if (ZTKitDelegate* game = ZTKitDelegate::current()) game->creditCoins(coins);

    // Chinese sets the number directly between the words; other languages need a space on each
    // side.
    const std::string gap = ZTLanguageHelper::isChinese() ? "" : " ";
    const std::string message = ZTLocalizedString::getLocalizedString("EarnPointMessage") + gap +
                                std::to_string(coins) + gap +
                                ZTLocalizedString::getLocalizedString("ZTPointWallSuffix");
    ZTGameCommon::showAlert(ZTLocalizedString::getLocalizedString("Congratulations"), message,
                            ZTLocalizedString::getLocalizedString("OK"));
}

}  // namespace

void ZTPointWallHandler::didRecievePoints(int points, ZTAdPlatform) {
    if (points < 1) return;
    reward(points);
    shared<NotificationCenter>().post(kNotificationDidReceivePointsFromWall, ZTNumber::create(points));
}

void ZTPointWallHandler::didRecievePoint(Array* units, ZTAdPlatform) {
    int sum = 0;
    // Each sum is formed in float and brought back to int, so a huge total is held at the limit of
    // int instead of overflowing, and no fraction carries over to the next unit.
    for (const auto* unit : units->all<ZTPointWallUnit>())
        sum = saturate<int>(static_cast<float>(sum) + unit->getPoints());
    if (sum > 0) reward(sum);
    shared<NotificationCenter>().post(kNotificationDidReceivePointUnitsFromWall, units);
}

}  // namespace zentar
