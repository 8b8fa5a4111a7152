/*
 * Manages what a board layer stands on: its background, its one menu, its leased sheets and a back
 * key borrowed from another layer. The background gives the layer its size, and the presence of
 * the menu marks the view as created. A borrowed back key returns to its owner only through
 * giveBackKeyBack.
 */
#include "GameLayer/Alert/LayerBoard.h"

#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr int kBackgroundZOrder = -10;
constexpr int kMenuZOrder = 10;
constexpr float kReplaceFadeSeconds = 0.3f;

}  // namespace

void LayerBoard::setBackgroundNode(Node* picture) {
    if (!m_container) {
        m_container = Node::create();
        m_container->setAnchorPoint(kAnchorCentre);
        m_container->setCascadeOpacityEnabled(true);
        addChild(m_container, kBackgroundZOrder);
    }
    if (m_picture == picture) return;
    // A null picture empties the container but leaves the layer at its last size.
    m_container->removeChild(std::exchange(m_picture, picture));
    if (!picture) return;

    const float scale = zentar::ZTResolutionHelper::sharedResolutionHelper().getBackgroundContentScale();
    // A picture of 100 by 200 at scale 1.5 makes the container and the layer 150 by 300, with the
    // centre at 75, 150.
    const Size size = picture->getContentSize() * scale;
    picture->setScale(scale);
    picture->setAnchorPoint(kAnchorCentre);
    picture->setIgnoreAnchorForPosition(false);
    picture->setPosition(size.centre());
    picture->setCascadeOpacityEnabled(true);
    m_container->addChild(picture, kBackgroundZOrder);
    m_container->setContentSize(size);
    m_container->setPosition(size.centre());
    setContentSize(size);
}

bool LayerBoard::createView() {
    // A repeated call keeps the menu together with its items.
    if (m_menu) return true;
    m_menu = addChild(Menu::create(), kMenuZOrder);
    m_menu->setAnchorPoint(kAnchorBottomLeft);
    m_menu->setPosition({});
    return true;
}

void LayerBoard::setLastKeybackToucher(Layer* layer) {
    m_lastKeybackToucher = layer;
    if (!layer) return;
    layer->setBackKeyEnabled(false);
    setBackKeyEnabled(true);
}

void LayerBoard::giveBackKeyBack() {
    // The pointer is weak: if the owner has gone, this reads null and the layer keeps the key.
    // Emptying it makes a second call do nothing.
    Layer* owner = std::exchange(m_lastKeybackToucher, nullptr);
    if (!owner) return;
    setBackKeyEnabled(false);
    owner->setBackKeyEnabled(true);
}

void LayerBoard::unload() {
    while (!m_sheets.empty()) unloadTextureForKey(m_sheets.begin()->first);
}

void LayerBoard::loadTextureForKey(std::string_view key) {
    // A key that is already held keeps its first lease, so one unload is enough however often it
    // was loaded.
    m_sheets.try_emplace(std::string(key), engine::SheetLease{std::string(key) + ".plist"});
}

void LayerBoard::unloadFontTextureForKey(std::string_view key) {
    shared<TextureCache>().forget(std::string(key) + ".png");
}

void LayerBoard::delayPlayEffect(SoundEffect effect, float delay) {
    runAction(after(delay, [this, effect] { delayPlayEffectCallBack(effect); }));
}

void LayerBoard::replaseScene(Scene* scene) {
    shared<Director>().replaceScene(scene, kReplaceFadeSeconds);
}

void LayerBoard::pushScene(Scene* scene) {
    shared<Director>().pushScene(scene);
}
