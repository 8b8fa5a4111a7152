/*
 * Shows one piece and plays its changes, while DotFall moves it. A disappearance starts with
 * beginDisappearing, which locks the sprite and parks it in the layer's disappearing dictionary so
 * that nothing falls into its cell. An animation follows, and endDisappearing frees the cell
 * again. Pieces with several stages, frozen ones and chained ones go through the same steps but
 * stay on the board with one stage or cover less.
 */
#include "GameLayer/PlayLayer/Dots/DotSprite.h"

#include <algorithm>
#include <numbers>

#include "GameLayer/Common/DotColors.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/BalloonBunch.h"
#include "GameLayer/PlayLayer/Dots/ScoreNumber.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameSound.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/time/Actions.h"
#include "engine_extension/Labels/AnimatedLabel.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kOverlayZOrder = 1;
// Lets burst() find a highlight that disappearForRainbow has already added.
constexpr int kHighlightTag = 914;
constexpr float kHighlightScale = 1.4f;
constexpr std::uint8_t kHighlightOpacity = 76;

constexpr float kSpeck = 0.1f;
constexpr float kChangeSeconds = 0.2f;
constexpr float kSwapSeconds = 0.2f;
constexpr float kRainbowGlowSeconds = 0.2f;
constexpr float kCentreOfClearSeconds = 0.4f;

// The crumbs that fly from a bursting piece.
constexpr int kCrumbCount = 6;
constexpr float kLeastCrumbSeconds = 0.2f;
constexpr float kLeastAngleBetweenCrumbs = std::numbers::pi_v<float> / 3;
constexpr float kMostAngleBetweenCrumbs = std::numbers::pi_v<float> * 2 / 5;
constexpr float kMostRadiiFlown = 1.7f;

constexpr Color kBalloonScore{121, 65, 20};
constexpr Color kColourlessScore{63, 63, 63};

Action shrink(float seconds) {
    return scaleTo(seconds, kSpeck);
}

Action whirl() {
    return rotateBy(0.6f, 720);
}

}  // namespace

// DotFall gets a reference to a sprite still under construction, which works because its
// constructor only stores it.
DotSprite::DotSprite(PlayLayer& layer) : m_layer(layer), m_fall(*this, layer) {}

DotSprite* DotSprite::createWithType(const DotInfo& dot, PlayLayer& layer) {
    auto* created = make<DotSprite>(layer);
    created->initWithType(dot);
    return created;
}

void DotSprite::initWithType(const DotInfo& dot) {
    setIndex(dot.getIndex());
    setType(dot.getType());
    m_extType = dot.getExtType();
    setFrozenLevel(dot.getFrozenLevel());
    setChainned(dot.getChained());
    setCascadeOpacityEnabled(true);
    // The picture is set before the children are added, since they are placed by the sprite's
    // content size.
    if (m_type != kDotNone) showPicture();
    if (dot.isBalloon()) m_balloons = placeOn(this, make<BalloonBunch>(m_type), getContentSize().at(kAnchorBottom));
    if (dot.isPuzzle()) refreshPuzzle(dot);
    if (m_chainned) m_lockOverlay = centreOn(this, sprite("GameRes/lock.png"), kOverlayZOrder);
    if (dot.isFrozen()) m_frozenCover = centreOn(this, sprite(FrozenCfg::getImagePath(m_frozenLevel)), kOverlayZOrder);
}

// A coloured type 3 with effect 2 gives "Dots/stripe_2_3.png"; without an effect, "Dots/3.png".
// For other types the effect is ignored.
std::string DotSprite::frameNameOf(DotType type, DotExtType ext) {
    if (isColour(type) && ext != kDotExtNone) return format("Dots/stripe_%d_%d.png", ext, type);
    return format("Dots/%d.png", type);
}

// True for a balloon or pizza above its last stage: those types count upwards from kDotBalloon and
// kDotPizza, and disappearAniFinish steps them down by one.
bool DotSprite::notRemoveFromDicDirectly() const {
    return (DotInfo::isBalloon(m_type) && m_type != kDotBalloon) || (DotInfo::isPizza(m_type) && m_type != kDotPizza);
}

void DotSprite::resetZOrder() {
    setZOrder(play_z::kDot);
}

void DotSprite::showScore(int points, float wait) {
    const Color otherwise = DotInfo::isBalloon(m_type) ? kBalloonScore : kColourlessScore;
    // The dot's own tint wins; the fallback colours serve types that have none.
    const auto colors = colorsOfDot(m_type);
    showScoreNumber(m_layer, points, m_layer.geometry().getLocation(m_index), colors ? colors->tint : otherwise,
                    getContentSize().height, wait);
}

// Changes of kind.

