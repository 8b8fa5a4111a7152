/// What the dialogs of the daily missions share in their looks.
#pragma once

#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Screen/ZTWindowLength.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"

/// A bar that shows at all is at least this wide.
inline float narrowestBar() {
    return zentar::byWindowHeight(61);
}

/// A number whose digits stand closer on phones.
inline zentar::ZTLabelSpriteFrame* tightNumberLabel(std::string_view text, std::string_view font) {
    auto* label = numberLabel(text, font);
    label->setCharacterOffset({zentar::resNumber(0, -2, -2), 0});
    return label;
}

inline zentar::ZTLabelSpriteFrame* prizeAmountLabel(int amount) {
    return tightNumberLabel(engine::format("x%d", amount), "ActivityBonusRecordFont");
}

/// The column and the row of one of nine cells, counted from the middle one. Cell 0 is at the lower left.
inline engine::Point gridOffsetOf(int cell) {
    return {cell % 3 - 1, cell / 3 - 1};
}
