/// Keeps the play scene's sheets, pictures and animations loaded for as long as it lives.
#pragma once

#include <vector>

#include "engine/sprites/SpriteFrameCache.h"

/// A scene that replaces another is built while the old one lives, and so finds everything loaded.
class PlayAssets {
public:
    PlayAssets();
    ~PlayAssets() { unLoad(); }

private:
    void load();
    void unLoad() {
        m_sheets.clear();
        m_files.clear();
    }

    engine::SheetLease m_sheets;
    std::vector<engine::RefPtr<engine::Object>> m_files;
};