void DotSprite::showPicture() {
    setFrameName(frameNameOf(m_type, m_extType));
}

void DotSprite::setExtType(DotExtType ext) {
    m_extType = ext;
    showPicture();
}

void DotSprite::changeToAnotherType(DotType type) {
    setType(type);
    showPicture();
}

// The change runs while the sprite is fully transparent, so the new picture is never seen to jump
// in. The whole takes 0.4 s.
void DotSprite::blink(std::function<void()> change) {
    runAction(sequence(fadeOut(kChangeSeconds), call(std::move(change)), fadeIn(kChangeSeconds)));
}

void DotSprite::fadeToExtType(DotExtType ext) {
    blink([this, ext] { setExtType(ext); });
}

void DotSprite::fadeToType(DotType type) {
    blink([this, type] { changeToAnotherType(type); });
}

// Nothing leaves the board here: the sprite only fades into its effect. It stays locked
// afterwards, so it starts no fall until it is unlocked elsewhere.
void DotSprite::disappearForRainbowChangeToExt(DotExtType ext) {
    setRainbowExt(true);
    setLocked(true);
    fadeToExtType(ext);
}

void DotSprite::changeToAnotherTypeWithAni(DotExtType ext, float wait, bool last, int movesLeft) {
    // The effect is stored at once, but its picture waits until the sprite is at its smallest.
    // With a wait of 0.3 s the picture and the moves label change at 0.5 s, and the sprite is
    // whole again at 0.7 s.
    m_extType = ext;
    const auto change = [this, movesLeft] {
        auto* label = m_layer.hud().getMovesLabel();
        label->setString(std::to_string(movesLeft));
        label->runAction(pop(0.05f, 1.2f));
        showPicture();
    };
    const auto goOn = [this, last] {
        // Just one sprite of the series may be marked as last, or the rules would be told to go on
        // more than once.
        if (last) m_layer.rules().dismiss3Ext();
    };
    runAction(sequence(delay(wait), spawn(shrink(kChangeSeconds), fadeOut(kChangeSeconds)), call(change),
                       spawn(scaleTo(kChangeSeconds, 1), fadeIn(kChangeSeconds)), call(goOn)));
}

void DotSprite::refreshPuzzle(const DotInfo& dot) {
    // The colours have a node of their own, so that they can be cleared and rebuilt without
    // touching the chain or the cover.
    if (!m_puzzleColours) {
        m_puzzleColours = centreOn(this, Node::create());
        m_puzzleColours->setCascadeOpacityEnabled(true);
    }
    m_puzzleColours->removeAllChildren();
    for (const DotType colour : dot.getActivedDotsForPuzzle())
        m_puzzleColours->addChild(sprite(format("Dots/puzzle%d.png", colour)));
}

// Disappearances.

/// False when one has begun already.
bool DotSprite::beginDisappearing() {
    // A second hit during the animation must not start another one, which would take off two
    // stages or count the piece twice.
    if (getDisappearing()) return false;
    setDisappearing(true);
    setLocked(true);
    m_layer.dots().getDisappearingDotsDic().set(m_index, this);
    return true;
}

void DotSprite::endDisappearing() {
    setDisappearing(false);
    setLocked(false);
    CellSprites& parked = m_layer.dots().getDisappearingDotsDic();
    // The cell's entry may belong to another sprite by now, and that one must keep its hold.
    if (parked.at(m_index) == this) parked.remove(m_index);
}

void DotSprite::disappear() {
    if (beginDisappearing()) disappearAni(true, false);
}

// Picks the exit by type; each branch leads to disappearAniFinish, at once or when its action
// ends. Callers must have passed beginDisappearing first. `fireEffect` allows the line and bomb
// effects of coloured dots, and `quiet` silences only the rainbow's effect.
void DotSprite::disappearAni(bool fireEffect, bool quiet) {
    if (isColour(m_type) || m_type == kDotChihuo) {
        if (fireEffect && m_extType == kDotExtBomb)
            implode();
        else
            burst();
        if (fireEffect) m_layer.effects().showDotEffect(m_index, m_type, m_extType);
    } else if (m_type == kDotRainbow) {
        leaveAfter(spawn(whirl(), shrink(0.6f)));
        if (!quiet) m_layer.effects().showRainbowEffect(m_disappearSrcType);
    } else if (m_type == kDotBlack) {
        gameSound().playEffect(SoundEffect::BreakingBlack);
        // Runs beside the shrinking and ends when the sprite is removed: in 0.4 s it makes 720 *
        // 0.4 / 0.6 = 480 degrees.
        runAction(repeatForever(whirl()));
        leaveAfter(shrink(0.4f));
    } else if (DotInfo::isBalloon(m_type)) {
        loseBalloon();
    } else if (DotInfo::isPizza(m_type)) {
        if (m_type == kDotPizza) removeFromParent();
        disappearAniFinish();
    } else if (m_type == kDotKey || m_type == kDotCrown) {
        leaveAfter(shrink(0.4f));
    } else {
        leaveAfter(shrink(m_type == kDotPuzzle ? 0.6f : 0.1f));
    }
}

