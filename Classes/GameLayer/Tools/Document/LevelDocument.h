/// The editor's own copy of a level; nothing of it reaches the game or a file until it is saved.
#pragma once

#include "GameLayer/Tools/Document/EditedBoard.h"
#include "GameLayer/Tools/Document/LevelProperties.h"

struct LevelDocument {
    explicit LevelDocument(const LevelCfg& cfg) : level(cfg.level), properties(cfg), board(cfg) {}

    /// The contents of the level's file, autoreleased.
    engine::Dictionary* toDictionary() const;
    /// Writes the level to the writable folder and puts what it reads back into the game's configuration. False, with
    /// the configuration as it was, when either fails.
    [[nodiscard]] bool save();

    int level;
    LevelProperties properties;
    EditedBoard board;
};
