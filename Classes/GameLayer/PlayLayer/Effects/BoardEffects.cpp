/*
 * Turns a fired special or a broken obstacle into sprites and animations placed on the play layer
 * at the cell's location. Beams and blasts that get their callback from clearWith do more than
 * decorate: as they spread they report cells to the layer's clearing code, and m_fronts follows
 * them through weak pointers so that isFrontTravelling can tell when they have stopped. The crayon
 * hands over to the rules from within its own action sequence. Skeleton animations are removed by
 * their completion callbacks, and the puzzle one also gives up its cell then.
 */
#include "GameLayer/PlayLayer/Effects/BoardEffects.h"

#include <algorithm>

#include "GameLayer/Common/DotColors.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/Dots/ScoreNumber.h"
#include "GameLayer/PlayLayer/Effects/CircleEffectSprite.h"
#include "GameLayer/PlayLayer/Effects/EffectFront.h"
#include "GameLayer/PlayLayer/Effects/LineEffectSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameSound.h"
#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Text.h"
#include "engine_extension/Effects/Shine.h"

using namespace engine;
using namespace zentar;

// The ring's picture, the scale that it starts from, and whether it fades while growing or only at
// the end.
struct BoardEffects::Blast {
    const char* frame;
    float firstScale;
    bool fadesAsItGrows;

    static const Blast kSmall;
    static const Blast kLarge;
};

const BoardEffects::Blast BoardEffects::Blast::kSmall{"Dots/circle2.png", 0.28f, true};
const BoardEffects::Blast BoardEffects::Blast::kLarge{"Dots/circle3.png", 0.21f, false};

namespace {

constexpr Color kColourlessBeam{63, 63, 63};
constexpr Color kBombBoosterBlast{252, 107, 76};
constexpr float kBigLineThickness = 2.5f;
/// A pale blue glint, brightest in the middle of its band.
constexpr Pixel kFrostGlint{182, 243, 254, 120};
constexpr std::array kFrostGlintPositions{0.3f, 0.5f, 0.7f};

// A dot type without colours of its own falls back on red, which must have an entry, as its
// optional is dereferenced directly.
DotColors colorsOrRed(DotType type) {
    return colorsOfDot(type).value_or(*colorsOfDot(kDotRed));
}

/// The cells of the row or column through a cell that can hold a dot.
Cells realCellsInLine(const LevelCfg& level, int cell, bool isRow) {
    // With nine columns, cell 31 is in column 4: its row starts at 27 and goes up by 1, its column
    // starts at 4 and goes up by 9.
    const int start = isRow ? cell - columnOf(cell) : columnOf(cell);
    Cells real;
    // One count serves both directions, which relies on the board having as many rows as columns.
    for (int place = 0; place < kColumnCount; ++place) {
        const int each = start + place * (isRow ? 1 : kColumnCount);
        if (holdsPieces(level.getTerrain(each).getType())) real.push_back(each);
    }
    return real;
}

/// There must be one such cell at least.
LineEffectSprite::Line lineThrough(const LevelCfg& level, int cell, DotExtType ext) {
    const Cells real = realCellsInLine(level, cell, ext == kDotExtRow);
    // The cells come in ascending order, so the first and the last are the outermost real ones.
    // Gaps between them do not cut the beam short.
    return {cell, real.front(), real.back(), ext};
}

}  // namespace

// A row or column stripe gives beams and a bomb gives a small blast; other kinds show nothing.
void BoardEffects::showDotEffect(int cell, DotType colour, DotExtType ext) {
    if (ext == kDotExtRow || ext == kDotExtColumn) showThinBeams(cell, colour, ext);
    if (ext != kDotExtBomb) return;
    addBlast(cell, Blast::kSmall, colorsOrRed(colour).tint);
    addBlastCore(cell, colorsOrRed(colour).tint);
}