void DotSprite::disappearAniFinish() {
    // Must read the type before it is stepped down below, so that the goal is shown the stage that
    // was hit.
    if (m_type != kDotRainbow && m_layer.getGameData().getTargetCountInteger(DotInfo::getCollectTargetType(m_type)))
        m_layer.goals().showDotCollectEffect(m_index, m_type);
    endDisappearing();
    // A piece of type kDotBalloon + 2 becomes kDotBalloon + 1 and, no longer marked as
    // disappearing, can be hit again.
    if (notRemoveFromDicDirectly()) changeToAnotherType(static_cast<DotType>(m_type - 1));
}

void DotSprite::leaveAfter(const Action& exit) {
    // The finish comes before the removal, as it still needs the sprite's cell and type.
    runAction(sequence(exit, call([this] { disappearAniFinish(); }), removeSelf()));
}

void DotSprite::burst() {
    // Without this a dot already lit by a rainbow would glow twice.
    removeChildByTag(kHighlightTag);
    addHighlight();
    const float debrisSeconds = addLittleDot();
    playMatchSound();
    // The crumbs are children of the sprite, so it has to outlast them: if the longest flies 0.3
    // s, the sprite shrinks for 0.5 s.
    leaveAfter(ease(Ease::BackIn, shrink(debrisSeconds + 0.2f)));
}

void DotSprite::implode() {
    leaveAfter(sequence(delay(0.05f), scaleTo(0.36f, 0)));
}

void DotSprite::loseBalloon() {
    gameSound().playEffect(SoundEffect::BreakingBall);
    m_balloons->letOneGo(m_layer, m_layer.geometry().getCellRect(m_index));
    // While balloons remain, the piece stays and only steps down a type. The last balloon takes
    // the piece with it.
    if (m_type != kDotBalloon) return disappearAniFinish();
    addHighlight();
    addLittleDot();
    leaveAfter(shrink(0.6f));
}

void DotSprite::addHighlight() {
    // Uses the plain picture of the type, even when the dot carries an effect.
    Sprite* highlight = centreOn(this, sprite(frameNameOf(m_type)));
    highlight->setScale(kHighlightScale);
    highlight->setOpacity(kHighlightOpacity);
    highlight->setTag(kHighlightTag);
}

/// The note rises with the combo.
void DotSprite::playMatchSound() const {
    // Relies on Match1 to Match6 having consecutive values. Combo 0 plays Match1, and from combo 5
    // on it stays at Match6.
    const auto note =
        static_cast<SoundEffect>(static_cast<int>(SoundEffect::Match1) + m_layer.getGameData().getCombo());
    gameSound().playSoundEffectWithoutRepeat(std::min(note, SoundEffect::Match6));
}

void DotSprite::disappearWithoutEffect() {
    // Only coloured dots and kDotChihuo have an effect to suppress; the others take their usual
    // way out.
    if (!isColour(m_type) && m_type != kDotChihuo) return disappear();
    if (beginDisappearing()) burst();
}

void DotSprite::disappearWithTenEffect(DotType rowColour, DotType columnColour) {
    // The two lines are shown even if the sprite was already disappearing and this call changes
    // nothing.
    disappearWithoutEffect();
    m_layer.effects().showDotEffect(m_index, rowColour, kDotExtRow);
    m_layer.effects().showDotEffect(m_index, columnColour, kDotExtColumn);
}

void DotSprite::disappearWithBigTenEffect(DotType colour) {
    gameSound().playEffect(SoundEffect::ClearOneRow);
    gameSound().playEffect(SoundEffect::Explosion);
    disappearWithoutEffect();

    BoardEffects& effects = m_layer.effects();
    effects.showBigLine(m_index, colour, kDotExtRow);
    // With the row above, this makes a cross three cells thick: three columns here, then the rows
    // above and below.
    for (const int cell : {m_index, cellLeftOf(m_index), cellRightOf(m_index)})
        effects.showBigLine(cell, colour, kDotExtColumn);
    for (const int cell : {cellAbove(m_index), cellBelow(m_index)}) effects.showBigLine(cell, colour, kDotExtRow);
}

void DotSprite::disappearWithBigbombEffect() {
    if (!beginDisappearing()) return;
    playMatchSound();
    implode();
    m_layer.effects().showBigbombEffect(m_index, m_type);
}

