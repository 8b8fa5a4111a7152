/// The frames of the sheets that are in use, by name; a sheet is in use for as long as anyone holds a lease on it.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

struct SpriteSheet final : Object {
    std::string path;
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames;
};

class SpriteFrameCache {
public:
    /// Null when no sheet in use has it. The sheet loaded last wins.
    SpriteFrame* find(std::string_view name) const;
    /// As `find`, and reports a frame that is missing.
    SpriteFrame* get(std::string_view name) const;

    /// Null and a log line when the sheet is missing or damaged.
    RefPtr<SpriteSheet> load(std::string_view file);

private:
    std::vector<WeakPtr<SpriteSheet>> m_sheets;
};

/// Keeps sheets loaded until it is cleared or ends.
class SheetLease {
public:
    SheetLease() = default;
    SheetLease(std::initializer_list<std::string_view> files) {
        for (const std::string_view file : files) add(file);
    }

    void add(std::string_view file) { m_sheets.push_back(shared<SpriteFrameCache>().load(file)); }
    void clear() { m_sheets.clear(); }

private:
    std::vector<RefPtr<SpriteSheet>> m_sheets;
};

}  // namespace engine
