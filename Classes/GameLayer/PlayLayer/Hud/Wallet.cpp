/*
 * Parks the coin and lives counters above the window, together with a transparent copy of the
 * title bar, and brings them in and out on request. `buildOn` has to come first, as the other
 * methods use the nodes it makes. Showing and hiding both go through `slide`, which fades the
 * cover and moves the counters over the same time.
 */
#include "GameLayer/PlayLayer/Hud/Wallet.h"

#include "GameLayer/PlayLayer/Hud/CoinInfoSprite.h"
#include "GameLayer/PlayLayer/Hud/LiveInfoSprite.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

float hiddenY() {
    return resNumber(2165, 1017, 1194, 1351, 1351, kZTResolution720x1280);
}

float shownY() {
    return resNumber(1931, 903, 1078, 1209, 1209, kZTResolution720x1280);
}

}  // namespace

void Wallet::buildOn(Node& layer) {
    const float coinsX = resNumber(1080, 449.28f, 449.28f, 540, 506.25f, kZTResolution720x1280);
    const float livesX = resNumber(446, 185.536f, 185.536f, 223, 209.0625f, kZTResolution720x1280);
    m_cover = placeOn(&layer, anchored(sprite("PlayLayerUI/bg_title.png"), kAnchorTop), winSize().at(kAnchorTop),
                      play_z::kFlying);
    // The cover stands in its final place from the start, over the real bar, so it has to begin
    // invisible.
    m_cover->setOpacity(0);
    m_pCoinInfoSprite = placeOn(&layer, CoinInfoSprite::create("PlayLayerUI/"), {coinsX, hiddenY()}, play_z::kFlying);
    m_pLiveInfoSprite = placeOn(&layer, LiveInfoSprite::create("PlayLayerUI/"), {livesX, hiddenY()}, play_z::kFlying);
}

void Wallet::showCoinInfo() {
    slide(true, 0.5f);
    // The slide has only been started here, so the counters already carry the current totals as
    // they come in.
    refreshCoinAndLives();
}

void Wallet::hideCoinInfo() {
    slide(false, 1);
}

void Wallet::refreshCoinAndLives() {
    m_pCoinInfoSprite->getTotalCoinsLabel()->setString(std::to_string(gameUser().getTotalCoins()));
    m_pLiveInfoSprite->refreshLives();
}

void Wallet::slide(bool in, float seconds) {
    // Stopping the old motion lets a show and a hide cut each other short. A hide that comes 0.2 s
    // into the half-second show turns the counters back from where they are, and takes its full
    // second.
    m_cover->stopAllActions();
    m_cover->runAction(fadeTo(seconds, in ? 255 : 0));
    const float y = in ? shownY() : hiddenY();
    for (Node* counter : std::initializer_list<Node*>{m_pCoinInfoSprite, m_pLiveInfoSprite}) {
        counter->stopAllActions();
        counter->runAction(moveTo(seconds, {counter->getPosition().x, y}));
    }
}
