/*
 * Surrounds a bursting piece with six crumbs that fly outward and fade, and reports the longest
 * flight so that the caller can keep the piece, which is their parent, until they are done.
 */
#include "GameLayer/PlayLayer/Dots/Debris.h"

#include <algorithm>
#include <numbers>

#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Board/DotInfo.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kCrumbCount = 6;
constexpr float kLeastSeconds = 0.2f;
constexpr float kLeastAngleBetween = std::numbers::pi_v<float> / 3;
constexpr float kMostAngleBetween = std::numbers::pi_v<float> * 2 / 5;
constexpr float kMostRadiiFlown = 1.7f;

}  // namespace

float addLittleDot(Node& piece, DotType type) {
    // Other types get no crumbs but still answer 0.2, so a caller can time its exit in the same
    // way.
    if (!isColour(type) && !DotInfo::isBalloon(type) && type != kDotChihuo) return kLeastSeconds;
    const std::string picture = format("Dots/%ds.png", isColour(type) ? type : kDotBalloon);
    const float speed = resNumber(320, 160, 160);
    const float radius = piece.getContentSize().width / 2;

    float longest = kLeastSeconds;
    float angle = randomBetween(0, kLeastAngleBetween);
    // Steps of 60° to 72° add up to at most 360° over the five gaps, so the last crumb cannot pass
    // the first.
    for (int i = 0; i < kCrumbCount; ++i, angle += randomBetween(kLeastAngleBetween, kMostAngleBetween)) {
        const Point outward{-std::cos(angle), std::sin(angle)};
        const float distance = radius * randomBetween(1, kMostRadiiFlown);
        // With radius 40 and speed 160 a flight takes from 40 / 160 = 0.25 s to 68 / 160 = 0.425
        // s.
        const float seconds = distance / speed;
        Sprite* crumb = sprite(picture);
        placeOn(&piece, crumb, piece.getContentSize().centre() + outward * (radius + crumb->getContentSize().width / 2))
            ->runAction(spawn(moveBy(seconds, outward * distance), fadeOut(seconds)));
        longest = std::max(longest, seconds);
    }
    return longest;
}
