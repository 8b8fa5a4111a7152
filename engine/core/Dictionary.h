/// Objects by text or integer key, in the order of insertion.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// An integer key is held as its decimal text, so 7 and "7" name the same entry.
class Dictionary final : public Object {
public:
    struct Entry {
        std::string key;
        RefPtr<Object> value;
    };

    static Dictionary* create() { return make<Dictionary>(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    /// Whether any entry was set under an integer.
    bool hasIntegerKeys() const { return m_hasIntegerKeys; }

    /// Null when the key is missing or its value is not a T.
    template <class T = Object>
    T* get(std::string_view key) const {
        const std::size_t position = positionOf(key);
        return position < size() ? dynamic_cast<T*>(m_entries[position].value.get()) : nullptr;
    }
    template <class T = Object>
    T* get(int key) const {
        return get<T>(std::to_string(key));
    }
    bool contains(std::string_view key) const { return positionOf(key) < size(); }

    /// The String under the key, read as asked; the fallback when there is none.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    /// A key that is already there keeps its place. Setting null removes the key.
    void set(std::string_view key, RefPtr<Object> value);
    void set(int key, RefPtr<Object> value);
    void setString(std::string_view key, std::string_view text);
    void remove(std::string_view key);

private:
    /// `size()` when the key is missing.
    std::size_t positionOf(std::string_view key) const;
    void rebuildIndex();

    std::vector<Entry> m_entries;
    std::map<std::string, std::size_t, std::less<>> m_index;  // Empty while a search is quicker.
    bool m_hasIntegerKeys = false;
};

}  // namespace engine
