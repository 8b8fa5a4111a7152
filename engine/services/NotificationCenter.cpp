/*
 * Delivers named posts to callbacks, each tied to a weakly held owner. Removing an observer clears
 * its owner but leaves the entry in place, so that a post under way skips it. The next addObserver
 * sweeps such entries out.
 */
#include "engine/services/NotificationCenter.h"

namespace engine {

void NotificationCenter::addObserver(Object* owner, std::string_view name, Callback callback) {
    auto observers = std::exchange(m_observers, {});
    bool known = false;
    for (auto& observer : observers) {
        if (!observer->owner) continue;
        known |= observer->owner.get() == owner && observer->name == name;
        m_observers.push_back(std::move(observer));
    }
    if (!known)
        m_observers.push_back(std::make_shared<Observer>(Observer{owner, std::string(name), std::move(callback)}));
}

void NotificationCenter::addObserver(Object* owner, std::string_view name, std::function<void()> callback) {
    addObserver(owner, name, [callback = std::move(callback)](Object*) { callback(); });
}

void NotificationCenter::removeObserver(const Object* owner, std::string_view name) {
    for (const auto& observer : m_observers)
        if (observer->owner.get() == owner && observer->name == name) observer->owner.reset();
}

void NotificationCenter::removeAllObservers(const Object* owner) {
    for (const auto& observer : m_observers)
        if (observer->owner.get() == owner) observer->owner.reset();
}

void NotificationCenter::post(std::string_view name, Object* object) {
    const RefPtr<Object> posted = object;
    // A callback may add or remove observers, so the loop walks a copy: the shared entries show a
    // removal at once, while additions wait for the next post.
    for (const auto& observer : std::vector(m_observers)) {
        if (observer->name != name) continue;
        // The strong reference keeps the owner alive until its callback returns.
        if (const RefPtr<Object> owner = observer->owner.get()) observer->callback(object);
    }
}

}  // namespace engine
