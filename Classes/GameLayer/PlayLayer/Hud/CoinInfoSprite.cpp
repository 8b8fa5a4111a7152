/*
 * Hands the plate picture and the plus button's place to the base class, then writes the player's
 * total into the label once, during construction.
 */
#include "GameLayer/PlayLayer/Hud/CoinInfoSprite.h"

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

CoinInfoSprite::CoinInfoSprite(const std::string& prefix)
    : CounterSprite(prefix, "money.png", resPoint({451, 97}, {217.5, 46.5}, {273.5, 58.5})),
      m_coinsLabel(addLabel("TitleFont", kAnchorBottom, resPoint({278, 67}, {134.5, 31.5}, {167.5, 39.5}))) {
    m_coinsLabel->setString(std::to_string(gameUser().getTotalCoins()));
}
