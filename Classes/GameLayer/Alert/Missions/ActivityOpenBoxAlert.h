/// One of the day's three chests: nine boxes, shuffled on the first visit, to open for nothing and then for coins.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "GameLayer/Alert/Dialog.h"
#include "GameLayer/Alert/Missions/BoxShuffle.h"

class ActivityBonusItemInfo;
class ActivityBoxInfo;
namespace engine {
class Skeleton;
}

/// One of the day's three chests, 1 to 3, opened at 20, 60 and 100 points.
using BoxType = int;

/// The prize of an opening is drawn by the chest; the box that was tapped is only where it appears.
class ActivityOpenBoxAlert final : public Dialog {
public:
    explicit ActivityOpenBoxAlert(BoxType type);
    /// Null when the player has no record of the chest.
    static ActivityOpenBoxAlert* create(BoxType type) { return build<ActivityOpenBoxAlert>(type); }
    /// Whether today's points reach the chest.
    static bool isEarned(BoxType type);

    BoxType getType() const { return m_type; }
    void setType(BoxType type) { m_type = type; }
    /// Opens the box that waits for its payment.
    void confirmOpenBoxUseCoins();
    void closeMenuItemAction() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool createView() override;
    void addTexts();
    void showPreview();
    void refreshText();
    void refreshBox();
    engine::MenuItem* addClosedBox(int cell);
    engine::Node* priceBadge(int cost) const;
    engine::Skeleton* addOpeningBox(int cell, const ActivityBonusItemInfo& prize);
    /// The movement of the opening that shows this prize, in this chest's colour; none for an unknown prize.
    std::string getAnimationResName(const ActivityBonusItemInfo& item) const;
    engine::Point getPos(int cell) const;
    ActivityBoxInfo& chest() const;

    void beginToMove();
    void moveEnd(int cell);
    void boxMenuItemAction(int cell);
    void openBox(int cell);
    void openBoxEffectCallback();
    void recordMenuItemAction();

    BoxType m_type = 1;
    /// The face-up prizes of the first visit.
    engine::Node* m_preview = nullptr;
    bool isPreviewShown = false;
    engine::MenuItem* recordButton = nullptr;
    /// By cell; a box's tag is its cell too. Null once it is open.
    std::array<engine::MenuItem*, BoxShuffle::kCells> m_closedBoxes{};
    std::array<bool, BoxShuffle::kCells> m_isOpen{};
    BoxShuffle m_shuffle;
    /// The boxes on their way, by the cell they are going to.
    std::map<int, engine::MenuItem*> movingBoxes;
    int wavesLeft = 0;
    bool isShuffling = false;
    std::optional<int> pendingBoxTag;

    engine::Node* hintText = nullptr;
    engine::Node* allOpenedText = nullptr;
    engine::Node* shufflingText = nullptr;
    engine::Node* freeOpeningsRow = nullptr;
    zentar::ZTLabelSpriteFrame* freeOpeningsLabel = nullptr;
};
