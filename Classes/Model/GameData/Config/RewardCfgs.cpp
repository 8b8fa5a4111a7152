#include "Model/GameData/Config/RewardCfgs.h"

#include "engine/core/Geometry.h"
#include "engine/core/Saturate.h"
#include "engine/core/Values.h"
#include "engine_extension/Utilities/KeyPath.h"
#include "engine_extension/Utilities/RandomUtil.h"

using namespace engine;

namespace {

template <class T>
std::vector<T*> itemsOf(const Dictionary& row, std::string_view key) {
    const auto* array = row.get<Array>(key);
    return array ? array->all<T>() : std::vector<T*>();
}

const Dictionary& tableOf(const Dictionary& row, std::string_view key) {
    const auto* table = row.get<Dictionary>(key);
    return table ? *table : *Dictionary::create();
}

std::vector<ActivityBonusItem> readPrizes(const Dictionary& row, std::string_view key) {
    std::vector<ActivityBonusItem> prizes;
    for (const Dictionary* prize : itemsOf<Dictionary>(row, key))
        prizes.push_back({intAtPath(*prize, "Type"), intAtPath(*prize, "Num"), doubleAtPath(*prize, "Gailv")});
    return prizes;
}

}  // namespace

DailyBonusCfg DailyBonusCfg::create(const Dictionary& row) {
    DailyBonusCfg day{stringAtPath(row, "icon_name"), static_cast<DailyBonusType>(intAtPath(row, "type"))};
    if (day.bonusType != kDailyBonusLucky) {
        day.number = intAtPath(row, "giftnumber");
        return day;
    }
    for (const Dictionary* gift : itemsOf<Dictionary>(row, "lucky"))
        day.luckyArray.push_back(
            {static_cast<DailyBonusType>(intAtPath(*gift, "type")), intAtPath(*gift, "min"), intAtPath(*gift, "max")});
    return day;
}

void DailyBonusCfg::randomLuckyGift() {
    if (bonusType != kDailyBonusLucky || luckyArray.empty()) return;
    const DailyGiftCfg gift = zentar::ZTRandomHelper::randomElement(luckyArray);
    giftType = gift.type;
    giftNumber = RandomUtil::randomRangeInt(gift.min, gift.max);
}

ChallengeCfg ChallengeCfg::create(const Dictionary& row) {
    ChallengeCfg cfg{intAtPath(row, "ID"), intAtPath(row, "StartLevel"), intAtPath(row, "EndLevel"),
                     intAtPath(row, "Seconds")};
    const Dictionary& rewards = tableOf(row, "Bonus");
    for (const auto& entry : rewards) {
        const Dictionary& reward = tableOf(rewards, entry.key);
        cfg.bounsArray.push_back({static_cast<ChallengeBonusType>(intAtPath(reward, "Type")), intAtPath(reward, "Num"),
                                  intAtPath(reward, "ItemID")});
    }
    return cfg;
}

ActivityTaskCfg ActivityTaskCfg::create(const Dictionary& row) {
    return {intAtPath(row, "ID"),
            intAtPath(row, "Level"),
            static_cast<ActivityTaskType>(intAtPath(row, "Type")),
            intAtPath(row, "TargetNum"),
            intAtPath(row, "ActivityReward"),
            stringAtPath(row, "Des_en"),
            stringAtPath(row, "Des_en1"),
            stringAtPath(row, "Des_cn"),
            stringAtPath(row, "Des_cn1")};
}

ActivityBoxCfg ActivityBoxCfg::create(const Dictionary& row) {
    ActivityBoxCfg cfg{intAtPath(row, "ID"), readPrizes(row, "NR")};
    const Dictionary& draws = tableOf(row, "RNum");
    for (const auto& group : draws)
        cfg.randomGroups.push_back({draws.getInt(group.key), readPrizes(tableOf(row, "RBonus"), group.key)});

    const Dictionary& details = tableOf(row, "Details");
    for (const auto& entry : details) {
        const Dictionary& source = tableOf(details, entry.key);
        Opening& opening = cfg.openings[parseInt(entry.key)];
        opening.cost = intAtPath(source, "Cost");
        for (const String* text : itemsOf<String>(source, "Groups")) {
            const Point pair = pointFromString(text->value());
            opening.groups.push_back({saturate<int>(pair.x), pair.y});
        }
    }
    return cfg;
}
