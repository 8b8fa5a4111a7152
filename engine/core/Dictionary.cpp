/*
 * Keeps entries in a vector in order of insertion and finds them by a linear search, or through a
 * sorted index once there are many. Lookups go through `positionOf`, and the typed getters read
 * the String found there. Whatever changes the vector must keep the index in step, because it
 * holds positions.
 */
#include "engine/core/Dictionary.h"

#include <algorithm>

#include "engine/core/Values.h"

namespace engine {
namespace {

// Up to 24 entries are searched one by one; the 25th brings the index into being.
constexpr std::size_t kLargestSearched = 24;

}  // namespace

std::string Dictionary::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = get<String>(key);
    return text ? text->value() : std::string(fallback);
}

int Dictionary::getInt(std::string_view key, int fallback) const {
    const auto* text = get<String>(key);
    return text ? text->intValue() : fallback;
}

float Dictionary::getFloat(std::string_view key, float fallback) const {
    const auto* text = get<String>(key);
    return text ? text->floatValue() : fallback;
}

bool Dictionary::getBool(std::string_view key, bool fallback) const {
    const auto* text = get<String>(key);
    return text ? text->boolValue() : fallback;
}

void Dictionary::set(std::string_view key, RefPtr<Object> value) {
    if (!value) return remove(key);
    const std::size_t position = positionOf(key);
    if (position < size()) {
        m_entries[position].value = std::move(value);
        return;
    }
    m_entries.push_back({std::string(key), std::move(value)});
    // `position` was the size before the push, hence the new entry's place. With no index yet, the
    // rebuild does nothing until the limit is passed.
    if (m_index.empty())
        rebuildIndex();
    else
        m_index.emplace(m_entries.back().key, position);
}

void Dictionary::set(int key, RefPtr<Object> value) {
    // Stays set even after the integer key is removed.
    m_hasIntegerKeys = true;
    set(std::to_string(key), std::move(value));
}

void Dictionary::setString(std::string_view key, std::string_view text) {
    set(key, RefPtr<String>::make(std::string(text)));
}

void Dictionary::remove(std::string_view key) {
    const std::size_t position = positionOf(key);
    if (position == size()) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Every later entry has moved down by one, so the stored positions are stale. Back at 24
    // entries the index is left empty.
    rebuildIndex();
}

std::size_t Dictionary::positionOf(std::string_view key) const {
    // An empty index means that there is none, not that the key is missing.
    if (m_index.empty()) {
        const auto entry = std::find_if(begin(), end(), [key](const Entry& each) { return each.key == key; });
        return static_cast<std::size_t>(entry - begin());
    }
    const auto indexed = m_index.find(key);
    return indexed == m_index.end() ? size() : indexed->second;
}

void Dictionary::rebuildIndex() {
    m_index.clear();
    if (size() <= kLargestSearched) return;
    for (std::size_t i = 0; i < size(); ++i) m_index.emplace(m_entries[i].key, i);
}

}  // namespace engine