// Only the middle beam clears cells and counts as travelling. The two beside it begin without a
// callback, so they merely decorate.
void BoardEffects::showThinBeams(int cell, DotType colour, DotExtType ext) {
    gameSound().playEffect(SoundEffect::ClearOneRow);
    const auto colors = colorsOfDot(colour);
    const Color color = colors ? colors->full : kColourlessBeam;
    LineEffectSprite* middle = addBeam(cell, ext, color);
    middle->begin(clearWith(middle));

    const float gap = resNumber(10, 5, 5);
    const Size size = middle->getContentSize();
    // The side beams are moved across the line, by one beam thickness plus the gap.
    const Point aside = ext == kDotExtRow ? Point{0, size.height + gap} : Point{size.width + gap, 0};
    for (const Point offset : {aside, -aside}) {
        LineEffectSprite* decoration = addBeam(cell, ext, color);
        // This has to come before begin, which takes the current position as the source that the
        // beam grows from.
        decoration->setPosition(middle->getPosition() + offset);
        decoration->begin();
    }
}

void BoardEffects::showBigLine(int cell, DotType colour, DotExtType ext) {
    // The cell is checked first because the line is worked out from it. The second test keeps
    // lineThrough from taking the ends of an empty list; the cell itself may be a gap as long as
    // its line has a real one.
    if (!isCell(cell) || realCellsInLine(m_layer.getLevelCfg(), cell, ext == kDotExtRow).empty()) return;
    LineEffectSprite* beam = addBeam(cell, ext, colorsOrRed(colour).full);
    // Thickened only across its direction, since the beam works out its reach from its unscaled
    // length.
    if (ext == kDotExtRow)
        beam->setScaleY(kBigLineThickness);
    else
        beam->setScaleX(kBigLineThickness);
    beam->begin(clearWith(beam));
}

// The beam is placed but does not move yet; the caller must call begin on it.
LineEffectSprite* BoardEffects::addBeam(int cell, DotExtType ext, Color color) {
    auto* beam = make<LineEffectSprite>(m_layer.geometry(), lineThrough(m_layer.getLevelCfg(), cell, ext));
    beam->setColor(color);
    return placeOn(&m_layer, beam, m_layer.geometry().getLocation(cell), play_z::kEffect);
}

void BoardEffects::showBigbombEffect(int cell, DotType colour) {
    addBlast(cell, Blast::kLarge, colorsOrRed(colour).tint);
    addBlastCore(cell, colorsOrRed(colour).tint);
}

void BoardEffects::showBoomEffect(int cell) {
    addBlast(cell, Blast::kSmall, kBombBoosterBlast);
    addSwellingPicture("Dots/bomb.png", cell, play_z::kEffect);
}

void BoardEffects::showRocketEffect(int cell) {
    addSwellingPicture("Dots/rocket.png", cell, play_z::kBanner);
}

void BoardEffects::addBlast(int cell, const Blast& blast, Color color) {
    gameSound().playEffect(SoundEffect::Explosion);
    auto* ring = m_layer.addChild(make<CircleEffectSprite>(blast.frame, m_layer.geometry(), cell), play_z::kEffect);
    ring->setColor(color);
    // Set before begin, because the growth starts from whatever scale the ring has then.
    ring->setScale(blast.firstScale);
    // This fade spans the ring's 0.3 seconds of growth and nearly all of the 0.1 second fade that
    // ends it.
    if (blast.fadesAsItGrows) ring->runAction(fadeOut(0.39f));
    ring->begin(clearWith(ring));
}

// The dot shrinks while the ring grows around it: it waits 0.1 seconds and is gone after 0.4.
void BoardEffects::addBlastCore(int cell, Color color) {
    Sprite* core = placeOn(&m_layer, sprite("Dots/dot.png"), m_layer.geometry().getLocation(cell), play_z::kEffect);
    core->setColor(color);
    core->runAction(sequence(delay(0.1f), scaleTo(0.3f, 0), removeSelf()));
}

void BoardEffects::addSwellingPicture(std::string_view frame, int cell, int zOrder) {
    placeOn(&m_layer, sprite(frame), m_layer.geometry().getLocation(cell), zOrder)
        ->runAction(sequence(delay(0.1f), spawn(scaleTo(0.3f, 2.5f), fadeOut(0.3f)), removeSelf()));
}

// Fronts whose nodes are gone are dropped on each call, so the list does not keep growing. The
// returned function runs on every step of the front, also for cells reported before, so the
// clearing code hears of the same cell repeatedly.
std::function<void(int)> BoardEffects::clearWith(Node* front) {
    std::erase_if(m_fronts, [](const auto& each) { return !each; });
    m_fronts.emplace_back(front);
    return [this](int cell) { m_layer.clearing().WaitingDotSpriteDis(cell); };
}

