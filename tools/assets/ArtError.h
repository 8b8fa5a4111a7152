/// What the builder throws at a fault in the art's sources.
#pragma once

#include <stdexcept>

namespace art {

struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace art
