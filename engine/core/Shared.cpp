/*
 * Keeps a list of deleters in creation order and runs it from the back.
 */
#include "engine/core/Shared.h"

#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::destroyOnReset(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void resetSharedInstances() {
    drainAutoreleasePool();
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        // Taken off before the call, because a destructor may create another shared instance and
        // append here.
        destroyers().pop_back();
        destroy();
        drainAutoreleasePool();
    }
}

}  // namespace engine
