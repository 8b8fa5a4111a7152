/// One step of the in-level tutorial: what it says and shows, how it ends, and which step follows.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Dictionary.h"

enum GuideContinueType : int { kGuideContinueTap, kGuideContinueSwap, kGuideContinueChooseItem, kGuideContinueUseItem };

class GuideCfg {
public:
    static GuideCfg create(const engine::Dictionary& row);
    /// In the current language.
    const std::string& getContent() const;

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    GuideContinueType getGuideContinueType() const { return m_guideContinueType; }
    void setGuideContinueType(GuideContinueType type) { m_guideContinueType = type; }
    /// Shown at once when this step ends.
    int getNextGuide() const { return m_nextGuide; }
    void setNextGuide(int id) { m_nextGuide = id; }
    /// Shown at the end of the next turn, when there is no next guide.
    int getNextTurnGuide() const { return m_nextTurnGuide; }
    void setNextTurnGuide(int id) { m_nextTurnGuide = id; }
    int getHandStartIndex() const { return m_handStartIndex; }
    void setHandStartIndex(int cell) { m_handStartIndex = cell; }
    int getHandEndIndex() const { return m_handEndIndex; }
    void setHandEndIndex(int cell) { m_handEndIndex = cell; }
    /// Dims all but the hole.
    bool getShadow() const { return m_shadow; }
    void setShadow(bool shadow) { m_shadow = shadow; }
    /// A tap anywhere ends a tap step.
    bool getContinueIgnoreTouchArea() const { return m_continueIgnoreTouchArea; }
    void setContinueIgnoreTouchArea(bool ignore) { m_continueIgnoreTouchArea = ignore; }
    /// The lower-left corner of the text.
    const zentar::ZTResPoint& getDialogPos() const { return m_dialogPos; }
    zentar::ZTResPoint& getDialogPos() { return m_dialogPos; }
    /// The cells of the highlight list are part of the hole.
    bool getUseIndex() const { return m_useIndex; }
    void setUseIndex(bool use) { m_useIndex = use; }
    const zentar::ZTResRect& getHighLightArea() const { return m_highLightArea; }
    zentar::ZTResRect& getHighLightArea() { return m_highLightArea; }
    /// Where touches reach the board.
    const zentar::ZTResRect& getTouchAbleArea() const { return m_touchAbleArea; }
    zentar::ZTResRect& getTouchAbleArea() { return m_touchAbleArea; }
    const std::string& getContent_cn() const { return m_content_cn; }
    void setContent_cn(std::string text) { m_content_cn = std::move(text); }
    const std::string& getContent_en() const { return m_content_en; }
    void setContent_en(std::string text) { m_content_en = std::move(text); }
    const Cells& getHighLightIndexArray() const { return m_highLightIndexArray; }

private:
    /// Appends the cells of the brace list under the key.
    void tryToGetHighLightIndexArray(const engine::Dictionary& row, std::string_view key);

    int m_id = 0;
    GuideContinueType m_guideContinueType = kGuideContinueTap;
    int m_nextGuide = -1;
    int m_nextTurnGuide = -1;
    int m_handStartIndex = kNoCell;
    int m_handEndIndex = kNoCell;
    bool m_shadow = false;
    bool m_continueIgnoreTouchArea = false;
    zentar::ZTResPoint m_dialogPos;
    bool m_useIndex = false;
    zentar::ZTResRect m_highLightArea;
    zentar::ZTResRect m_touchAbleArea;
    std::string m_content_cn;
    std::string m_content_en;
    Cells m_highLightIndexArray;
};
