/*
 * Turns rows of the configuration tables into typed records. Each `create` reads its row by key,
 * and the two lookup helpers replace an absent list or table with an empty one, so the loops over
 * it simply do not run. The records are plain values; `randomLuckyGift` is the one function here
 * that uses chance, and it changes the record it is called on.
 */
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
        prizes.emplace_back(intAtPath(*prize, "Type"), intAtPath(*prize, "Num"), doubleAtPath(*prize, "Gailv"));
    return prizes;
}

}  // namespace

// The type decides which half is filled: a lucky day leaves `m_number` at 0, another day leaves
// `m_luckyArray` empty. `getGiftType` and `getGiftNumber` make the same choice when reading.
DailyBonusCfg DailyBonusCfg::create(const Dictionary& row) {
    DailyBonusCfg day;
    day.m_iconName = stringAtPath(row, "icon_name");
    day.m_bonusType = static_cast<DailyBonusType>(intAtPath(row, "type"));
    if (day.m_bonusType != kDailyBonusLucky) {
        day.m_number = intAtPath(row, "giftnumber");
        return day;
    }
    for (const Dictionary* gift : itemsOf<Dictionary>(row, "lucky"))
        day.m_luckyArray.emplace_back(static_cast<DailyBonusType>(intAtPath(*gift, "type")), intAtPath(*gift, "min"),
                                      intAtPath(*gift, "max"));
    return day;
}

// Until this has run, a lucky day reports coins and the amount 0. Type and limits come from the
// same drawn entry, so they belong together.
void DailyBonusCfg::randomLuckyGift() {
    if (m_bonusType != kDailyBonusLucky || m_luckyArray.empty()) return;
    const DailyGiftCfg gift = zentar::ZTRandomHelper::randomElement(m_luckyArray);
    m_giftType = gift.getType();
    m_giftNumber = RandomUtil::randomRangeInt(gift.getMin(), gift.getMax());
}

ChallengeCfg ChallengeCfg::create(const Dictionary& row) {
    ChallengeCfg cfg;
    cfg.m_id = intAtPath(row, "ID");
    cfg.m_startLevel = intAtPath(row, "StartLevel");
    cfg.m_endLevel = intAtPath(row, "EndLevel");
    cfg.m_seconds = intAtPath(row, "Seconds");
    const Dictionary& rewards = tableOf(row, "Bonus");
    std::vector<ChallengeBounsCfg> bounsArray;
    for (const auto& entry : rewards) {
        const Dictionary& reward = tableOf(rewards, entry.key);
        // The reference holds only until the next `emplace_back`, which may move the elements.
        ChallengeBounsCfg& bonus = bounsArray.emplace_back();
        bonus.setType(static_cast<ChallengeBonusType>(intAtPath(reward, "Type")));
        bonus.setNum(intAtPath(reward, "Num"));
        bonus.setItemID(intAtPath(reward, "ItemID"));
    }
    cfg.setBounsArray(std::move(bounsArray));
    return cfg;
}

ActivityTaskCfg ActivityTaskCfg::create(const Dictionary& row) {
    ActivityTaskCfg cfg;
    cfg.m_id = intAtPath(row, "ID");
    cfg.m_level = intAtPath(row, "Level");
    cfg.m_type = static_cast<ActivityTaskType>(intAtPath(row, "Type"));
    cfg.m_targetNum = intAtPath(row, "TargetNum");
    cfg.m_activityReward = intAtPath(row, "ActivityReward");
    cfg.m_desen = stringAtPath(row, "Des_en");
    cfg.m_desen1 = stringAtPath(row, "Des_en1");
    cfg.m_descn = stringAtPath(row, "Des_cn");
    cfg.m_descn1 = stringAtPath(row, "Des_cn1");
    return cfg;
}

ActivityBoxCfg ActivityBoxCfg::create(const Dictionary& row) {
    ActivityBoxCfg cfg;
    cfg.m_id = intAtPath(row, "ID");
    cfg.m_noRandomArray = readPrizes(row, "NR");
    const Dictionary& draws = tableOf(row, "RNum");
    const Dictionary& candidates = tableOf(row, "RBonus");
    // A group keeps its draw count even without a candidate list, but then gets no entry in
    // `m_randomBonusDic`, and `ActivityBoxInfo::reset` passes over it. Candidates under a key that
    // has no draw count are not read.
    for (const auto& group : draws) {
        cfg.m_randomNumDic.emplace_back(group.key, draws.getInt(group.key));
        if (candidates.get<Array>(group.key)) cfg.m_randomBonusDic[group.key] = readPrizes(candidates, group.key);
    }

    const Dictionary& details = tableOf(row, "Details");
    for (const auto& entry : details) {
        const Dictionary& source = tableOf(details, entry.key);
        // The key is the opening's number as text: "3" files its cost and bands under 3.
        const int number = parseInt(entry.key);
        cfg.m_costDic[number] = intAtPath(source, "Cost");
        // Creates the list even if the opening has no bands; the draw then finds no prize.
        std::vector<Band>& bands = cfg.m_groupsDic[number];
        for (const String* text : itemsOf<String>(source, "Groups")) {
            // A point of (3, 40) becomes a band of three prizes with the chance 40. Bands keep the
            // list's order, which `randomABoxForBonus` relies on.
            const Point pair = pointFromString(text->value());
            bands.push_back({saturate<int>(pair.x), pair.y});
        }
    }
    return cfg;
}
