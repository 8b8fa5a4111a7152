/*
 * Lays out the plain buttons, the counters of coins and lives and the particle leaves over the
 * map, then keeps the counters current. Buttons go into the menu, everything else onto the map
 * layer. refreshCoinAndLiveInfo writes the coins and starts a repeating step, which credits lives,
 * updates the countdown and stops itself when no life is due. It needs the labels, so createUI
 * runs it last.
 */
#include "GameLayer/MapLayer/Hud/MapHud.h"

#include "GameLayer/Alert/Settings/SettingAlert.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Alert/Shops/BuyLiveAlert.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/ClockText.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/ScenePlace.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayout.h"
#include "GameLayer/MapLayer/SceneParts.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

// The three bottom buttons share their heights (140, 65, 65, 93, 93), which keeps the row level;
// change them together.
constexpr ScenePlace kHome{{150, 140}, {84, 65}, {68, 65}, {96, 93}, {90, 93}};
constexpr ScenePlace kRate{{1136, 140}, {453, 65}, {461, 65}, {551, 93}, {516.5625, 93}};
constexpr ScenePlace kFeature{{1386, 140}, {576, 65}, {576, 65}, {692, 93}, {648.75, 93}};
constexpr ScenePlace kSettings{{1370, 1928}, {579, 1078}, {582, 903}, {706, 1207}, {661.875, 1207}};

constexpr ScenePlace kLivesPanel{{400, 1938}, {143, 1082}, {139, 907}, {176, 1212}, {165, 1212}};
constexpr ScenePlace kCountdown{{423, 1911}, {155, 1069}, {152, 895}, {189, 1195}, {177.1875, 1195}};
constexpr ScenePlace kBuyLives{{580, 1941}, {227.5, 1083.5}, {224, 908}, {283, 1214.5}, {265.3125, 1214.5}};

constexpr ScenePlace kCoinsPanel{{987, 1931}, {401, 1078}, {400, 903}, {489, 1209}, {458.4375, 1209}};
constexpr ScenePlace kCoins{{1007, 1911}, {410, 1067}, {410, 894}, {499, 1195}, {467.8125, 1195}};
constexpr ScenePlace kBuyCoins{{1180, 1941}, {493, 1083}, {493, 907}, {605, 1215}, {567.1875, 1215}};

constexpr float kBannerMoveSeconds = 0.4f;
// The step is scheduled and unscheduled by this key, so both calls must use the same one, or the
// step would run on after the lives are full.
constexpr std::string_view kCountdownStep = "updateOneLivesLeftTime";

}  // namespace

MapHud::MapHud(Layer& map, Menu& menu) : m_map(map), m_menu(menu) {
    createUI();
}

void MapHud::createUI() {
    createButtons();
    createCounters();
    for (const std::string_view leaves : {"MapLayer/leaf.plist", "MapLayer/leaf1.plist"})
        placeOn(&m_map, ParticleSystem::create(leaves), winSize().at(kAnchorTop), kMapZLeaves);
    refreshCoinAndLiveInfo();
}

void MapHud::createButtons() {
    m_pHomeItem = addBottomButton("MapLayerUI/home.png", kHome, homeItemAction);
    m_pRateItem = addBottomButton("MapLayerUI/rate.png", kRate, [this] { rateItemAction(m_map); });
    m_pFeatureItem = addBottomButton("MapLayerUI/gift.png", kFeature, [this] { featureItemAction(); });
    m_pSettingItem = addButton("MapLayerUI/setting.png", kSettings, [this] { settingItemAction(); });
    m_pBuyLiveItem = addButton("MapLayerUI/plus.png", kBuyLives, [this] { buyLiveItemAction(); });
    m_pBuyCoinItem = addButton("MapLayerUI/plus.png", kBuyCoins, [this] { buyCoinItemAction(); });
}

