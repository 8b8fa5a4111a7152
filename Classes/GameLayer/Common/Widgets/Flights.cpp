/*
 * Sends icons along Bezier curves to the map's counters and removes each one when its flight ends.
 * All icons of a flight are created at once and start one after another through growing delays.
 * flyCoins and flyLives convert the counter's place into the stage's space, while burstCoins uses
 * its places as they are, so its map node has to share the scene's coordinates.
 */
#include "GameLayer/Common/Widgets/Flights.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/ScenePlace.h"
#include "GameSound.h"
#include "engine/scene/View.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr int kFlyingCoins = 10;
constexpr float kCoinInterval = 0.1f;
// In the stage's units per second, so the time grows with the distance: 1100 units take 2 seconds.
constexpr float kCoinSpeed = 550;
constexpr float kLifeInterval = 0.2f;
constexpr float kLifeSeconds = 1;
constexpr int kFlightZOrder = 10;

constexpr int kBurstCoins = 15;
constexpr float kBurstInterval = 0.12f;
constexpr int kBurstZOrder = 65535;

constexpr ScenePlace kWelcomeGift{{755, 1125}, {310, 624}, {310, 527}, {378, 703}, {354.375, 703}};
constexpr ScenePlace kCoinCounter{{809, 1938}, {315, 1081}, {314, 906}, {378, 1213}, {354.375, 1213}};

/// The same number of device pixels on every screen.
Point pixels(float x, float y) {
    const Point offset{x, y};
    // pixels(300, -100) gives (600, -200) at 1536x2048 and (300, -100) at the other sizes.
    return ScenePlace{offset * 2, offset, offset, offset, offset}.get();
}

Action playCoinSound() {
    return call([] { gameSound().playEffect(SoundEffect::Coins); });
}

/// Dips to the right, by a share of the room on that side, and swings up to the target.
Action swoop(float seconds, Point start, Point target, float firstSwing) {
    const float room = winSize().width - start.x;
    const float rise = target.y - start.y;
    // From (100, 300) to (300, 900) on a window 640 wide, with a first swing of 0.25, the room is
    // 540 and the rise 600. The control points are then (235, 100) and (370, 600).
    return bezierTo(seconds, start + Point{room * firstSwing, -rise / 3}, start + Point{room / 2, rise / 2}, target);
}

void launch(Node& stage, std::string_view picture, Point start, int count, float interval, const Action& flight) {
    for (int i = 0; i < count; ++i) {
        Sprite* icon = placeOn(&stage, sprite(picture), start, kFlightZOrder);
        // Hidden until its own delay is over, or the whole pile would lie at the start from the
        // first moment.
        icon->setVisible(false);
        icon->runAction(sequence(delay(interval * static_cast<float>(i)), show(), flight, removeSelf()));
    }
}

}  // namespace

float flyCoins(Node& stage, std::string_view picture, Point start) {
    const Point target = stage.convertToNodeSpace(kCoinCounter.get());
    const float seconds = start.distanceTo(target) / kCoinSpeed;
    launch(stage, picture, start, kFlyingCoins, kCoinInterval,
           sequence(swoop(seconds, start, target, 0.25f), playCoinSound()));
    // The last coin leaves after 0.9 seconds, so counting ten full intervals ends 0.1 seconds
    // after it lands.
    return seconds + kFlyingCoins * kCoinInterval;
}

float flyLives(Node& stage, std::string_view picture, Point start, int count) {
    const Point target = stage.convertToNodeSpace(kLivesCounter.get());
    // At the counter the icon swells a little and then shrinks to nothing, which makes 1.2 seconds
    // with the swoop.
    const Action flight = sequence(swoop(kLifeSeconds, start, target, 1 / 3.0f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 0));
    launch(stage, picture, start, count, kLifeInterval, flight);
    // Three lives give 3 * 0.2 + 1.2 = 1.8 seconds; the last is gone after 1.6.
    return static_cast<float>(count) * kLifeInterval + static_cast<float>(flight.duration());
}

void burstCoins(Node& map) {
    gameSound().playEffect(SoundEffect::CoinsFly);
    const Point start = kWelcomeGift.get();
    const Point end = kCoinCounter.get();
    const Action flight = bezierTo(0.7f, start + pixels(300, -100), end + pixels(100, -150), end);
    for (int i = 0; i < kBurstCoins; ++i) {
        Sprite* coin = placeOn(&map, sprite("MapLayerUI/coinicon.png"), start, kBurstZOrder);
        // Transparent and not hidden, because fadeIn brings the coin up from here.
        coin->setOpacity(0);
        coin->runAction(sequence(delay(kBurstInterval * static_cast<float>(i)), fadeIn(0.2f), flight, fadeOut(0.3f),
                                 playCoinSound(), removeSelf()));
    }
}
