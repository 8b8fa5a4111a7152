/// The fixed display over the map: coins, lives and the time to the next one, and the plain buttons.
#pragma once

#include <vector>

#include "engine/scene/Menu.h"

namespace zentar {
class ZTLabelSpriteFrame;
}
struct ScenePlace;

class MapHud {
public:
    MapHud(engine::Layer& map, engine::Menu& menu);

    /// Also credits the lives that have come back.
    void refreshCoinAndLiveInfo();
    /// Moves the bottom row to so far above its place, out of a banner's way.
    void raiseBottomButtons(float height);

    static void homeItemAction();

private:
    struct BottomButton {
        engine::Node* item;
        engine::Point place;
    };

    void createUI();
    void createButtons();
    void createCounters();
    engine::MenuItem* addButton(std::string_view picture, const ScenePlace& place, engine::MenuItem::Callback action);
    engine::MenuItem* addBottomButton(std::string_view picture, const ScenePlace& place,
                                      engine::MenuItem::Callback action);
    zentar::ZTLabelSpriteFrame* addLabel(std::string_view font, engine::Point anchor, const ScenePlace& place);

    void updateOneLivesLeftTime();

    void featureItemAction();
    void settingItemAction();
    void buyLiveItemAction();
    void buyCoinItemAction();

    engine::Layer& m_map;
    engine::Menu& m_menu;
    std::vector<BottomButton> m_bottomButtons;
    engine::MenuItem* m_pHomeItem = nullptr;
    engine::MenuItem* m_pRateItem = nullptr;
    engine::MenuItem* m_pFeatureItem = nullptr;
    engine::MenuItem* m_pSettingItem = nullptr;
    engine::MenuItem* m_pBuyLiveItem = nullptr;
    engine::MenuItem* m_pBuyCoinItem = nullptr;
    zentar::ZTLabelSpriteFrame* m_pTotalCoinsLabel = nullptr;
    zentar::ZTLabelSpriteFrame* m_pTotalLivesLabel = nullptr;
    zentar::ZTLabelSpriteFrame* m_pLiveCDLabel = nullptr;
    /// Seconds to the next life, as last worked out; only meaningful while the lives are not full.
    double m_fLiveLeftTime = 0;
};