void MapHud::createCounters() {
    placeOn(&m_map, sprite("MapLayerUI/live.png"), kLivesPanel.get(), kMapZPanels);
    placeOn(&m_map, sprite("MapLayerUI/money.png"), kCoinsPanel.get(), kMapZPanels);
    // The labels start out empty; refreshCoinAndLiveInfo gives them their first text.
    m_pTotalCoinsLabel = addLabel("TitleFont", kAnchorBottom, kCoins);
    m_pLiveCDLabel = addLabel("TitleFont", kAnchorBottom, kCountdown);
    m_pTotalLivesLabel = addLabel("LiveNumFont", kAnchorCentre, kLivesCounter);
}

MenuItem* MapHud::addButton(std::string_view picture, const ScenePlace& place, MenuItem::Callback action) {
    MenuItem* item = tintedButton(picture);
    // The click is added here for all the buttons of the display, so callers pass the bare action.
    item->setCallback(withClick(std::move(action)));
    return placeOn(&m_menu, item, place.get());
}

MenuItem* MapHud::addBottomButton(std::string_view picture, const ScenePlace& place, MenuItem::Callback action) {
    MenuItem* item = addButton(picture, place, std::move(action));
    // The resting place is kept apart from the item, whose own position may be that of a raised
    // button or one still moving.
    m_bottomButtons.push_back({item, place.get()});
    return item;
}

ZTLabelSpriteFrame* MapHud::addLabel(std::string_view font, Point anchor, const ScenePlace& place) {
    return placeOn(&m_map, anchored(numberLabel("", font), anchor), place.get(), kMapZPanels);
}

void MapHud::refreshCoinAndLiveInfo() {
    log("Lumentide==========refreshCoinAndLiveInfo");
    // Checked at each refresh, so a banner also goes when the ads are removed while the map is
    // open.
    if (appInfo().getDidRemoveAd()) ZTAdController::dismissBannerAd();
    m_pTotalCoinsLabel->setString(std::to_string(gameUser().getTotalCoins()));

    // Scheduled at each refresh, because the step ends itself once no life is due and has to start
    // again after one is spent. The direct call fills the labels without waiting for the first
    // step. It must come second: with full lives it unschedules the step, and scheduling
    // afterwards would undo that.
    m_map.schedule(kCountdownStep, [this](float) { updateOneLivesLeftTime(); });
    updateOneLivesLeftTime();
}

void MapHud::updateOneLivesLeftTime() {
    // This comes before the total is read, so that the label counts the lives just credited. An
    // empty result means that no life is due.
    const std::optional<double> untilNextLife = gameUser().regainLives();
    m_pTotalLivesLabel->setString(std::to_string(gameUser().getTotalLives()));
    if (untilNextLife) {
        m_fLiveLeftTime = *untilNextLife;
        m_pLiveCDLabel->setString(livesCountdownText(m_fLiveLeftTime));
    } else {
        m_pLiveCDLabel->setString(livesCountdownText(std::nullopt));
        m_map.unschedule(kCountdownStep);
    }
}

// The height is measured from the stored place and not from where the button is now, so repeated
// calls do not add up. A button resting at 140 goes to 190 for a height of 50, stays there if
// called with 50 again, and returns to 140 for 0.
void MapHud::raiseBottomButtons(float height) {
    for (const auto& [item, place] : m_bottomButtons) {
        // Moves add up, so one that is still under way would carry the button past its place.
        item->stopAllActions();
        item->runAction(moveTo(kBannerMoveSeconds, place + Point{0, height}));
    }
}

void MapHud::homeItemAction() {
    shared<Director>().replaceScene(MainLayer::scene(), kSceneFadeSeconds);
}

void MapHud::featureItemAction() {
    moreGameItemAction(m_map);
}

void MapHud::settingItemAction() {
    SettingAlert::create()->showOver(&m_map);
}

void MapHud::buyLiveItemAction() {
    BuyLiveAlert* shop = BuyLiveAlert::create();
    shop->setFrom("Map");
    shop->showOver(&m_map);
}

void MapHud::buyCoinItemAction() {
    BuyCoinAlert* shop = BuyCoinAlert::create();
    shop->setFrom("Map");
    shop->showOver(&m_map);
}
