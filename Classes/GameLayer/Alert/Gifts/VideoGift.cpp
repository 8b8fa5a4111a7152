/*
 * Decides what a watched video earns and credits it at once. The draw depends on the player's
 * present lives and on the flag for the first gift; give then adds the lives or coins, reports the
 * gift under a name for its size, and tells the user last that a gift was taken.
 */
#include "GameLayer/Alert/Gifts/VideoGift.h"

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Platform/ZTUmengHelper.h"

using namespace zentar;

namespace {

constexpr float kLivesChanceWhenShort = 0.7f;
constexpr float kLivesChanceWhenFull = 0.5f;
constexpr int kMostLives = 2;
constexpr int kFewestCoins = 5;
constexpr int kMostCoins = 15;

VideoGift draw(const GameUser& user) {
    // Someone below full lives gets lives with a chance of 0.7, others with 0.5.
    const float livesChance = user.getTotalLives() < kFullLives ? kLivesChanceWhenShort : kLivesChanceWhenFull;
    if (ZTRandomHelper::random0_1() < livesChance && !user.getFirstVideoGift())
        return {.isLives = true, .amount = ZTRandomHelper::randomIntBetween(1, kMostLives + 1)};
    return {.isLives = false, .amount = ZTRandomHelper::randomIntBetween(kFewestCoins, kMostCoins + 1)};
}

const char* reportedName(const VideoGift& gift) {
    if (gift.isLives) return gift.amount == 2 ? "Rewarded_Lives_2" : "Rewarded_Lives_1";
    // Ten coins still count to the lower band; eleven begin the upper one.
    return gift.amount <= 10 ? "Coins_5-10" : "Coins_11-15";
}

}  // namespace

VideoGift VideoGift::give() {
    GameUser& user = gameUser();
    const VideoGift gift = draw(user);
    if (gift.isLives)
        user.addTotalLives(gift.amount);
    else
        user.addTotalCoins(gift.amount);
    reportFreeGift(reportedName(gift));
    user.takeVideoGift();
    return gift;
}

double secondsToNextVideoGift() {
    return kSecondsBetweenVideoGifts - gameUser().getTimeFromLastVideo();
}

void reportFreeGift(const char* what) {
    ZTUmengHelper::event("FreeGift", {{"FreeGift", what}});
}
