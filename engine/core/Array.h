/// An ordered list of objects, each kept alive by the list.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Array final : public Object {
public:
    static Array* create(std::initializer_list<Object*> items = {}) {
        auto* array = make<Array>();
        for (Object* item : items) array->add(item);
        return array;
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    /// Null past the end, or when the item is not a T.
    template <class T = Object>
    T* get(std::size_t index) const {
        return index < size() ? dynamic_cast<T*>(m_items[index].get()) : nullptr;
    }

    /// The items that are a T, in order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (Object* item : m_items)
            if (auto* typed = dynamic_cast<T*>(item)) found.push_back(typed);
        return found;
    }

    /// Null is not added.
    void add(RefPtr<Object> item) {
        if (item) m_items.push_back(std::move(item));
    }

private:
    std::vector<RefPtr<Object>> m_items;
};

}  // namespace engine
