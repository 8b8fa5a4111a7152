/*
 * Plays a level through the real scene and reports after each deed where the player stands. Each
 * deed ends in `settle`, which waits, looks for faults and then reads the standing from the dialog
 * on screen. `start` must come first, since it makes the driver that the others use.
 */
#include "tools/driver/SceneTable.h"

#include "GameLayer/Alert/Level/ContinueAlert.h"
#include "GameLayer/Alert/Level/FailAlert.h"
#include "GameLayer/Alert/Level/WinAlert.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/player/BoardChecks.h"

namespace {

/// The end bonus is many turns in one, and takes as long as there were moves left.
constexpr int kMostMinutesOfEndBonus = 10;

}  // namespace

Standing SceneTable::start(const LevelCfg& level, std::uint32_t seed, const std::vector<BoosterID>& boosters) {
    m_game.emplace(GameDriver::Options{.seed = seed, .java = false});
    m_game->launchAtLevel(level.getLevel(), [&](GameUser& user) {
        user.setGiftContinueSended(true);  // The free continue cannot be declined.
        // Exactly the price of one continue, so an offer can be accepted.
        user.setTotalCoins(ContinueAlert::kPrice);
        for (const BoosterID booster : boosters) user.setPreItemChecked(booster, true);
    });
    // The tutorial is removed in a copy that replaces the configured level, before the play scene
    // is made.
    LevelCfg untaught = level;
    untaught.setGuideID(0);
    GameConfig::sharedInstance().setLevelCfg(level.getLevel(), std::move(untaught));

    m_level.emplace(*m_game).enter();
    // The extra moves may land just after the board has opened.
    if (m_level->settle()) m_game->pass(0.5f);
    return settle();
}

Standing SceneTable::swap(BoardMove move) {
    m_level->swap(move);
    return settle();
}

Standing SceneTable::useBooster(BoosterID booster, int cell) {
    if (!m_level->scene().boosters().getButton(booster)) return Standing::PlayersMove;
    // Adds one to use, so the player's stock does not matter.
    gameUser().addItemCount(booster, 1);
    m_level->armBooster(booster);
    if (!m_level->scene().boosters().isArmed()) return stuck("a booster could not be armed");
    m_level->tapCell(cell);
    return settle();
}

Standing SceneTable::answerOffer(bool accept) {
    if (accept)
        m_game->tapPicture("ContinueAlert/continueitem.png");
    else
        m_game->pressBackKey();
    // Taps and keys report nothing here, so the dialog's going is the proof. Settling earlier
    // could find the old offer and report it again.
    if (!m_game->passUntil([this] { return !m_game->find<ContinueAlert>(); }))
        return stuck("the offer of more moves does not go");
    return settle();
}

Standing SceneTable::settle() {
    bool settled = m_level->settle();
    // Each round waits up to a minute more, ten with the first, and only while the board is in its
    // end bonus.
    for (int minute = 1; !settled && m_level->board().isEnding() && minute < kMostMinutesOfEndBonus; ++minute)
        settled = m_level->settle();

    // Faults come before the standing, so a win with a warning in the log is reported as stuck.
    if (!m_game->warnings().empty()) return stuck(m_game->warnings().front());
    if (!settled) return stuck("the board does not come to rest; " + m_level->findFaultOfSprites());
    if (std::string fault = m_level->findFaultOfSprites(); !fault.empty()) return stuck(fault);
    if (m_game->find<WinAlert>()) return Standing::Won;
    if (m_game->find<FailAlert>()) return Standing::Lost;
    if (m_game->find<ContinueAlert>()) return Standing::OutOfMoves;
    // Only a board without one of these dialogs is held to the rules for a resting board.
    const std::string fault = findFaultOfRestingBoard(m_level->scene().rules());
    return fault.empty() ? Standing::PlayersMove : stuck(fault);
}
