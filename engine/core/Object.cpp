#include "engine/core/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Object>>& autoreleasePool() {
    // Never destroyed: at exit there is nothing left for a late destructor to talk to.
    static auto* pool = new std::vector<RefPtr<Object>>;
    return *pool;
}

}  // namespace

Object::~Object() {
    if (m_alive) *m_alive = false;
}

void Object::destroy() const {
    // Watchers must not see a half-destroyed object, and a destructor that briefly holds `this` must not free it again.
    if (m_alive) *m_alive = false;
    m_references = std::numeric_limits<int>::max() / 2;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(true);
    return m_alive;
}

void autorelease(RefPtr<Object> object) {
    autoreleasePool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    // A destructor may autorelease in its turn.
    while (!autoreleasePool().empty()) std::exchange(autoreleasePool(), {});
}

}  // namespace engine
