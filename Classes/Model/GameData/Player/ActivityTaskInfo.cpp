/*
 * Takes a daily mission from running through completed to claimed, and words it for the player and
 * for analytics. Only the state is kept here; type, target and texts are looked up by id in the
 * configuration on each use, and progress comes from the user's counters. `refreshStats` has to
 * complete a mission before `claim` has any effect on it beyond saving.
 */
#include "Model/GameData/Player/ActivityTaskInfo.h"

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/LocalTime.h"
#include "Model/GameData/Player/SavedFields.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"

using namespace zentar;

namespace {

// Indexed by the distance from `kDotGreen`, so the order must match the colours in `DotType`.
constexpr std::array kColourNames{"Green", "Blue", "Yellow", "Brown", "Red", "Purple"};
/// By chest, as the points open them.
constexpr std::array<const char*, kActivityBoxPoints.size()> kBoxCompletedEvents{"Box1Completed", "Box2Completed",
                                                                                 "Box3Completed"};

}  // namespace

const ActivityTaskCfg* ActivityTaskInfo::getCfg() const {
    return GameConfig::sharedInstance().getActivityTaskCfg(m_id);
}

std::string ActivityTaskInfo::getDes() const {
    const ActivityTaskCfg* cfg = getCfg();
    if (!cfg) return {};
    const bool chinese = ZTLanguageHelper::isChinese();
    const std::string& opening = chinese ? cfg->getDescn() : cfg->getDesen();
    if (cfg->getType() != ActivityTaskTypeCollectColor) return opening;

    // Asks the user for the colour instead of reading `m_collectTypes`, because only the first
    // tier draws one. The check below also keeps the index into the names valid.
    const DotType colour = gameUser().getCurrentActivityTaskCollectType();
    if (!isColour(colour)) return {};
    return opening + ZTLocalizedString::getLocalizedString(kColourNames[colour - kDotGreen]) +
           (chinese ? cfg->getDescn1() : cfg->getDesen1());
}

void ActivityTaskInfo::restart() {
    m_status = ActivityTaskStatusRunning;
    m_tipCanClaim = false;
    refreshCollectType();
    m_startTime = localNow();
}

// Higher tiers and other mission types keep `m_collectTypes` as it was.
void ActivityTaskInfo::refreshCollectType() {
    const ActivityTaskCfg* cfg = getCfg();
    if (cfg && cfg->getType() == ActivityTaskTypeCollectColor && cfg->getLevel() == 1)
        m_collectTypes = ZTRandomHelper::randomElement<DotType>({kDotBlue, kDotRed, kDotGreen});
}

// Only a running mission can change, so a claimed one does not become claimable again while its
// counter stays above the target.
void ActivityTaskInfo::refreshStats() {
    const ActivityTaskCfg* cfg = getCfg();
    if (m_status == ActivityTaskStatusRunning && cfg &&
        gameUser().getActivityTargetCounts(cfg->getType()) >= cfg->getTargetNum())
        m_status = ActivityTaskStatusCompleted;
}

void ActivityTaskInfo::claim() {
    if (m_status == ActivityTaskStatusCompleted) {
        // Has to be read before the status changes: no points are added here, so the two totals
        // can differ only through that change.
        const int before = gameUser().getCurrentActivity();
        m_status = ActivityTaskStatusClaimed;
        const int after = gameUser().getCurrentActivity();
        report("Collect");
        for (std::size_t box = 0; box < kActivityBoxPoints.size(); ++box) {
            const int points = kActivityBoxPoints[box];
            // Going from 50 to 70 reports the second chest, since 50 < 60 <= 70. Landing exactly
            // on 60 reports it too, and the next claim, starting at 60, does not repeat it.
            if (before < points && points <= after)
                ZTUmengHelper::event("DailyMission", {{"BoxCompleted", kBoxCompletedEvents[box]}});
        }
    }
    DataSource::saveDataSource();
}

// Uses the English text in every language and leaves out the colour, so a mission goes by one name
// whatever the day's colour.
void ActivityTaskInfo::report(std::string_view what) const {
    if (const ActivityTaskCfg* cfg = getCfg())
        ZTUmengHelper::event(
            "DailyMission",
            {{what, cfg->getDesen() + (cfg->getType() == ActivityTaskTypeCollectColor ? cfg->getDesen1() : "")}});
}

template <class Self, class Visit>
void ActivityTaskInfo::forEachSavedField(Self& task, const Visit& visit) {
    visit("StartTime", task.m_startTime, 0);
    visit("Status", task.m_status, ActivityTaskStatusRunning);
    visit("ID", task.m_id, 0);
    visit("CollectTypes", task.m_collectTypes, kDotNone);
    visit("TipCanClaim", task.m_tipCanClaim, false);
}

void ActivityTaskInfo::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void ActivityTaskInfo::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
}