// A front that has begun its closing fade has unscheduled its step and no longer counts; one whose
// node is gone has an empty weak pointer.
bool BoardEffects::isFrontTravelling() const {
    return std::any_of(m_fronts.begin(), m_fronts.end(),
                       [](const auto& front) { return front && isSpreading(*front); });
}

void BoardEffects::showRainbowEffect(DotType colour) {
    // Only dots already moved to the disappearing dictionary are visited, not those still in play.
    m_layer.dots().getDisappearingDotsDic().forEach([colour](int, DotSprite& dot) {
        if (DotInfo::isMatched(dot.getType(), colour)) dot.disappearForRainbow();
    });
}

void BoardEffects::showPencilEffect(int cell) {
    const Point onDot = m_layer.geometry().getLocation(cell);
    const Point raised = onDot + Point{0, m_layer.geometry().getCellSize() / 4};
    // The anchor, 13% along the picture's bottom edge, is the point that touches the dot. The
    // rules strike after the crayon has come down and lifted again, about 0.4 seconds in, and the
    // picture fades after that.
    placeOn(&m_layer, anchored(sprite("GameRes/pencil.png"), {0.13, 0}), raised, play_z::kEffect)
        ->runAction(sequence(fadeIn(0.1f), delay(0.1f), moveTo(0.1f, onDot), moveTo(0.1f, raised),
                             call([this, cell] { showPencilEffectCallback(cell); }), fadeOut(0.2f), removeSelf()));
}

void BoardEffects::showPencilEffectCallback(int cell) {
    m_layer.rules().strikeWithCrayon(cell);
}

void BoardEffects::showChainDisEffect(int cell) {
    playSkeleton("LockExplode", cell, [this](Node& animation) { showChainDisEffectCallback(animation); });
}

void BoardEffects::showFrozenDisEffect(int cell) {
    playSkeleton("frozenDisEffect", cell, [this](Node& animation) { showFrozenDisEffectCallback(animation); });
}

// The animation plays even when the cell has no sprite; only the parking is skipped.
void BoardEffects::showPuzzleDisEffect(int cell) {
    DotRegistry& dots = m_layer.dots();
    if (DotSprite* piece = dots.getDotSprite(cell)) {
        // Out of sight, it holds its cell until the animation is over.
        piece->setDisappearing(true);
        piece->removeFromParent();
        // Entered here before it leaves the live dictionary, so at no point is the piece missing
        // from both.
        dots.getDisappearingDotsDic().set(cell, piece);
        dots.getDotSpriteDic().remove(cell);
    }
    playSkeleton("PuzzleDisEffect", cell,
                 [this, cell](Node& animation) { showPuzzleDisEffectCallback(animation, cell); });
}

void BoardEffects::showPuzzleDisEffectCallback(Node& animation, int cell) {
    animation.removeFromParent();
    m_layer.dots().getDisappearingDotsDic().remove(cell);
}

// The skeleton is not removed here when it finishes, so each `then` has to take it off the layer.
void BoardEffects::playSkeleton(const char* name, int cell, std::function<void(Node&)> then) {
    Skeleton* skeleton = Skeleton::create(format("PlayLayer/%s.ExportJson", name));
    placeOn(&m_layer, skeleton, m_layer.geometry().getLocation(cell), play_z::kEffect);
    skeleton->setOnComplete([skeleton, then = std::move(then)] { then(*skeleton); });
    skeleton->play(name, Skeleton::Loop::Once);
}

void BoardEffects::showScore(int cell, int score, DotType colour) {
    const BoardGeometry& board = m_layer.geometry();
    showScoreNumber(m_layer, score, board.getLocation(cell), colorsOrRed(colour).tint, board.getCellSize());
}

void BoardEffects::updateForFrozenShine() {
    std::vector<Node*> covers;
    m_layer.dots().getDotSpriteDic().forEach([&](int, const DotSprite& dot) {
        if (Node* cover = dot.getFronzenSprite()) covers.push_back(cover);
    });
    // Without a frozen cover there is nothing to pick from. Each call starts a single shine, so
    // further ones need further calls.
    if (!covers.empty())
        ZTRandomHelper::randomElement(covers)->runAction(
            Shine::create(1, Pixel{}, kFrostGlint, Pixel{}, kFrostGlintPositions));
}
