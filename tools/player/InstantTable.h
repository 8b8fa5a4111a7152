/// The whole of the rules without a scene: a view whose every animation is over at once.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "ZTKit/Data/ZTRandomHelper.h"
#include "tools/player/Table.h"

/// Unlike the headless rules it spawns dots and runs cascades and the end bonus. Which of two dots slides into a gap
/// first depends on timing in the scene, so the same seed may play out differently there.
class InstantTable : public engine::Object, public Table, public BoardView {
public:
    Standing start(const LevelCfg& level, std::uint32_t seed, const std::vector<BoosterID>& boosters) override;
    Standing swap(BoardMove move) override;
    Standing useBooster(BoosterID booster, int cell) override;
    Standing answerOffer(bool accept) override;

    /// Becomes the view of the rules.
    void attach();
    /// Ends the oldest animation; false when none is under way.
    bool endAnimation();
    /// Ends them all, and those that they lead to.
    Standing settle();

    DotView* getDotView(int cell) override;
    void swapDots(int a, int b, bool forward) override;
    void beginToFall() override;
    void eatDots(int, int) override { then(&GameDataManager::dotsFall); }
    void runAfter(float, const std::function<void()>& callback) override { m_animations.push_back(callback); }
    void showPencilEffect(int cell) override { then(&GameDataManager::strikeWithCrayon, cell); }
    void showNomatch(bool fail) override;
    void showLastBouns() override { then(&GameDataManager::lastDismiss); }
    void showYouWin() override { then(&GameDataManager::gameWin); }
    void showContinueAlert(ContinueAlertType) override { m_standing = Standing::OutOfMoves; }
    void showWin(int, bool, bool) override { m_standing = Standing::Won; }
    void showFail(int) override { m_standing = Standing::Lost; }

private:
    /// Keeps what of a sprite bears on the rules: the lock of a dot that a rainbow takes over, and the call that ends
    /// the turning of moves into specials.
    struct Piece : DotView {
        bool isLocked() const override { return locked; }
        void disappearForRainbowChangeToExt(DotExtType) override { locked = true; }
        void disappearForFrozen() override { locked = false; }
        void disappearForChainned() override { locked = false; }
        void setLocked(bool lock) override { locked = lock; }
        void changeToAnotherTypeWithAni(DotExtType, float, bool last, int) override;

        InstantTable* table = nullptr;
        bool locked = false;
    };

    template <class Operation, class... Args>
    void then(Operation operation, Args... args) {
        m_animations.emplace_back([=] { std::invoke(operation, GameDataManager::shareGameDataManager(), args...); });
    }
    void applyBeforeLevel(BoosterID booster);

    PerCell<Piece> m_pieces;
    std::deque<std::function<void()>> m_animations;
    Standing m_standing = Standing::PlayersMove;
    std::optional<zentar::ZTRandomHelper::Detour> m_seeded;
};
