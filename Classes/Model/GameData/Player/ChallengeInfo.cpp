/*
 * Moves a challenge from locked to open and on to success or failure as the player's level and the
 * local clock advance, and pays its rewards. A new record is handed straight to refreshByLevel,
 * while refreshByTime looks only at open ones. Claimed is final, since refreshByLevel leaves such
 * a record alone.
 */
#include "Model/GameData/Player/ChallengeInfo.h"

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/LocalTime.h"
#include "Model/GameData/Player/SavedFields.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace zentar;

namespace {

void report(std::string_view what, int id) {
    ZTUmengHelper::event("Challenges", {{what, engine::format("Misson_%d", id)}});
}

}  // namespace

ChallengeInfo ChallengeInfo::firstSight(const ChallengeCfg& cfg, int reachedLevel) {
    ChallengeInfo info;
    info.m_id = cfg.getID();
    // A player already past the end level keeps the default Unavailable status. Going through
    // Locked there would let refreshByLevel turn the challenge into a success that was never
    // played.
    if (reachedLevel < cfg.getStartLevel() || reachedLevel <= cfg.getEndLevel()) {
        info.m_status = ChallengeStatusLocked;
        info.refreshByLevel(cfg, reachedLevel);
    }
    return info;
}

void ChallengeInfo::refreshByLevel(const ChallengeCfg& cfg, int reachedLevel) {
    if (m_status == ChallengeStatusClaimed) return;
    if (reachedLevel < cfg.getStartLevel()) {
        // A failure stays a failure even below the start level; other unclaimed states go back to
        // Locked and lose their start time.
        if (m_status == ChallengeStatusFailed || m_status == ChallengeStatusLocked) return;
        m_status = ChallengeStatusLocked;
        m_startTime = 0;
    } else if (reachedLevel > cfg.getEndLevel()) {
        if (m_status == ChallengeStatusOpening) report("Success", m_id);
        if (m_status == ChallengeStatusOpening || m_status == ChallengeStatusLocked) m_status = ChallengeStatusSuccess;
    } else if (m_status == ChallengeStatusOpening || m_status == ChallengeStatusFailed) {
        engine::log(m_status == ChallengeStatusOpening ? "opening" : "Failed");
    } else {
        // With levels 10 to 15, reaching 10 opens the challenge and starts its clock, and reaching
        // 16 completes it.
        if (m_status == ChallengeStatusLocked) report("Unlock", m_id);
        m_status = ChallengeStatusOpening;
        m_startTime = localNow();
    }
}

void ChallengeInfo::refreshByTime() {
    const ChallengeCfg* cfg = GameConfig::sharedInstance().getChallengeCfg(m_id);
    // The limit itself counts as too late: started at 1000 with 600 seconds, it fails at 1600.
    if (m_status != ChallengeStatusOpening || !cfg || localNow() < m_startTime + cfg->getSeconds()) return;
    m_status = ChallengeStatusFailed;
    report("Failed", m_id);
}

void ChallengeInfo::claim() {
    // Set before the save below, so that the claimed status and the rewards reach the file
    // together.
    m_status = ChallengeStatusClaimed;
    if (const ChallengeCfg* cfg = GameConfig::sharedInstance().getChallengeCfg(m_id)) {
        for (const ChallengeBounsCfg& reward : cfg->getBounsArray()) {
            if (reward.getType() == kChallengeBonusCoins) gameUser().addTotalCoins(reward.getNum());
            if (reward.getType() == kChallengeBonusLives) gameUser().addTotalLives(reward.getNum());
            if (reward.getType() == kChallengeBonusItem) gameUser().addItemCount(reward.getItemID(), reward.getNum());
        }
        DataSource::saveDataSource();
    }
    report("Collect", m_id);
}

template <class Self, class Visit>
void ChallengeInfo::forEachSavedField(Self& info, const Visit& visit) {
    visit("StartTime", info.m_startTime, 0);
    visit("Status", info.m_status, ChallengeStatusUnavailable);
    visit("ID", info.m_id, 0);
}

void ChallengeInfo::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void ChallengeInfo::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
}