void DotSprite::disappearForFullscreen(bool centre, float wait, bool spin) {
    if (!beginDisappearing()) return;
    // A cover or chain takes the hit in place of the dot, the cover first. Either handler ends the
    // disappearance, which unlocks the sprite again.
    if (m_frozenCover) return runAction(after(wait, [this] { disappearForFrozen(); }));
    if (m_chainned) return runAction(after(wait, [this] { disappearForChainned(); }));

    if (centre) runAction(scaleTo(0.2f, 1.2f));
    if (centre && spin) runAction(whirl());
    // The centre ignores `wait`: it swells to 1.2 for 0.2 s and goes at 0.4 s.
    runAction(after(centre ? kCentreOfClearSeconds : wait, [this] { disappearAni(false, true); }));
    // A sprite on its way out gives up its entry at once, while one that only loses a stage is
    // still the picture of its cell.
    if (!notRemoveFromDicDirectly()) m_layer.dots().getDotSpriteDic().forget(*this);
}

void DotSprite::disappearForRainbow() {
    if (!beginDisappearing()) return;
    addHighlight();
    runAction(after(kRainbowGlowSeconds, [this] {
        // Only the flag is cleared, since beginDisappearing would refuse the sprite otherwise. It
        // stays locked and parked, so the cell remains held in between.
        setDisappearing(false);
        m_layer.clearing().WaitingDotSpriteDis(m_index);
    }));
}

void DotSprite::disappearForFrozen() {
    if (!m_frozenCover) return;
    m_frozenCover->stopAllActions();
    // One hit takes one level: 2 becomes 1 and changes the cover's picture, 1 becomes 0 and
    // removes the cover.
    setFrozenLevel(getFrozenLevel() - 1);
    if (getFrozenLevel() > 0)
        m_frozenCover->setFrameName(FrozenCfg::getImagePath(getFrozenLevel()));
    else
        std::exchange(m_frozenCover, nullptr)->removeFromParent();
    m_layer.effects().showFrozenDisEffect(m_index);
    endDisappearing();
}

void DotSprite::disappearForChainned() {
    if (!m_chainned) return;
    setChainned(false);
    std::exchange(m_lockOverlay, nullptr)->removeFromParent();
    m_layer.effects().showChainDisEffect(m_index);
    endDisappearing();
}

void DotSprite::beiChile() {
    // Skips the parking and the goal effect, because the cell now belongs to the eater. The extra
    // 0.1 s lets the crumbs finish before their parent goes.
    runAction(sequence(shrink(addLittleDot() + 0.1f), removeSelf()));
}

// Slides.

void DotSprite::swapTo(Point point) {
    slideTo(point, [this] { m_layer.motion().swapCallback(); });
}

void DotSprite::moveTo(Point point) {
    slideTo(point, [] {});
}

void DotSprite::slideTo(Point point, std::function<void()> then) {
    setLocked(true);
    // The sprite is unlocked before `then` runs, so a callback can let it move on. The engine's
    // moveTo needs its qualifier, as the member of the same name hides it.
    runAction(sequence(engine::moveTo(kSwapSeconds, point), call([this] { unLock(); }), call(std::move(then))));
}

float DotSprite::addLittleDot() {
    if (!isColour(m_type) && !DotInfo::isBalloon(m_type) && m_type != kDotChihuo) return kLeastCrumbSeconds;
    // Balloons of every stage and kDotChihuo share the crumbs of kDotBalloon.
    const std::string picture = format("Dots/%ds.png", isColour(m_type) ? m_type : kDotBalloon);
    const float speed = resNumber(320, 160, 160);
    const float radius = getContentSize().width / 2;

    float longest = kLeastCrumbSeconds;
    float angle = randomBetween(0, kLeastAngleBetweenCrumbs);
    for (int i = 0; i < kCrumbCount; ++i, angle += randomBetween(kLeastAngleBetweenCrumbs, kMostAngleBetweenCrumbs)) {
        // Angle 0 points left, and growing angles run clockwise over the top.
        const Point outward{-std::cos(angle), std::sin(angle)};
        const float distance = radius * randomBetween(1, kMostRadiiFlown);
        const float seconds = distance / speed;
        Sprite* crumb = sprite(picture);
        // Half the crumb's width is added so that it starts just outside the piece's circle.
        placeOn(this, crumb, getContentSize().centre() + outward * (radius + crumb->getContentSize().width / 2))
            ->runAction(spawn(moveBy(seconds, outward * distance), fadeOut(seconds)));
        // Starting from 0.2 keeps the answer at 0.2 or more, even for a small piece whose crumbs
        // land sooner.
        longest = std::max(longest, seconds);
    }
    return longest;
}
