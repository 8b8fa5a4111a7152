/*
 * Builds the title scene hidden and fades it in when the entry has finished. The constructor takes
 * the sprite sheet first and then the menu, since createView draws its pictures from the one and
 * hangs its buttons on the other. What addFadingIn places is remembered in m_fadingIn, and
 * onEntryFinished runs the fade over that list.
 */
#include "GameLayer/MapLayer/MainLayer.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/ScenePlace.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/LoadingLayer.h"
#include "GameLayer/MapLayer/SceneParts.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/scene/Director.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr ScenePlace kCharacter{{768, 1024}, {320, 568}, {320, 480}, {384, 655}, {360, 655}};
constexpr ScenePlace kTitle{{768, 1550}, {320, 905}, {320, 733}, {384, 1031}, {360, 1031}};
constexpr ScenePlace kMoreGames{{200, 215}, {81, 110}, {89, 118}, {111, 143}, {104.0625, 143}};
constexpr ScenePlace kPlay{{768, 260}, {320, 133}, {320, 118}, {384, 168}, {360, 168}};
constexpr ScenePlace kRate{{1336, 215}, {559, 110}, {551, 118}, {657, 143}, {615.9375, 143}};

constexpr float kSecondsBeforeFadeIn = 0.3f;
constexpr float kFadeInSeconds = 0.7f;

// The first three factors are the height in the case's name over 800, so 1366 / 800 gives 1.7075.
// A resolution without a case leaves the backdrop at its own size.
float backdropScale() {
    switch (ZTResolutionHelper::sharedResolutionHelper().getResolutionType()) {
        case kZTResolution480x854: return 1.0675f;
        case kZTResolution768x1280: return 1.6f;
        case kZTResolution768x1366: return 1.7075f;
        case kZTResolution1536x2048: return 2;
        default: return 1;
    }
}

}  // namespace

MainLayer::MainLayer() {
    load();
    m_menu = addSceneMenu(*this);
    createView();
    setBackKeyEnabled(true);
}

void MainLayer::createView() {
    centreOn(this, Sprite::createWithFile("MainLayer/bg.pvr.ccz"))->setScale(backdropScale());
    addFadingIn(this, sprite("MainLayerUI/girl1.png"), kCharacter);
    addFadingIn(this, anchored(sprite("MainLayerUI/Welcome_page.png"), kAnchorBottom), kTitle);
    addButton("MainLayerUI/btn_moregame.png", kMoreGames, [this] { moreGameItemAction(*this); });
    addButton("MainLayerUI/btn_play.png", kPlay, startItemAction);
    addButton("MainLayerUI/btn_rate.png", kRate, [this] { rateItemAction(*this); });
    playTitleMusic();
}

// The list keeps plain pointers, so an element must stay alive until onEntryFinished has gone
// through it.
void MainLayer::addFadingIn(Node* parent, Node* element, const ScenePlace& place) {
    element->setOpacity(0);
    m_fadingIn.push_back(placeOn(parent, element, place.get()));
}

void MainLayer::addButton(std::string_view picture, const ScenePlace& place, MenuItem::Callback action) {
    MenuItem* item = dimmedButton(picture);
    item->setCallback(withClick(std::move(action)));
    addFadingIn(m_menu, item, place);
}

void MainLayer::onEntryFinished() {
    // The elements wait side by side, not in turn: still hidden at 0.3 s, fully shown at 1 s.
    for (Node* element : m_fadingIn) element->runAction(sequence(delay(kSecondsBeforeFadeIn), fadeIn(kFadeInSeconds)));
}

void MainLayer::startItemAction() {
    LoadingLayer* loading = LoadingLayer::create();
    loading->setIfHome(true);
    shared<Director>().replaceScene(Scene::create(loading), kSceneFadeSeconds);
}

void MainLayer::onBackKey() {
    // A press that closes the featured game's dialog ends here. Otherwise both stores are saved
    // before gameExit, since nothing placed after that call can be counted on to run.
    if (dismissFeatureAlert(*this)) return;
    DataSource::saveDataSource();
    ZTAdKitHelper::saveAdKitData();
    ZTGameCommon::gameExit();
}
