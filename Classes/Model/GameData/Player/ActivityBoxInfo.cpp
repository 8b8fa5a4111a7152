/*
 * Fills a chest with prizes, picks the one that the next opening reveals, pays it and saves the
 * result. `reset` takes the fixed prizes, adds weighted draws and sorts by worth;
 * `randomABoxForBonus` then counts places among the untaken prizes, which run from the cheapest up
 * only because of that sort. No opening counter is stored: the number of taken prizes serves as
 * one, so each newly claimed prize moves the chest on to the next cost and bands.
 */
#include "Model/GameData/Player/ActivityBoxInfo.h"

#include <algorithm>

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/SavedFields.h"
#include "engine_extension/Utilities/RandomUtil.h"

using namespace engine;
using namespace zentar;

namespace {

/// By the prize's type, from 1.
constexpr std::array kWorthInCoins{60, 70, 80, 60, 80, 100, 100, 1, 20};

/// Weights that add up to less than 1 share the whole chance between them; those past 1 are never reached.
const ActivityBonusItem* draw(const std::vector<ActivityBonusItem>& candidates) {
    float sum = 0;
    float reach = 0;
    for (const ActivityBonusItem& candidate : candidates)
        reach = std::max(reach, sum += static_cast<float>(candidate.getGailv()));
    // No prize when the weights cancel out or no running total is above 0.
    if (sum == 0 || reach <= 0) return nullptr;

    // With weights 0.2 and 0.3 the limit is 0.5; a roll of 0.25 passes the first total, 0.2, and
    // takes the second candidate.
    const float roll = RandomUtil::randomFloat(std::min(reach, 1.f));
    sum = 0;
    // Repeats the additions above in the same order, so a roll no higher than `reach` finds a
    // candidate.
    for (const ActivityBonusItem& candidate : candidates)
        if ((sum += static_cast<float>(candidate.getGailv())) >= roll) return &candidate;
    return nullptr;
}

/// The entry for the box's coming opening in a table kept by opening number, from 1.
template <class Dic>
const typename Dic::mapped_type* atNextOpening(const Dic& dic, const ActivityBoxInfo& box) {
    // With two prizes taken, this looks up opening 3.
    const auto entry = dic.find(box.getOpenedBox() + 1);
    return entry != dic.end() ? &entry->second : nullptr;
}

const ActivityBoxCfg* cfgOf(const ActivityBoxInfo& box) {
    return GameConfig::sharedInstance().getActivityBoxCfg(box.getID());
}

}  // namespace

// Three of type 2 are worth 3 * 70 = 210. A type outside the table counts as 0 and so sorts among
// the cheapest.
int ActivityBonusItemInfo::getValueForSort() const {
    return m_type >= 1 && m_type <= std::ssize(kWorthInCoins) ? m_number * kWorthInCoins[m_type - 1] : 0;
}

// Pays on every call, so the caller must pass over prizes already taken. The mark is set before
// saving, so that it is stored along with the payment.
void ActivityBonusItemInfo::claim(int cell) {
    m_getted = true;
    m_showIndex = cell;
    if (m_type == kActivityBonusCoins) gameUser().addTotalCoins(m_number);
    if (m_type == kActivityBonusLives) gameUser().addTotalLives(m_number);
    gameUser().addItemCount(m_type, m_number);
    DataSource::saveDataSource();
}

// One list serves writing and reading, which keeps keys and types in step; `Self` is const when
// writing. Changing a key cuts the link to values saved under the old one.
template <class Self, class Visit>
void ActivityBonusItemInfo::forEachSavedField(Self& prize, const Visit& visit) {
    visit("Number", prize.m_number, 0);
    visit("Type", prize.m_type, 0);
    visit("Getted", prize.m_getted, false);
    visit("ShowIndex", prize.m_showIndex, 0);
}

void ActivityBonusItemInfo::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void ActivityBonusItemInfo::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
}

