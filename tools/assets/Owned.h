/// Sole ownership of an object of a C library, which is given back through that library's own function.
#pragma once

#include <memory>

namespace art {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace art
