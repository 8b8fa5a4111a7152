/*
 * Works out the coin shop's discount from the end date and tier kept in the purchase record.
 * Before that date the kept tier holds, then a pause gives none, and after it the online parameter
 * may start a new period.
 */
#include "IAP/IAPDiscountHelper.h"

#include <algorithm>

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"

using namespace engine;
using namespace zentar;

namespace {

struct DiscountTimes {
    double length = 1800;
    double pause = kSecondsPerDay;
};

}  // namespace

ZTIAPDiscount IAPDiscountHelper::getCurrentDiscount() {
    IAPInfo& record = DataSource::sharedDataSource().getIAPInfo();
    if (record.getLastEndDiscountDate()) {
        // With the default times, 600 seconds into a discount this is -1200 and the kept tier
        // holds; 600 seconds after the end it is 600, inside the pause.
        const double sinceEnd = ZTDate::now().timeIntervalSinceDate(record.getLastEndDiscountDate());
        if (sinceEnd < 0) return record.getLastDiscount();
        if (sinceEnd < shared<DiscountTimes>().pause) return ZTIAPDiscountNone;
    }

    const auto offered =
        static_cast<ZTIAPDiscount>(ZTUmengHelper::getConfigDigit("ZTIAPDiscount", ZTIAPDiscountTier2).value_or(0));
    if (offered != ZTIAPDiscountNone) {
        record.setLastEndDiscountDate(ZTDate::createWithSecondsSizeNow(shared<DiscountTimes>().length));
        record.setLastDiscount(offered);
    }
    return offered;
}

std::optional<ZTDate> IAPDiscountHelper::getEndDiscountDate() {
    // Asked first for its effect: a discount that is due starts now, and the date returned is its
    // end.
    getCurrentDiscount();
    return DataSource::sharedDataSource().getIAPInfo().getLastEndDiscountDate();
}

void IAPDiscountHelper::setDiscountTime(double seconds) {
    shared<DiscountTimes>().length = std::max(seconds, 0.0);
}

void IAPDiscountHelper::setDiscountCoolTime(double seconds) {
    shared<DiscountTimes>().pause = std::max(seconds, 0.0);
}
