/*
 * Looks up the reporting name of a booster by position, so kNames must keep the order of
 * BoosterID.
 */
#include "Model/GameData/Config/Booster.h"

#include <array>

std::string_view boosterAnalyticsName(int id) {
    constexpr std::array kNames{"Booster_ExtraMoves", "Booster_StripeDots", "Booster_ColorDot", "Prop_Crayon",
                                "Prop_Bomb",          "Prop_Rocket",        "Prop_SameColor"};
    return id >= 1 && id <= kBoosterCount ? kNames[id - 1] : "";
}
