/*
 * Runs actions on the letter sprites of a label, either on all at once or one after another
 * through stagger. The entrance effects first put the letters in a starting state, transparent,
 * shrunk or moved away, and then let actions bring them back to the places given by the layout.
 * Letters that a shorter text has hidden still count as letters here. A new layout writes the
 * positions of the letters it shows, so text, width and label scale belong before an effect that
 * moves them.
 */
#include "engine_extension/Labels/ZTLabelBMFontAnimated.h"

#include <array>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "engine/time/Actions.h"
#include "engine_extension/Utilities/RandomUtil.h"

using namespace engine;

namespace {

// The flight of one letter; the duration given to the fly-in effects only spreads the starts, so
// the whole takes one second more.
constexpr float kFlySeconds = 1;

/// Null, and a log line that names the label's class and what could not be set, when there is no such letter.
Node* letterOf(const ZTLabelBMFont& label, int index, const char* className, const char* setting) {
    if (index >= 0 && index < std::ssize(label.getLetters())) return label.getLetters()[index];
    logWarning("%s - Could not set character sprite %s, index out of bounds", className, setting);
    return nullptr;
}

Action withEnding(const Action& action, bool remove, const std::function<void()>& callback) {
    // The call-back runs before the removal, while the letter is still in the label.
    return sequence(action, call(callback), remove ? removeSelf() : Action());
}

/// Loops round a bulging diamond whose far corner lies twice the radius towards the centre.
Action vortexLoops(float radius, bool startsLeftwards, int loops, float seconds) {
    // No loops would mean a division by zero below; animateInVortex asks for none on letters with
    // an even index when turns is 1.
    if (loops <= 0) return {};
    const float quarter = seconds / static_cast<float>(loops) / 4;
    // With radius 100 the bulge is about 29.3 on each axis: half-way along the first leg a letter
    // that starts leftwards is at (-20.7, -79.3) instead of (-50, -50).
    const float bulge = radius - radius / std::numbers::sqrt2_v<float>;
    std::vector<Action> quarters;
    for (Point way : {Point{-1, -1}, Point{-1, 1}, Point{1, 1}, Point{1, -1}}) {
        if (!startsLeftwards) way = -way;
        const Point outwards = Point{-way.y, way.x} * bulge;
        // Out and back cancel and the four ways add up to zero, so each loop ends where it began.
        quarters.push_back(
            spawn(moveBy(quarter, way * radius), sequence(ease(Ease::SineOut, moveBy(quarter / 2, outwards)),
                                                          ease(Ease::SineIn, moveBy(quarter / 2, -outwards)))));
    }
    return ease(Ease::SineOut, repeat(sequence(std::move(quarters)), loops));
}

}  // namespace

void ZTLabelBMFontAnimated::setCharScale(int index, float scale) {
    if (Node* letter = letterOf(*this, index, "ZTLabelBMFontAnimated", "scale")) letter->setScale(scale);
}

void ZTLabelBMFontAnimated::setCharOpacity(int index, std::uint8_t opacity) {
    if (Node* letter = letterOf(*this, index, "ZTLabelBMFontAnimated", "opacity")) letter->setOpacity(opacity);
}

void ZTLabelBMFontAnimated::setCharRotation(int index, float degrees) {
    if (Node* letter = letterOf(*this, index, "ZTLabelBMFontAnimated", "rotation")) letter->setRotation(degrees);
}

void ZTLabelBMFontAnimated::setAllCharsScale(float scale) {
    for (Node* letter : getLetters()) letter->setScale(scale);
}

void ZTLabelBMFontAnimated::setAllCharsOpacity(std::uint8_t opacity) {
    for (Node* letter : getLetters()) letter->setOpacity(opacity);
}

void ZTLabelBMFontAnimated::setAllCharsRotation(float degrees) {
    for (Node* letter : getLetters()) letter->setRotation(degrees);
}

void ZTLabelBMFontAnimated::offsetAllCharsPositionBy(Point offset) {
    for (Node* letter : getLetters()) letter->setPosition(letter->getPosition() + offset);
}

void ZTLabelBMFontAnimated::runActionOnSpriteAtIndex(int index, const Action& action) {
    if (index < 0 || index >= std::ssize(getLetters()))
        return logWarning("ZTLabelBMFontAnimated::runActionOnSpriteAtIndex - index out of bounds");
    getLetters()[index]->runAction(action);
}

// The ending hangs on the last letter alone, so it comes once; without letters it does not come.
void ZTLabelBMFontAnimated::runActionOnAllSprites(const Action& action, bool removeWhenDone, const Callback& callback) {
    for (Node* letter : getLetters())
        letter->runAction(letter == getLetters().back() ? withEnding(action, removeWhenDone, callback) : action);
}

