/*
 * Shows a loading picture and a random tip while it fetches what the next scene needs, then moves
 * on. The constructor loads its own sheet before it builds the view; the rest waits for
 * onEntryFinished. There the marker of a first start picks the path: a new player gets the sheets
 * for the first level and goes to play, anyone else gets the map's pictures and goes to the map.
 */
#include "GameLayer/MapLayer/LoadingLayer.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/ScenePlace.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/MapLayer/Scenery/MapPages.h"
#include "Model/GameData/Config/LevelName.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr ScenePlace kPicture{{768, 1118}, {320, 620}, {320, 524}, {384, 699}, {360, 699}};
constexpr ScenePlace kTip{{768, 314}, {320, 174}, {320, 147}, {384, 196}, {360, 196}};
constexpr ScenePlace kTitle{{768, 1055}, {320, 585}, {320, 495}, {384, 659}, {360, 659}};

constexpr Color kPaper{255, 255, 246};
constexpr Color kTipColor{255, 119, 132};
constexpr int kTipCount = 5;
constexpr int kFirstLevel = 1;

constexpr std::string_view kFirstLevelSheets[] = {
    "Alert/GameStartAlert.plist", "Font/LevelTitleFont.plist", "Font/ItemNumFont.plist",
    "Font/ItemPriceFont.plist",   "Font/GoalFont.plist",       "Guide/Guide.plist",
};

// Bare names, which prepareMap turns into files through mapPictureFile.
constexpr std::string_view kMapPictures[] = {
    "tree1",  "tree2",  "tree3", "house1", "house2", "house3", "camera",    "lighthouse", "bench",   "bg1",
    "bg2",    "bg3",    "bg4",   "bg5",    "bg6",    "bg7",    "discstore", "phonograph", "cat",     "balloon",
    "hanger", "mirror", "light", "grass",  "action", "rain1",  "rain2",     "flower1",    "flower2", "chair1",
};

Label* randomTip() {
    const std::string key = std::to_string(ZTRandomHelper::randomIntBetween(1, kTipCount + 1));
    const float fontSize = resNumber(60, 28, 33, 35, 35, kZTResolution720x1280);
    Label* tip =
        Label::create(ZTLocalizedString::getLocalizedString(key, "Text/Tips.plist"), kSystemFontName, fontSize);
    // The tip wraps within 70% of the screen's width, in a box four font sizes high: a size of 60
    // gives 240.
    tip->setDimensions({0.7f * winSize().width, 4 * fontSize});
    tip->setColor(kTipColor);
    return tip;
}

}  // namespace

LoadingLayer::LoadingLayer() {
    load();
    createView();
    setBackKeyEnabled(true);
}

void LoadingLayer::createView() {
    addChild(ColorLayer::create(kPaper));
    placeOn(this, anchored(sprite("MainLayerUI/loading.png"), kAnchorBottom), kPicture.get());
    placeOn(this, anchored(randomTip(), kAnchorBottom), kTip.get());
    placeOn(this, localizedSprite("MainLayerUI/loading"), kTitle.get());
}

void LoadingLayer::unLoad() {
    m_sheets.clear();
    m_mapTextures.clear();
}

void LoadingLayer::onEntryFinished() {
    gameUser().getFirstStartGameMarker() ? prepareFirstLevel() : prepareMap();
}

void LoadingLayer::prepareFirstLevel() {
    GameUser& user = gameUser();
    // Cleared on the way in, so that the next visit takes the path to the map.
    user.setFirstStartGameMarker(false);
    // This path skips the map, so the level to play and the life it costs are set here.
    user.setPlayingLevel(kFirstLevel);
    user.spendLife();

    for (const std::string_view sheet : kFirstLevelSheets) m_sheets.add(sheet);
    // The change of scene is left to an action, so it is not made directly from within
    // onEntryFinished; prepareMap does the same.
    runAction(call(enterPlayLayer));
    ZTUmengHelper::setUserLevel(kFirstLevel);
}

void LoadingLayer::prepareMap() {
    for (const std::string_view name : kMapPictures)
        m_mapTextures.emplace_back(shared<TextureCache>().get(mapPictureFile(name)));
    runAction(call([this] { enterMapLayer(); }));
}

void LoadingLayer::enterPlayLayer() {
    SceneRouter::goToPlay();
    ZTUmengHelper::startLevel(levelAnalyticsName(kFirstLevel));
}

void LoadingLayer::enterMapLayer() const {
    // m_ifHome is read only at this point, so setIfHome can still be called after create(); unless
    // it is, the map gets false.
    shared<Director>().replaceScene(MapLayer::scene(m_ifHome), kSceneFadeSeconds);
}
