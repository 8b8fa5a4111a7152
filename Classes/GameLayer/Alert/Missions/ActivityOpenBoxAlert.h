/// One of the day's three chests: nine boxes, shuffled on the first visit, to open for nothing and then for coins.
#pragma once

#include <array>
#include <optional>

#include "GameLayer/Alert/Dialog.h"
#include "GameLayer/Alert/Missions/BoxShuffle.h"

struct ActivityBonusItemInfo;
struct ActivityBoxInfo;
namespace engine {
class Skeleton;
}

/// The prize of an opening is drawn by the chest; the box that was tapped is only where it appears.
class ActivityOpenBoxAlert final : public Dialog {
public:
    explicit ActivityOpenBoxAlert(int chest);
    /// The chest is 1, 2 or 3. Null when the player has no record of it.
    static ActivityOpenBoxAlert* create(int chest) { return build<ActivityOpenBoxAlert>(chest); }
    /// Whether today's points reach the chest.
    static bool isEarned(int chest);

    int getType() const { return m_type; }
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
    engine::Point getPos(int cell) const;
    ActivityBoxInfo& chest() const;

    void beginToMove();
    void boxMenuItemAction(int cell);
    void openBox(int cell);
    void openBoxEffectCallback();
    void recordMenuItemAction();

    int m_type;
    /// The face-up prizes of the first visit, while they show.
    engine::Node* m_preview = nullptr;
    /// By cell; a box's tag is its cell too. Null once it is open.
    std::array<engine::MenuItem*, BoxShuffle::kCells> m_closedBoxes{};
    std::array<bool, BoxShuffle::kCells> m_isOpen{};
    BoxShuffle m_shuffle;
    int m_wavesLeft = 0;
    bool m_isShuffling = false;
    std::optional<int> m_pendingCell;

    engine::Node* m_hintText = nullptr;
    engine::Node* m_allOpenedText = nullptr;
    engine::Node* m_shufflingText = nullptr;
    engine::Node* m_freeOpeningsRow = nullptr;
    zentar::ZTLabelSpriteFrame* m_freeOpeningsLabel = nullptr;
};