void ActivityBoxInfo::reset() {
    const ActivityBoxCfg* cfg = cfgOf(*this);
    // Leaving before `clear` keeps the old prizes when there is no configuration.
    if (!cfg) return;
    m_bonusItems.clear();
    for (const ActivityBonusItem& prize : cfg->getNoRandomArray()) m_bonusItems.emplace_back(prize);
    for (const auto& [group, draws] : cfg->getRandomNumDic()) {
        const auto candidates = cfg->getRandomBonusDic().find(group);
        if (candidates == cfg->getRandomBonusDic().end()) continue;
        // Draws are independent, so one candidate can come up several times. A draw without a
        // result leaves the chest a prize short, and `sort` then does nothing.
        for (int i = 0; i < draws; ++i)
            if (const ActivityBonusItem* prize = draw(candidates->second)) m_bonusItems.emplace_back(*prize);
    }
    sort();
}

void ActivityBoxInfo::sort() {
    if (m_bonusItems.size() != kPrizeCount) return;
    std::stable_sort(m_bonusItems.begin(), m_bonusItems.end(),
                     [](const auto& a, const auto& b) { return a.getValueForSort() < b.getValueForSort(); });
}

// Keeps the chest's order. The pointers refer to places in `m_bonusItems`, so a later `sort` can
// put other prizes behind them.
std::vector<ActivityBonusItemInfo*> ActivityBoxInfo::getBonusArrayWithoutClaimed() {
    std::vector<ActivityBonusItemInfo*> untaken;
    for (ActivityBonusItemInfo& prize : m_bonusItems)
        if (!prize.getGetted()) untaken.push_back(&prize);
    return untaken;
}

int ActivityBoxInfo::getOpenedBox() const {
    return static_cast<int>(
        std::count_if(m_bonusItems.begin(), m_bonusItems.end(), [](const auto& prize) { return prize.getGetted(); }));
}

// Also 0 when the chest or its next opening is not configured.
int ActivityBoxInfo::getCurrentCost() const {
    const ActivityBoxCfg* cfg = cfgOf(*this);
    const int* cost = cfg ? atNextOpening(cfg->getCostDic(), *this) : nullptr;
    return cost ? *cost : 0;
}

ActivityBonusItemInfo* ActivityBoxInfo::randomABoxForBonus() {
    const ActivityBoxCfg* cfg = cfgOf(*this);
    const auto* bands = cfg ? atNextOpening(cfg->getGroupsDic(), *this) : nullptr;
    if (!bands) return nullptr;
    float roll = RandomUtil::randomPercent();
    int skipped = 0;
    // With bands (3, 50) and (2, 30), a roll of 60 passes the first, leaving 10 and skipping three
    // prizes; the second covers 10, so the place is 3 plus a random offset. A band with count 0
    // whose chance covers the roll is passed without reducing it.
    for (const ActivityBoxCfg::Band& band : *bands) {
        if (band.chance < roll) {
            roll -= band.chance;
            skipped += band.count;
        } else if (band.count != 0) {
            const auto untaken = getBonusArrayWithoutClaimed();
            const int place = skipped + ZTRandomHelper::randomInt(band.count);
            // Bands may count more prizes than are left; such a place yields null.
            return place >= 0 && place < std::ssize(untaken) ? untaken[place] : nullptr;
        }
    }
    return nullptr;
}

void ActivityBoxInfo::encodeWithCoder(ZTCoder& coder) const {
    coder.encodeIntForKey(m_id, "ID");
    Array prizes;
    for (const ActivityBonusItemInfo& prize : m_bonusItems) prizes.add(ZTCoder::getObjectDictionary(&prize));
    coder.encodeArrayForKey(&prizes, "BonusItems");
}

// Prizes are appended, so the chest should be empty beforehand. They keep their saved order, and
// entries that fail to decode are dropped.
void ActivityBoxInfo::initWithCoder(const ZTCoder& coder) {
    m_id = coder.decodeIntForKey("ID");
    for (const Object* item : *coder.decodeArrayForKey("BonusItems", Array::create()))
        if (auto prize = decodeRecord<ActivityBonusItemInfo>(item)) m_bonusItems.push_back(*prize);
}
