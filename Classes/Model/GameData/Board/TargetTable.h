/// A number for each goal of the level in play, under the goal's kind, in the order of the level file.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Model/GameData/Board/Cell.h"

class TargetTable {
public:
    using Entry = std::pair<TargetType, int>;

    /// After the goals that are there.
    void add(TargetType type, int value) { m_entries.emplace_back(type, value); }
    void clear() { m_entries.clear(); }

    /// Null when the level has no such goal.
    const int* find(TargetType type) const {
        const auto entry =
            std::find_if(m_entries.begin(), m_entries.end(), [type](const Entry& each) { return each.first == type; });
        return entry == m_entries.end() ? nullptr : &entry->second;
    }
    int* find(TargetType type) { return const_cast<int*>(std::as_const(*this).find(type)); }

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};
