/// The one home of state that lasts for a whole run, so that a run can be ended and another begun.
#pragma once

#include <utility>

namespace engine {
namespace detail {

template <class T>
inline T* sharedInstance = nullptr;

void destroyOnReset(void (*destroy)());

}  // namespace detail

/// The run's instance of T, default-constructed on first use. T's constructor must not ask for T.
template <class T>
T& shared() {
    if (!detail::sharedInstance<T>) {
        detail::sharedInstance<T> = new T();
        detail::destroyOnReset([] {
            delete detail::sharedInstance<T>;
            detail::sharedInstance<T> = nullptr;
        });
    }
    return *detail::sharedInstance<T>;
}

/// The run's instance of T if there is one; for destructors, which should not bring it into being.
template <class T>
T* sharedIfCreated() {
    return detail::sharedInstance<T>;
}

/// Destroys every shared instance, the youngest first. Most callers want `engine::shutDown`.
void resetSharedInstances();

}  // namespace engine
