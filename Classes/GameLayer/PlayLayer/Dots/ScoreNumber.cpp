/*
 * Puts a coloured number on the scene and leaves its whole life to one action sequence, which ends
 * by removing it, so the caller has nothing to clean up.
 */
#include "GameLayer/PlayLayer/Dots/ScoreNumber.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/time/Actions.h"

using namespace engine;

void showScoreNumber(Node& scene, int points, Point where, Color color, float pieceHeight, float wait) {
    constexpr std::uint8_t kOpacity = 229;
    auto* number = placeOn(&scene, numberLabel(points, "ScoreFont"), where, play_z::kBanner);
    number->setOpacity(kOpacity);
    number->setColor(color);
    // A delayed number stays hidden until show() in the sequence below.
    number->setVisible(wait <= 0);
    number->runAction(sequence(delay(wait), show(), ease(Ease::BackOut, moveBy(0.4f, {0, pieceHeight * 2 / 3})),
                               delay(0.2f), fadeOut(0.2f), removeSelf()));
}
