/// The coin shop's timed discount, which an online parameter starts and a pause follows.
#pragma once

#include <optional>

#include "Model/GameData/Config/IAPConfig.h"
#include "ZTKit/Date/ZTDate.h"

class IAPDiscountHelper {
public:
    /// Asking starts a discount when one is on offer and the pause is over. That is kept with the next save.
    static ZTIAPDiscount getCurrentDiscount();
    /// The end of the current or the last discount.
    static std::optional<zentar::ZTDate> getEndDiscountDate();

    static void setDiscountTime(double seconds);
    static void setDiscountCoolTime(double seconds);
};
