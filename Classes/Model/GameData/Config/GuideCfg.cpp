#include "Model/GameData/Config/GuideCfg.h"

#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/core/Values.h"

using namespace engine;
using namespace zentar;

namespace {

template <class T>
void readPerLayout(ZTResValue<T>& value, const Dictionary* layouts, T (*parse)(std::string_view)) {
    for (const ZTResolutionType type : {kZTResolution1536x2048, kZTResolution768x1280, kZTResolution640x1136,
                                        kZTResolution640x960, kZTResolution768x1366}) {
        const auto* text = layouts ? layouts->get<String>(ZTResolution::getDefaultSearchPath(type)) : nullptr;
        if (text) value.set(parse(text->value()), type);
    }
}

}  // namespace

GuideCfg GuideCfg::create(const Dictionary& row) {
    GuideCfg step;
    step.id = row.getInt("ID");
    step.nextGuide = row.getInt("NextGuide", -1);
    step.nextTurnGuide = row.getInt("NextTurnGuide", -1);
    step.handStartIndex = row.getInt("HandStartIndex", kNoCell);
    step.handEndIndex = row.getInt("HandEndIndex", kNoCell);
    step.content_cn = row.getString("Content_cn");
    step.content_en = row.getString("Content_en");
    step.shadow = row.getInt("Shadow") != 0;
    step.useIndex = row.getInt("UseIndex") != 0;
    step.continueType = static_cast<GuideContinueType>(row.getInt("GuideContinueType"));
    step.continueIgnoreTouchArea = row.getInt("ContinueIgnoreTouchArea") != 0;
    step.highLightIndex = LevelCfg::getNumberArrayFromString(row.getString("HighLightIndex"));
    readPerLayout(step.dialogPos, row.get<Dictionary>("DialogPos"), pointFromString);
    readPerLayout(step.highLightArea, row.get<Dictionary>("HighLightArea"), rectFromString);
    readPerLayout(step.touchAbleArea, row.get<Dictionary>("TouchAbleArea"), rectFromString);
    return step;
}

const std::string& GuideCfg::getContent() const {
    return ZTLanguageHelper::isChinese() ? content_cn : content_en;
}
