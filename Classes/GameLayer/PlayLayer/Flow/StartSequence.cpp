/*
 * Leads from a blocked board to the first fall. A banner shows the goal; once it is gone, the
 * boosters ticked for this level rise as icons, gather, and fly off to take effect. With no
 * booster the fall starts straight away. Otherwise a single "last" flag is handed from the icons
 * down to the final flight, so that one animation alone starts the fall when it ends.
 */
#include "GameLayer/PlayLayer/Flow/StartSequence.h"

#include <algorithm>

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/Widgets/GoalPanel.h"
#include "GameLayer/PlayLayer/Flow/SlidingBar.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameLayer/PlayLayer/Rules/RandomCells.h"
#include "GameLayer/PlayLayer/Rules/Turn/BoosterUse.h"
#include "GameLayer/PlayLayer/Rules/Turn/EndBonus.h"
#include "GameSound.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Text.h"
#include "engine/time/Actions.h"
#include "engine_extension/Labels/AnimatedLabel.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kStripeSecondsPerWindowHeight = 0.7f;

/// A cell whose dot the level needs as it was designed, so that no pre-level booster may change it.
struct DesignedCell {
    int level;
    int cell;
};

// Each pair binds one level only: cell 21 is kept out of the draw on level 24 but stays available
// on level 27.
constexpr DesignedCell kDesignedCells[] = {{24, 21}, {27, 31}};

/// The words and pictures that name a goal other than a score.
std::vector<Node*> goalLineOf(const LevelCfg& level) {
    if (level.getLevelType() == kLevelTypeIce)
        return {localizedSprite("PlayLayerUI/clearice"), sprite("GameStartAlert/ice_target.png")};

    if (level.getLevelType() == kLevelTypeKey) {
        std::vector<Node*> line{localizedSprite("PlayLayerUI/collectkey"), sprite("GameStartAlert/key_target.png")};
        // The key picture is hidden, not left out, when no keys are needed, so it still has its
        // place in the row.
        line.back()->setVisible(level.getTargetNeed(kDotKey).has_value());
        if (level.getTargetNeed(kDotCrown)) line.push_back(sprite("GameStartAlert/crown_target.png"));
        return line;
    }

    std::vector<Node*> line{localizedSprite("PlayLayerUI/collectdots")};
    for (const TargetCfg& target : level.getTargets()) line.push_back(sprite(goalDotPicture(target.type)));
    return line;
}

void addGoalLine(Node& banner, const LevelCfg& level) {
    const Point centre = resPoint({965, 128}, {403, 76}, {482, 110.39});
    if (level.getLevelType() != kLevelTypeScore)
        return placeRowOn(&banner, goalLineOf(level), centre, resNumber(30, 13, 15));
    placeRowOn(&banner, {localizedSprite("PlayLayerUI/target"), numberLabel(level.getOneStarScore(), "GoalFont")},
               {centre.x, resNumber(128, 72, 110.39f)}, resNumber(10, 5, 6));
}

/// The choice holds for one start only.
std::vector<int> takeChosenBoosters() {
    std::vector<int> chosen;
    // Ids are walked upwards and kPreLevelBoosterCount itself is included, so the ids must be
    // consecutive and end at that number. Flags are cleared and saved before any booster takes
    // effect.
    for (int id = kBoosterExtraMoves; id <= kPreLevelBoosterCount; ++id) {
        if (gameUser().getPreItemChecked(id)) chosen.push_back(id);
        gameUser().setPreItemChecked(id, false);
    }
    DataSource::saveDataSource();
    return chosen;
}

Sprite* iconOf(int boosterId) {
    return sprite(format("GameStartAlert/props_%d.png", boosterId));
}

void playPreItemSound() {
    gameSound().playEffect(SoundEffect::PropsUse);
}

}  // namespace

void StartSequence::showStartGoal() {
    m_layer.stopTouch();
    auto* banner = make<SlidingBar>(SlidingBar::Look{.bar = "PlayLayerUI/start.png",
                                                     .tile = "PlayLayerUI/start_move.png",
                                                     .upperRow = resPoint({15, 230}, {7, 130}, {7, 186.2}),
                                                     .lowerRow = resPoint({25, 10}, {10, 5}, {13, 9.31})});
    placeOn(banner, anchored(sprite("PlayLayerUI/startgirl.png"), kAnchorBottomLeft),
            resPoint({125, 20}, {16, 10}, {15, 13.3}), 1);
    addGoalLine(*banner, m_layer.getLevelCfg());
    banner->showOn(
        m_layer, [this] { playReadyGo(); }, [this] { showStartGoalFinish(); });
}

void StartSequence::showStartGoalFinish() {
    showPreItem();
}

void StartSequence::showPreItem() {
    const std::vector<int> chosen = takeChosenBoosters();
    // This return also guards icons.front() below, which needs at least one icon.
    if (chosen.empty()) return m_layer.rules().dotsFall();

    std::vector<Node*> icons;
    std::transform(chosen.begin(), chosen.end(), std::back_inserter(icons), iconOf);
    // The row starts with its top edge on the window's lower edge. The first icon's height stands
    // for all of them.
    const Point belowWindow{winSize().width / 2, -icons.front()->getContentSize().height / 2};
    placeRowOn(&m_layer, icons, belowWindow, resNumber(50, 30, 35));

    // Subtracting the negative start makes the rise end at the wanted height: icons 80 high start
    // at -40, so a target of 306 needs a rise of 346.
    const Point rise{0, resNumber(525, 306, 412, 422, 450.35312f) - belowWindow.y};
    for (std::size_t place = 0; place < icons.size(); ++place) {
        Node& icon = *icons[place];
        icon.setZOrder(play_z::kFlying);
        // Each icon starts 0.1 seconds after the one before and shrinks to 0.4 of its size before
        // its delivery begins.
        icon.runAction(sequence(delay(static_cast<float>(place) * 0.1f), call(playPreItemSound),
                                ease(Ease::ExponentialOut, moveBy(0.4f, rise)), ease(Ease::BackIn, scaleTo(0.3f, 0.4f)),
                                deliveryOf(chosen[place], icon, place + 1 == icons.size())));
    }
}

