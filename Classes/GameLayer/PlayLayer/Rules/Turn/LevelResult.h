/// What a won or a lost level leaves behind: stars, records, the next level and the life returned.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class LevelResult : public BoardRule {
public:
    using BoardRule::BoardRule;

    void gameWin();
    void gameFail();

private:
    /// Answers whether the score is a new record.
    bool recordWin(int stars);
    void unlockNextLevel();
    std::string analyticsName() const;
};
