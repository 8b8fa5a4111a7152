/// Writes down the notifications of some names, and keeps what they carried.
#pragma once

#include <string>
#include <vector>

#include "engine/services/NotificationCenter.h"

class NotificationLog : public engine::Object {
public:
    NotificationLog(std::initializer_list<std::string_view> observed) {
        for (const std::string_view name : observed) {
            engine::shared<engine::NotificationCenter>().addObserver(this, name, [this, name](Object* object) {
                m_names.push_back(name);
                m_lastObject = object;
            });
        }
    }

    const std::vector<std::string_view>& names() const { return m_names; }
    /// Null when the last notification carried nothing, or no T.
    template <class T>
    T* lastObject() const {
        return dynamic_cast<T*>(m_lastObject.get());
    }

private:
    std::vector<std::string_view> m_names;
    engine::RefPtr<Object> m_lastObject;
};
