/*
 * Builds a bar with two tile rows and plays its whole visit as one action sequence, while a
 * scheduled update scrolls the rows in opposite directions. The constructor must set the frame
 * first, as showOn derives the hidden position from the bar's size.
 */
#include "GameLayer/PlayLayer/Flow/SlidingBar.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/scene/View.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr int kTilesInARow = 15;
constexpr float kTileSpeed = 100;

}  // namespace

SlidingBar::SlidingBar(const Look& look)
    : m_pStartBarTiles1(addTiles(look.tile, look.upperRow)), m_pStartBarTiles2(addTiles(look.tile, look.lowerRow)) {
    setFrameName(look.bar);
}

std::vector<Node*> SlidingBar::addTiles(const char* tile, Point origin) {
    const float spacing = zentar::resNumber(107, 50, 54);
    std::vector<Node*> tiles;
    for (int index = 0; index < kTilesInARow; ++index, origin.x += spacing)
        tiles.push_back(placeOn(this, anchored(sprite(tile), kAnchorBottomLeft), origin));
    return tiles;
}

void SlidingBar::showOn(Node& layer, std::function<void()> landed, std::function<void()> then) {
    // Half of both heights puts the bar just above the window: 1000 and 200 give a rise of 600, so
    // its centre starts at 1100 and its lower edge at 1000.
    const Point rise{0, (winSize().height + getContentSize().height) / 2};
    placeOn(&layer, this, winSize().centre() + rise, play_z::kFlying);
    // The landed callback comes after 0.5 seconds and the second one after 2.1, just before the
    // bar removes itself.
    runAction(sequence(ease(Ease::BackOut, moveBy(0.5f, -rise)), call(std::move(landed)), delay(1.1f),
                       ease(Ease::BackIn, moveBy(0.5f, rise)), call(std::move(then)), removeSelf()));
    schedule("tiles", [this](float dt) { updateForStartMoving(dt); });
}

void SlidingBar::updateForStartMoving(float dt) {
    const float windowWidth = winSize().width;
    for (Node* tile : m_pStartBarTiles2) {
        const float x = tile->getPosition().x - kTileSpeed * dt;
        // A tile that has wholly left on one side re-enters from the other: 50 wide and at -51, it
        // jumps to the window's right edge. The upper row does the reverse.
        tile->setPositionX(x < -tile->getContentSize().width ? windowWidth : x);
    }
    for (Node* tile : m_pStartBarTiles1) {
        const float x = tile->getPosition().x + kTileSpeed * dt;
        tile->setPositionX(x > windowWidth ? -tile->getContentSize().width : x);
    }
}
