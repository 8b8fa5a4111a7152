/// Lays out the starting board of a level: no line of three ready made, and at least one move.
#pragma once

#include <string>

#include "Model/GameData/Board/GameData.h"

class BoardBuilder {
public:
    explicit BoardBuilder(GameData& data) : m_data(data), m_cfg(data.getCfg()) {}

    /// Returns why the level cannot be played; empty when it can.
    std::string build();

private:
    std::string chooseColours();
    DotInfo* place(int cell);
    bool isOpen(int cell) const;
    void placeFixedPieces();
    bool rollRandomDots();
    void placeIceAndCovers();
    bool initCheckOrders();
    bool setCheckOrders(int start, int weight);

    GameData& m_data;
    const LevelCfg& m_cfg;
};