void ZTLabelBMFontAnimated::runActionOnAllSpritesSequentially(const Action& action, float duration, bool removeWhenDone,
                                                              const Callback& callback) {
    stagger(action, duration, false, removeWhenDone, callback);
}

void ZTLabelBMFontAnimated::runActionOnAllSpritesSequentiallyReverse(const Action& action, float duration,
                                                                     bool removeWhenDone, const Callback& callback) {
    stagger(action, duration, true, removeWhenDone, callback);
}

void ZTLabelBMFontAnimated::stagger(const Action& action, float duration, bool reversed, bool removeWhenDone,
                                    const Callback& callback) {
    const auto last = std::ssize(getLetters()) - 1;
    // One letter would make the divisor below zero; the action and the call-back are then left
    // out.
    if (last < 1) {
        return logWarning(
            "ZTLabelBMFontAnimated - runActionOnAllSpritesSequentially%s() requires at least 2 children to operate",
            reversed ? "Reverse" : "");
    }
    for (int turn = 0; turn <= last; ++turn) {
        // Four letters over 0.6 seconds start at 0, 0.2, 0.4 and 0.6.
        const Action timed = sequence(delay(duration * static_cast<float>(turn) / static_cast<float>(last)), action);
        getLetters()[reversed ? last - turn : turn]->runAction(
            turn == last ? withEnding(timed, removeWhenDone, callback) : timed);
    }
}

void ZTLabelBMFontAnimated::stopActionsOnAllSprites() {
    for (Node* letter : getLetters()) letter->stopAllActions();
}

void ZTLabelBMFontAnimated::animateInTypewriter(float duration, bool removeWhenDone, const Callback& callback) {
    setAllCharsScale(0);
    runActionOnAllSpritesSequentially(scaleTo(0, 1), duration, removeWhenDone, callback);
}

Action ZTLabelBMFontAnimated::moveInFrom(Point windows) {
    // Letters move in the label's own space, so the window is divided by its scale: 1000 across at
    // scale 0.5 gives 2000.
    const Point offset = winSize().at(windows) / getScale();
    // Happens while the caller is still building its action, so all letters are away before the
    // first one starts. Each call shifts them again; the returned move undoes one shift.
    offsetAllCharsPositionBy(offset);
    return moveBy(kFlySeconds, -offset);
}

void ZTLabelBMFontAnimated::animateInFlyInFromLeft(float duration) {
    runActionOnAllSpritesSequentially(ease(Ease::ExponentialOut, moveInFrom({-1, 0})), duration);
}

void ZTLabelBMFontAnimated::animateInFlyInFromRight(float duration) {
    runActionOnAllSpritesSequentiallyReverse(ease(Ease::ExponentialOut, moveInFrom({1, 0})), duration);
}

void ZTLabelBMFontAnimated::animateInFlyInFromTop(float duration) {
    runActionOnAllSpritesSequentially(ease(Ease::ExponentialOut, moveInFrom({0, 1})), duration);
}

void ZTLabelBMFontAnimated::animateInFlyInFromBottom(float duration) {
    runActionOnAllSpritesSequentially(ease(Ease::ExponentialOut, moveInFrom({0, -1})), duration);
}

void ZTLabelBMFontAnimated::animateInDropFromTop(float duration) {
    runActionOnAllSpritesSequentially(ease(Ease::BounceOut, moveInFrom({0, 1})), duration);
}

void ZTLabelBMFontAnimated::animateInSwell(float duration) {
    setAllCharsScale(0);
    animateSwell(duration);
}

void ZTLabelBMFontAnimated::animateSwell(float duration) {
    runActionOnAllSpritesSequentially(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 1)), duration);
}

void ZTLabelBMFontAnimated::animateInRevealFromLeft(float duration) {
    if (getLetters().empty()) return;
    setAllCharsOpacity(0);
    Node* first = getLetters().front();
    for (Node* letter : getLetters()) {
        if (letter == first) continue;
        const Point home = letter->getPosition();
        letter->setPositionX(first->getPosition().x);
        letter->runAction(ease(Ease::ExponentialOut, spawn(moveTo(duration, home), fadeIn(duration))));
    }
    first->setOpacity(kOpaque);
    // Keeps the first letter above those sliding out from under it; each call raises it by another
    // 10.
    first->setZOrder(first->getZOrder() + 10);
}

void ZTLabelBMFontAnimated::animateJump(float duration, float height) {
    runActionOnAllSpritesSequentially(jumpBy(0.5f, {}, height, 1), duration);
}

void ZTLabelBMFontAnimated::animateStretchElastic(float moveTime, float elasticTime, float factor) {
    for (Node* letter : getLetters()) {
        const Point home = letter->getPosition();
        // With width 400 and factor 2 a letter at 100 goes to 0, one at 300 to 400, and one in the
        // middle at 200 stays.
        letter->runAction(sequence(moveTo(moveTime, {(home.x - getContentSize().width / 4) * factor, home.y}),
                                   ease(Ease::ElasticOut, moveTo(elasticTime, home))));
    }
}

