/// Shows the player's coins.
#pragma once

#include "GameLayer/PlayLayer/Hud/CounterSprite.h"

// A counter whose label is handed out so that callers can change the figure, as the class has no
// refresh of its own.
class CoinInfoSprite final : public CounterSprite {
public:
    explicit CoinInfoSprite(const std::string& prefix);
    static CoinInfoSprite* create(const std::string& prefix) { return engine::make<CoinInfoSprite>(prefix); }

    zentar::ZTLabelSpriteFrame* getTotalCoinsLabel() const { return m_coinsLabel; }

private:
    zentar::ZTLabelSpriteFrame* m_coinsLabel;
};
