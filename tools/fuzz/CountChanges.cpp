#include "tools/fuzz/CountChanges.h"

#include <iterator>

#include <jni.h>

#include "GameLayer/Alert/Gifts/VideoGift.h"
#include "IAP/IAPCallback.h"
#include "Model/GameData/Config/IAPConfig.h"
#include "Model/GameData/Player/GameUser.h"
#include "ZTKit/Date/ZTDateKitHelper.h"
#include "engine/time/Clock.h"

using namespace engine;
using namespace zentar;

/// What the Java layer calls when the player puts off the system's rate prompt.
extern "C" void Java_com_zentar_Lumentide_ZTJniHelper_didPressRateLaterButton(JNIEnv*, jclass);

namespace {

/// Enough to spend every life and to make each change besides, and few enough that an input stays quick, as most
/// changes save.
constexpr std::size_t kMostChanges = 16;

/// The record that the choice picks, in their order; null when there are none.
template <class Record>
Record* chosen(GameUser::Records<Record>& records, int choice) {
    if (records.empty()) return nullptr;
    return &std::next(records.begin(), choice % std::ssize(records))->second;
}

int boosterOf(int choice) {
    return 1 + choice % kBoosterCount;
}

/// As long as so many lives take to come back.
void letTimePass(GameUser& user, int lives) {
    shared<Clock>().advance(lives * kSecondsPerLife);
    bringUpToDate(user);
}

void claimDailyBonus(GameUser& user, int) {
    // The bonus is offered once the server's time is known.
    user.didReceiveServerTime(ZTBoxedDate::create(ZTDate::now()));
    if (user.canCollectDailyBonus()) user.claimDailyBonus();
}

void openChest(GameUser& user, int choice) {
    ActivityBoxInfo* chest = chosen(user.getActivityBoxInfos(), choice);
    if (ActivityBonusItemInfo* prize = chest ? chest->randomABoxForBonus() : nullptr)
        prize->claim(choice % ActivityBoxInfo::kPrizeCount);
}

void claimChallenge(GameUser& user, int choice) {
    // Only a challenge that succeeded offers its reward.
    ChallengeInfo* challenge = chosen(user.getChallengeInfos(), choice);
    if (challenge && challenge->getStatus() == ChallengeStatusSuccess) challenge->claim();
}

void claimMission(GameUser& user, int choice) {
    if (ActivityTaskInfo* mission = chosen(user.getActivityTaskInfos(), choice)) mission->claim();
}

/// As the store reports a purchase that went through, of a product in the table.
void completePurchase(GameUser&, int choice) {
    const auto& products = IAPConfig::sharedIAPConfig().getAllProductCfgs();
    if (products.empty()) return;
    const IAPProductCfg& product = products[choice % products.size()];
    IAPCallback::didCompleteTransaction(product.getProductId(), "fuzz-" + std::to_string(choice));
}

void raiseMissionCounter(GameUser& user, int choice) {
    user.addActivityTargetCounts(static_cast<ActivityTaskType>(1 + choice % ActivityTaskTypePlayLevels));
}

// Each calls the game's own operation, and is named in a script by the letter before it. The gifts and prices that only
// a scene or the running application gives and takes (the welcome gift, a booster's price, a refill, a continue, a
// chest's cost, the pause's refund, a win's life, the share and invitation rewards, the rate dialog, an offer wall's
// coins) are made here by the player's operations that they call, with the choice as the amount.
using Change = void (*)(GameUser& user, int choice);
constexpr Change kChanges[] = {
    /* a */ [](GameUser& user, int) { user.spendLife(); },
    /* b */ letTimePass,
    /* c */ claimDailyBonus,
    /* d */ [](GameUser&, int) { VideoGift::give(); },
    /* e, bought */ [](GameUser& user, int choice) { user.addItemCount(boosterOf(choice), 1); },
    /* f, used */ [](GameUser& user, int choice) { user.addItemCount(boosterOf(choice), -1); },
    /* g */ openChest,
    /* h */ claimChallenge,
    /* i */ raiseMissionCounter,
    /* j */ claimMission,
    /* k */ completePurchase,
    /* l, given */ [](GameUser& user, int coins) { user.addTotalCoins(coins); },
    /* m, spent */ [](GameUser& user, int coins) { user.spendTotalCoins(coins); },
    /* n, given */ [](GameUser& user, int lives) { user.addTotalLives(lives); },
    /* o */ [](GameUser&, int) { Java_com_zentar_Lumentide_ZTJniHelper_didPressRateLaterButton(nullptr, nullptr); },
};

}  // namespace

void bringUpToDate(GameUser& user) {
    user.refreshTodayActivityTasks();
    user.refreshChallengeInfoes();
    user.regainLives();
    user.checkVideoStats();
    user.checkDailyBonusStep();
    user.getCurrentActivity();
}

void runCountChanges(GameUser& user, std::string_view script) {
    script = script.substr(0, 2 * kMostChanges);
    for (std::size_t at = 0; at < script.size(); at += 2) {
        const auto which = static_cast<unsigned char>(script[at] - 'a');
        const auto choice = at + 1 < script.size() ? static_cast<unsigned char>(script[at + 1] - '0') : 0;
        kChanges[which % std::size(kChanges)](user, choice);
    }
}

std::string everyCountChange() {
    std::string script;
    for (std::size_t change = 0; change < std::size(kChanges); ++change)
        script += {static_cast<char>('a' + change), '0'};
    return script;
}
