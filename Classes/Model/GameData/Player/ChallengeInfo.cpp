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
    info.id = cfg.id;
    if (reachedLevel < cfg.startLevel || reachedLevel <= cfg.endLevel) {
        info.status = ChallengeStatusLocked;
        info.refreshByLevel(cfg, reachedLevel);
    }
    return info;
}

void ChallengeInfo::refreshByLevel(const ChallengeCfg& cfg, int reachedLevel) {
    if (status == ChallengeStatusClaimed) return;
    if (reachedLevel < cfg.startLevel) {
        if (status == ChallengeStatusFailed || status == ChallengeStatusLocked) return;
        status = ChallengeStatusLocked;
        startTime = 0;
    } else if (reachedLevel > cfg.endLevel) {
        if (status == ChallengeStatusOpening) report("Success", id);
        if (status == ChallengeStatusOpening || status == ChallengeStatusLocked) status = ChallengeStatusSuccess;
    } else if (status == ChallengeStatusOpening || status == ChallengeStatusFailed) {
        engine::log(status == ChallengeStatusOpening ? "opening" : "Failed");
    } else {
        if (status == ChallengeStatusLocked) report("Unlock", id);
        status = ChallengeStatusOpening;
        startTime = localNow();
    }
}

void ChallengeInfo::refreshByTime() {
    const ChallengeCfg* cfg = GameConfig::sharedInstance().getChallengeCfg(id);
    if (status != ChallengeStatusOpening || !cfg || localNow() < startTime + cfg->seconds) return;
    status = ChallengeStatusFailed;
    report("Failed", id);
}

void ChallengeInfo::claim() {
    status = ChallengeStatusClaimed;
    if (const ChallengeCfg* cfg = GameConfig::sharedInstance().getChallengeCfg(id)) {
        for (const ChallengeBounsCfg& reward : cfg->bounsArray) {
            if (reward.type == kChallengeBonusCoins) gameUser().setTotalCoins(gameUser().getTotalCoins() + reward.num);
            if (reward.type == kChallengeBonusLives) gameUser().setTotalLives(gameUser().getTotalLives() + reward.num);
            if (reward.type == kChallengeBonusItem) gameUser().addItemCount(reward.itemID, reward.num);
        }
        DataSource::saveDataSource();
    }
    report("Collect", id);
}

template <class Self, class Visit>
void ChallengeInfo::forEachSavedField(Self& info, const Visit& visit) {
    visit("StartTime", info.startTime, 0);
    visit("Status", info.status, ChallengeStatusUnavailable);
    visit("ID", info.id, 0);
}

void ChallengeInfo::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void ChallengeInfo::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
}
