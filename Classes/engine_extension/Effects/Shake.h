/// An action that throws a node about within a ring around its place, and puts it back at the end.
#pragma once

#include "engine/time/Action.h"

class Shake {
public:
    static engine::Action create(float duration, float innerRadius, float outerRadius) {
        return create(duration, innerRadius, innerRadius, outerRadius, outerRadius);
    }
    static engine::Action create(float duration, float innerStart, float innerEnd, float outerStart, float outerEnd);
};
