/*
 * Loads what the play scene draws with and holds on to it until the object is destroyed. Sheets go
 * into a lease, while single pictures and skeleton animations are kept as counted references in
 * one list.
 */
#include "GameLayer/PlayLayer/Flow/PlayAssets.h"

#include "engine/animation/SkeletonData.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

PlayAssets::PlayAssets() {
    load();
}

void PlayAssets::load() {
    // Code elsewhere names frames and fonts without loading them: the start banner's "GoalFont"
    // and the share picture's "ShareLvFont" are examples. A sheet dropped from this list would no
    // longer be held for them.
    for (const char* sheet :
         {"PlayLayer/PlayLayerUI.plist", "PlayLayer/GameRes.plist", "PlayLayer/Dots.plist", "Font/MovesFont.plist",
          "Font/TargetScoreFont.plist", "Font/GameLevelTitleFont.plist", "Font/ScoreFont.plist", "Font/ComboFont.plist",
          "Alert/GameStartAlert.plist", "Font/LevelTitleFont.plist", "Font/ItemNumFont.plist",
          "Font/ItemPriceFont.plist", "Font/GoalFont.plist", "Guide/Guide.plist", "Font/TitleFont.plist",
          "Font/ShareLvFont.plist", "Font/LiveNumFont.plist", "Font/ActivityTipsFont.plist",
          "Alert/ShareResultAlert.plist"})
        m_sheets.add(sheet);
    // The share picture is the one that level_sharing draws the level number on.
    for (const char* picture : {"PlayLayer/share.pvr.ccz", "Alert/AlertBG_16.pvr.ccz", "Alert/AlertBG_17.pvr.ccz"})
        m_files.emplace_back(shared<TextureCache>().get(picture));
    for (const char* animation : {"PlayLayer/LockExplode.ExportJson", "PlayLayer/frozenDisEffect.ExportJson",
                                  "PlayLayer/PuzzleDisEffect.ExportJson"})
        m_files.emplace_back(SkeletonData::load(animation));
}
