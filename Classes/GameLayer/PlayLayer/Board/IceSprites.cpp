/*
 * Shows the ice on the cells, one sprite per iced cell, with its picture chosen by the number of
 * layers in the model. When a layer breaks, the old sprite fades out under a burst and a thinner
 * one fades in, or the collect effect runs if none is left.
 */
#include "GameLayer/PlayLayer/Board/IceSprites.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Effects/Burst.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameSound.h"
#include "Model/GameData/Board/GameData.h"
#include "engine/core/Text.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;

const char* splintersFor(int layersLeft) {
    if (layersLeft == 2) return "PlayLayer/icebroke.plist";
    return layersLeft == 1 ? "PlayLayer/icebroke1.plist" : "PlayLayer/icebroke2.plist";
}

}  // namespace

void IceSprites::initTerrainEffect() {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (const int layers = layersAt(cell)) addIce(cell, layers);
}

void IceSprites::iceSpriteDis(int cell) {
    gameSound().playEffect(SoundEffect::BreakingStone);
    // Taken out of the map first, so that addIce can store the thinner sprite under the same cell
    // while this one fades on the layer.
    if (const auto broken = m_pIceSprites.extract(cell))
        broken.mapped()->runAction(sequence(fadeOut(kFadeSeconds), removeSelf()));

    // The model must already have lost the layer, as this reads what remains.
    const int layersLeft = layersAt(cell);
    addBurst(m_layer, splintersFor(layersLeft), m_layer.geometry().getLocation(cell), play_z::kEffect);
    if (layersLeft == 0) return m_layer.goals().showIceCollectEffect(cell);

    Sprite* thinner = addIce(cell, layersLeft);
    thinner->setOpacity(0);
    // Waits until the old ice has gone, so the change ends after 0.6 seconds.
    thinner->runAction(sequence(delay(kFadeSeconds), fadeIn(kFadeSeconds)));
}

int IceSprites::layersAt(int cell) const {
    return m_layer.getGameData().getTerrainEffect(cell).getType();
}

Sprite* IceSprites::addIce(int cell, int layers) {
    Sprite* ice = sprite(format("GameRes/ice%d.png", layers));
    return m_pIceSprites[cell] = placeOn(&m_layer, ice, m_layer.geometry().getLocation(cell), play_z::kIce);
}
