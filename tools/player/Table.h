/// A place where a level can be played: the bare rules, or the real scene.
#pragma once

#include <string>
#include <vector>

#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "Model/GameData/Config/Booster.h"

enum class Standing { PlayersMove, OutOfMoves, Won, Lost, Stuck };

/// Each deed is played out to the point where the player is needed again, and answers how things stand then.
class Table {
public:
    virtual ~Table() = default;

    /// The level replaces the configured one of its number. The seed decides every dot.
    virtual Standing start(const LevelCfg& level, std::uint32_t seed, const std::vector<BoosterID>& boosters) = 0;
    virtual Standing swap(BoardMove move) = 0;
    /// The player is given the booster first.
    virtual Standing useBooster(BoosterID booster, int cell) = 0;
    virtual Standing answerOffer(bool accept) = 0;

    /// What was wrong, once a game is stuck.
    const std::string& getFault() const { return m_fault; }
    /// Gives the game up for this reason.
    Standing stuck(std::string fault) {
        m_fault = std::move(fault);
        return Standing::Stuck;
    }

private:
    std::string m_fault;
};