void ZTLabelBMFontAnimated::animateInSpin(float duration, int turns) {
    const float degrees = 360 * static_cast<float>(turns);
    setAllCharsOpacity(0);
    for (Node* letter : getLetters()) {
        const Point home = letter->getPosition();
        letter->setPositionX(getContentSize().width / 2);
        letter->runAction(spawn(ease(Ease::ExponentialOut, moveTo(duration, home)),
                                ease(Ease::SineOut, rotateBy(duration, -degrees)), fadeIn(duration)));
    }
    // The label turns by the same angle, time and easing as its letters turn back, so they stay
    // upright while they circle.
    runAction(ease(Ease::SineOut, rotateBy(duration, degrees)));
}

void ZTLabelBMFontAnimated::animateRainbow(float duration) {
    constexpr std::array<Color, 8> kRainbow{
        {{255, 0, 0}, {255, 153, 51}, {255, 255, 0}, {0, 255, 0}, {0, 0, 255}, {102, 0, 204}, {255, 51, 255}, kWhite}};
    std::vector<Action> tints;
    tints.reserve(kRainbow.size());
    for (const Color color : kRainbow) tints.push_back(tintTo(0.2f, color));
    runActionOnAllSpritesSequentially(sequence(std::move(tints)), duration);
}

void ZTLabelBMFontAnimated::flyPastAndRemove() {
    const float width = winSize().width / getScale();
    // In a window 1000 wide at scale 1 the drift is 50: from -1000 a dash of 975 leads to -25, the
    // slow part to 25 and the second dash to 1000 past the letter's place.
    const float drift = width * 0.05f;
    const Action dash = ease(Ease::ExponentialInOut, moveBy(0.5f, {width - drift / 2, 0}));
    const Action linger = spawn(moveBy(0.9f, {drift, 0}), sequence(scaleTo(0.45f, 1.5f), scaleTo(0.45f, 1)));
    offsetAllCharsPositionBy({-width, 0});
    runActionOnAllSpritesSequentiallyReverse(sequence(dash, linger, dash), 0.7f, true);
}

void ZTLabelBMFontAnimated::animateInVortex(bool removeWhenDone, bool withGhosts, float duration, int turns) {
    // Read before the label is hidden, as the fade has to end on it; a ghost's faint opacity is
    // kept the same way.
    const std::uint8_t opacity = getOpacity();
    setOpacity(0);
    runAction(fadeTo(duration / 4, opacity));
    if (withGhosts) addVortexGhosts(duration, turns);

    int index = 0;
    for (Node* letter : getLetters()) {
        // With 3 turns the first six letters make 2, 3, 2, 4, 2 and 3 loops.
        const int loops = index % 2 == 0 ? turns - 1 : turns + (index % 3 == 0);
        // The distance is the radius and the side gives the direction, so each letter circles the
        // middle of the label.
        const float fromCentre = letter->getPosition().x - getContentSize().width / 2;
        const float seconds = duration + static_cast<float>(RandomUtil::randomRangeInt(0, 9)) / 10;
        letter->runAction(vortexLoops(std::abs(fromCentre), fromCentre > 0, loops, seconds));
        ++index;
    }
    // The slowest letter needs the duration and at most 0.9 seconds more, which three durations
    // cover from 0.45 seconds on.
    if (removeWhenDone) runAction(sequence(delay(3 * duration), removeSelf()));
}

void ZTLabelBMFontAnimated::addVortexGhosts(float duration, int turns) {
    // Ghosts are siblings of this label, so without a parent there are none.
    for (int k = 1; k <= 3 && getParent(); ++k) {
        auto* ghost = create(getString(), getFntFile(), getContentSize().width * 2, TextAlignment::Centre);
        if (!ghost) return;
        // Gives 100, 50 and 33; set before the animation, which takes it as the opacity to fade
        // to.
        ghost->setOpacity(static_cast<std::uint8_t>(100 / k));
        ghost->setPosition(getPosition());
        // Passing false for the ghosts keeps a ghost from making more, and true has it remove
        // itself.
        getParent()->addChild(ghost)->animateInVortex(true, false, duration, turns);
    }
}

void BMFontAnimatedLabel::setCharScale(int index, float scale) {
    if (Node* letter = letterOf(*this, index, "BMFontAnimatedLabel", "scale")) letter->setScale(scale);
}

void BMFontAnimatedLabel::setCharOpacity(int index, std::uint8_t opacity) {
    if (Node* letter = letterOf(*this, index, "BMFontAnimatedLabel", "opacity")) letter->setOpacity(opacity);
}
