/*
 * Turns one dictionary row of the tutorial table into a `GuideCfg`, and picks the step's text by
 * language. `create` copies the plain fields, sends the dialog point and the two rectangles
 * through `readPerLayout`, and takes the highlight cells from the brace-list parser in `LevelCfg`.
 * Absent keys leave a usable default.
 */
#include "Model/GameData/Config/GuideCfg.h"

#include <array>

#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/core/Values.h"

using namespace engine;
using namespace zentar;

namespace {

struct LayoutKey {
    const char* key;
    ZTResolutionType type;
};

/// The layouts that a step gives its places for, in the order they are read.
constexpr std::array<LayoutKey, 5> kLayoutKeys{{
    {"1536x2048", kZTResolution1536x2048},
    {"768x1280", kZTResolution768x1280},
    {"640x1136", kZTResolution640x1136},
    {"640x960", kZTResolution640x960},
    {"768x1366", kZTResolution768x1366},
}};

/// Hands `set` the value of each layout that the entry gives, in that layout's pixels.
template <class T, class Set>
void readPerLayout(const Dictionary* layouts, T (*parse)(std::string_view), Set set) {
    // With a null dictionary, or a layout that has no text, `set` is not called, so the target
    // keeps what it held for that layout.
    for (const LayoutKey& layout : kLayoutKeys) {
        const auto* text = layouts ? layouts->get<String>(layout.key) : nullptr;
        if (text) set(parse(text->value()), layout.type);
    }
}

}  // namespace

GuideCfg GuideCfg::create(const Dictionary& row) {
    GuideCfg step;
    step.m_id = row.getInt("ID");
    // The explicit -1 and `kNoCell` defaults matter: the usual 0 for a missing key could be read
    // as step 0 or cell 0.
    step.m_nextGuide = row.getInt("NextGuide", -1);
    step.m_nextTurnGuide = row.getInt("NextTurnGuide", -1);
    step.m_handStartIndex = row.getInt("HandStartIndex", kNoCell);
    step.m_handEndIndex = row.getInt("HandEndIndex", kNoCell);
    step.m_content_cn = row.getString("Content_cn");
    step.m_content_en = row.getString("Content_en");
    step.m_shadow = row.getInt("Shadow") != 0;
    step.m_useIndex = row.getInt("UseIndex") != 0;
    step.m_guideContinueType = static_cast<GuideContinueType>(row.getInt("GuideContinueType"));
    step.m_continueIgnoreTouchArea = row.getInt("ContinueIgnoreTouchArea") != 0;
    step.tryToGetHighLightIndexArray(row, "HighLightIndex");
    readPerLayout(row.get<Dictionary>("DialogPos"), pointFromString,
                  [&step](Point point, ZTResolutionType type) { step.m_dialogPos.setPoint(point, type); });
    readPerLayout(row.get<Dictionary>("HighLightArea"), rectFromString,
                  [&step](const Rect& rect, ZTResolutionType type) { step.m_highLightArea.setRect(rect, type); });
    readPerLayout(row.get<Dictionary>("TouchAbleArea"), rectFromString,
                  [&step](const Rect& rect, ZTResolutionType type) { step.m_touchAbleArea.setRect(rect, type); });
    return step;
}

void GuideCfg::tryToGetHighLightIndexArray(const Dictionary& row, std::string_view key) {
    // "{10,11,12}" appends the cells 10, 11 and 12, and text without braces appends nothing. A
    // second call on the same step would add to the list, not replace it.
    const std::vector<int> cells = LevelCfg::getNumberArrayFromString(row.getString(key));
    m_highLightIndexArray.insert(m_highLightIndexArray.end(), cells.begin(), cells.end());
}

const std::string& GuideCfg::getContent() const {
    // The language is asked on every call. The reference points into this step, so it must not
    // outlive it.
    return ZTLanguageHelper::isChinese() ? m_content_cn : m_content_en;
}
