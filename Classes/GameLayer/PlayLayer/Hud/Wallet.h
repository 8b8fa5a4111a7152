/// The coin and lives counters, which wait above the window until a dialog deals in coins or lives.
#pragma once

namespace engine {
class Node;
}
class CoinInfoSprite;
class LiveInfoSprite;

class Wallet {
public:
    void buildOn(engine::Node& layer);
    void showCoinInfo();
    void hideCoinInfo();
    void refreshCoinAndLives();
    LiveInfoSprite* getLiveInfoSprite() const { return m_pLiveInfoSprite; }

private:
    void slide(bool in, float seconds);

    engine::Node* m_cover = nullptr;  // A blank title bar, so that the counters do not lie among the goals.
    CoinInfoSprite* m_pCoinInfoSprite = nullptr;
    LiveInfoSprite* m_pLiveInfoSprite = nullptr;
};
