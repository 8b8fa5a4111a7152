/// The words that pop up over the board: the combo counter, praise, warnings and the end of the level.
#pragma once

#include <functional>

namespace engine {
class Node;
}
namespace zentar {
class ZTLabelSpriteFrame;
}
class PlayLayer;

class Banners {
public:
    explicit Banners(PlayLayer& layer) : m_layer(layer) {}

    void showCombo(int count);
    void removeCombo();
    /// Praises a combo of three or more.
    void showGood(int combo);
    void showLast5Text();
    /// Says that no move is left; the level is then lost, or else the shuffled board is shown.
    void showNomatch(bool fail);
    void showRefreshDots();
    /// The shuffled board is shown; the player may move again.
    void showRefreshDotsCallback();
    /// Announces the end bonus, and then has the rules begin it.
    void showLastBouns();
    /// Announces the win, and then has the rules record it.
    void showYouWin();

private:
    struct Pop {
        float drop = 0;  ///< Below the usual place.
        float holdSeconds = 0.3f;
        float leaveSeconds = 0.3f;
    };

    void popUp(
        engine::Node* picture, const Pop& pop, std::function<void()> then = [] {});
    void slideComboIn(int count);

    PlayLayer& m_layer;
    engine::Node* m_pComboSprite = nullptr;
    zentar::ZTLabelSpriteFrame* m_pComboLabel = nullptr;
};
