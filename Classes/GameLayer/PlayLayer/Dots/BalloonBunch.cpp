/*
 * Draws a balloon piece's one to three balloons and sends them off one at a time. The constructor
 * fills the three pointers from the first up and letOneGo empties them from the last down, so
 * count() can read the size off the pointers that are set. A balloon that goes changes parent,
 * while those left turn to the angles of the smaller bunch.
 */
#include "GameLayer/PlayLayer/Dots/BalloonBunch.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "engine/core/Text.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

struct Pose {
    float scale;
    float rotation;
};

/// By the size of the bunch, then by balloon.
constexpr Pose kPoses[3][3]{
    {{1, 0}},
    {{1, -15}, {0.88f, 15}},
    {{0.7f, -35}, {0.85f, 30}, {1, 0}},
};

constexpr Point kKnot{0.51f, 0};
constexpr float kTurnSeconds = 0.2f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFadeSeconds = 0.2f;

Action turn(float degrees, float scale) {
    return spawn(rotateBy(kTurnSeconds, degrees), scaleTo(kTurnSeconds, scale));
}

// `seconds` must be at least 0.2, as the fade starts at seconds - 0.2: a 0.8 s flight turns
// transparent from 0.6 s on.
Action floatAway(float seconds, Point to) {
    return sequence(spawn(moveTo(seconds, to), sequence(delay(seconds - kFadeSeconds), fadeOut(kFadeSeconds))),
                    removeSelf());
}

}  // namespace

BalloonBunch::BalloonBunch(DotType type) {
    setCascadeOpacityEnabled(true);
    // The type must lie from kDotBalloon to kDotBalloon + 2, because the difference picks the row
    // of kPoses: + 2 gives spares = 2 and three balloons.
    const int spares = type - kDotBalloon;
    for (int i = 0; i <= spares; ++i) {
        Sprite* balloon = addChild(anchored(sprite(format("Dots/balloon%d.png", i + 1)), kKnot));
        balloon->setScale(kPoses[spares][i].scale);
        balloon->setRotation(kPoses[spares][i].rotation);
        if (i == 0) setBalloon1Sprite(balloon);
        if (i == 1) setBalloon2Sprite(balloon);
        if (i == 2) setBalloon3Sprite(balloon);
    }
}

int BalloonBunch::count() const {
    return m_balloon3Sprite ? 3 : m_balloon2Sprite ? 2 : m_balloon1Sprite ? 1 : 0;
}

void BalloonBunch::letOneGo(Node& sky, const Rect& cell) {
    const int left = count() - 1;
    if (left < 0) return;
    // The reference keeps the balloon alive between its old parent and `sky`.
    const RefPtr<Node> leaving = left == 2 ? m_balloon3Sprite : left == 1 ? m_balloon2Sprite : m_balloon1Sprite;
    if (left == 2) setBalloon3Sprite(nullptr);
    if (left == 1) setBalloon2Sprite(nullptr);
    if (left == 0) setBalloon1Sprite(nullptr);
    leaving->detach();
    placeOn(&sky, leaving.get(), cell.origin + cell.size.at(kAnchorBottom), play_z::kEffect);

    const Point aloft = cell.centre() + Point{0, 2 * cell.size.height};
    if (left == 1) {
        // Of a pair, both straighten up first.
        m_balloon1Sprite->runAction(turn(15, 1));
        return leaving->runAction(sequence(turn(-15, 1), floatAway(kFlightSeconds - kTurnSeconds, aloft)));
    }
    leaving->runAction(floatAway(kFlightSeconds, aloft));
    if (left == 0) return;
    // From three to two: -35 + 20 = -15 and 30 - 15 = 15, the angles of a pair.
    m_balloon1Sprite->runAction(turn(20, 1));
    m_balloon2Sprite->runAction(turn(-15, 0.85f));
}
