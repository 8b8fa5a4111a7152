/// The editor's own copy of a level; nothing of it reaches the game or a file until it is saved.
#pragma once

#include "GameLayer/Tools/Document/EditedBoard.h"
#include "GameLayer/Tools/Document/LevelProperties.h"

struct LevelDocument {
    explicit LevelDocument(const LevelCfg& cfg) : properties(cfg), board(cfg) {}

    /// The contents of the file of the level of that number, autoreleased.
    engine::Dictionary* toDictionary(int level) const;
    /// Writes it as the level of that number to the writable folder and puts what it reads back into the game's
    /// configuration. False, with the configuration as it was, when either fails.
    [[nodiscard]] bool save(int level);

    LevelProperties properties;
    EditedBoard board;
};
