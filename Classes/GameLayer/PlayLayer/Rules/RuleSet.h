/// All the rules of the board, each with one job.
#pragma once

#include "GameLayer/PlayLayer/Rules/Clearing/Blasts.h"
#include "GameLayer/PlayLayer/Rules/Clearing/BoardClear.h"
#include "GameLayer/PlayLayer/Rules/Clearing/Cascade.h"
#include "GameLayer/PlayLayer/Rules/Clearing/Combinations.h"
#include "GameLayer/PlayLayer/Rules/Clearing/Hits.h"
#include "GameLayer/PlayLayer/Rules/Clearing/Tally.h"
#include "GameLayer/PlayLayer/Rules/Turn/BoosterUse.h"
#include "GameLayer/PlayLayer/Rules/Turn/Eaters.h"
#include "GameLayer/PlayLayer/Rules/Turn/EndBonus.h"
#include "GameLayer/PlayLayer/Rules/Turn/Gravity.h"
#include "GameLayer/PlayLayer/Rules/Turn/LevelResult.h"
#include "GameLayer/PlayLayer/Rules/Turn/Shuffle.h"
#include "GameLayer/PlayLayer/Rules/Turn/Swapping.h"
#include "GameLayer/PlayLayer/Rules/Turn/TurnEnd.h"

struct RuleSet {
    GameDataManager& manager;

    // What starts a turn.
    Swapping swapping{manager};
    BoosterUse boosters{manager};

    // What clears the board, and fills it again.
    Cascade cascade{manager};
    Hits hits{manager};
    Blasts blasts{manager};
    Combinations combinations{manager};
    BoardClear boardClear{manager};
    Tally tally{manager};
    Gravity gravity{manager};

    // What follows a turn.
    TurnEnd turnEnd{manager};
    Eaters eaters{manager};
    Shuffle shuffle{manager};
    EndBonus endBonus{manager};
    LevelResult result{manager};
};
