/// One step of the in-level tutorial: what it says and shows, how it ends, and which step follows.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Dictionary.h"

enum GuideContinueType : int { kGuideContinueTap, kGuideContinueSwap, kGuideContinueChooseItem, kGuideContinueUseItem };

struct GuideCfg {
    static GuideCfg create(const engine::Dictionary& row);
    /// In the current language.
    const std::string& getContent() const;

    int id = 0;
    GuideContinueType continueType = kGuideContinueTap;
    /// Shown at once when this step ends.
    int nextGuide = -1;
    /// Shown at the end of the next turn, when there is no next guide.
    int nextTurnGuide = -1;
    int handStartIndex = kNoCell;
    int handEndIndex = kNoCell;
    /// Dims all but the hole.
    bool shadow = false;
    /// A tap anywhere ends a tap step.
    bool continueIgnoreTouchArea = false;
    /// The cells of `highLightIndex` are part of the hole.
    bool useIndex = false;
    /// The lower-left corner of the text.
    zentar::ZTResPoint dialogPos;
    zentar::ZTResRect highLightArea;
    /// Where touches reach the board.
    zentar::ZTResRect touchAbleArea;
    std::string content_cn;
    std::string content_en;
    Cells highLightIndex;
};
