/// The event bus: named notifications, heard by each observer for as long as it lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

namespace engine {

class NotificationCenter {
public:
    /// Gets the object that was posted, if any.
    using Callback = std::function<void(Object*)>;

    /// An owner observes a name once; asking again changes nothing.
    void addObserver(Object* owner, std::string_view name, Callback callback);
    void addObserver(Object* owner, std::string_view name, std::function<void()> callback);
    void removeObserver(const Object* owner, std::string_view name);
    void removeAllObservers(const Object* owner);

    /// Calls the observers in the order of registering, but for those removed or added on the way.
    void post(std::string_view name, Object* object = nullptr);

private:
    struct Observer {
        WeakPtr<Object> owner;  // Null once the observer is removed.
        std::string name;
        Callback callback;
    };

    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
