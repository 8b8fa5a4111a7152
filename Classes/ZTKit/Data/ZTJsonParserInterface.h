/// What reads JSON: the text of one dictionary or array.
#pragma once

#include "engine/core/Object.h"

namespace zentar {

class ZTJsonParserInterface {
public:
    /// An autoreleased dictionary or array, or null.
    virtual engine::Object* objectWithString(const char* text) = 0;

protected:
    ~ZTJsonParserInterface() = default;
};

}  // namespace zentar