// Called while showPreItem is still building the sequences, so the rainbow's cell is drawn before
// any icon moves. The stripes are wrapped in a call instead, because they need the icon's position
// and scale after the rise. Any id other than the two tested is treated as the rainbow.
Action StartSequence::deliveryOf(int boosterId, Node& icon, bool isLast) {
    if (boosterId == kBoosterExtraMoves) {
        const Point movesLabel = m_layer.hud().getMovesLabel()->getPosition();
        return landOn(
            movesLabel, kFlightSeconds, [this] { m_layer.rules().doPreItem1(); }, isLast);
    }
    if (boosterId == kBoosterStripeDots) return call([this, &icon, isLast] { showPreItem2Second(icon, isLast); });

    const Cells cells = pickCells(1);
    // With nowhere to go it still takes its time, so that the other boosters land before the fall.
    if (cells.empty()) return sequence(delay(kFlightSeconds), vanish(isLast));
    // The model changes now, so that the stripes, which choose later, leave this dot alone.
    const int cell = cells.front();
    m_layer.getGameData().getDot(cell)->setType(kDotRainbow);
    return landOn(
        m_layer.geometry().getLocation(cell), kFlightSeconds, [this, cell] { m_layer.rules().doPreItem3(cell); },
        isLast);
}

void StartSequence::showPreItem2Second(Node& icon, bool isLast) {
    // In the lesson the cells are fixed, so that the stripes land where the tutorial expects them;
    // the random draw and its exclusions are bypassed.
    const bool isLesson = m_layer.tutorial().getGuide() && m_layer.getLevelCfg().getLevel() == stripe_tutorial::kLevel;
    const Cells cells =
        isLesson ? Cells{stripe_tutorial::kRowStripeCell, stripe_tutorial::kColumnStripeCell} : pickCells(2);
    // The icon stays to fade out here, and still starts the fall if it was the last.
    if (cells.empty()) return icon.runAction(sequence(delay(kFlightSeconds), vanish(isLast)));

    // Time grows with distance, so both stripes fly at the same average speed: half a window
    // height takes 0.35 seconds.
    const auto flightSeconds = [&](int cell) {
        const float distance = icon.getPosition().distanceTo(m_layer.geometry().getLocation(cell));
        return distance / winSize().height * kStripeSecondsPerWindowHeight;
    };
    // There are at most two cells, so comparing the ends is enough. With a single cell both ends
    // are the same, and it carries the flag.
    const int farthest = flightSeconds(cells.back()) > flightSeconds(cells.front()) ? cells.back() : cells.front();
    for (const int cell : cells) {
        Node* stripe = placeOn(&m_layer, iconOf(kBoosterStripeDots), icon.getPosition(), play_z::kFlying);
        // The copies take over the shrunken scale, so the icon seems to split in two.
        stripe->setScale(icon.getScale());
        stripe->runAction(landOn(
            m_layer.geometry().getLocation(cell), flightSeconds(cell),
            [this, cell] { m_layer.rules().doPreItem2(cell); }, isLast && cell == farthest));
    }
    // The copies have taken over the icon's duty to start the fall. It goes last because
    // flightSeconds and the copies read its position and scale.
    icon.removeFromParent();
}

// The effect is applied on arrival, before the 0.2 second fade, so the fall that may follow finds
// it already done.
Action StartSequence::landOn(Point point, float seconds, std::function<void()> apply, bool startsTheFall) {
    return sequence(ease(Ease::ExponentialIn, moveTo(seconds, point)), call(std::move(apply)), vanish(startsTheFall));
}

Action StartSequence::vanish(bool startsTheFall) {
    // For all but the flagged animation, an empty action stands in for the fall.
    return sequence(fadeOut(0.2f), startsTheFall ? call([this] { m_layer.rules().dotsFall(); }) : Action{},
                    removeSelf());
}

// Returns fewer cells than asked for, or none, when the board has too few suitable dots; callers
// must check for empty.
Cells StartSequence::pickCells(std::size_t count) const {
    // A plain dot that no tutorial step needs.
    const PerCell<RefPtr<DotInfo>>& dots = m_layer.rules().getAllDots();
    Cells suitable;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (const DotInfo* dot = dots[cell]; dot && EndBonus::isPlainDot(*dot) && !isIndexNeedAvoid(cell))
            suitable.push_back(cell);

    // Relies on takeRandomCell removing the cell it returns from the list; that keeps the picks
    // different and lets the loop end.
    Cells picked;
    while (picked.size() < count && !suitable.empty()) picked.push_back(takeRandomCell(suitable));
    return picked;
}

// Two sources protect a cell: the running tutorial's own list, and the fixed pairs for certain
// levels.
bool StartSequence::isIndexNeedAvoid(int cell) const {
    const int level = m_layer.getLevelCfg().getLevel();
    return m_layer.tutorial().getAvoidGuideArray().contains(cell) ||
           std::any_of(std::begin(kDesignedCells), std::end(kDesignedCells),
                       [&](const DesignedCell& kept) { return kept.level == level && kept.cell == cell; });
}
