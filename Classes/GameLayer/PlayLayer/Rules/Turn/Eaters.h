/// How the eaters spread: one bite in each turn that has cleared none of them.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class Eaters : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// A random eater turns a random neighbour into another eater; a special only when no plain dot is in reach of any.
    /// Answers whether one did.
    bool beginToEat();

private:
    bool anyBites(bool specialsToo);
    bool bites(int eater, bool specialsToo);
};
