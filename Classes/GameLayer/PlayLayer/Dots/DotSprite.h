/// The picture of one piece on the board: its look, its changes of kind and the ways in which it disappears.
#pragma once

#include <string>

#include "GameLayer/PlayLayer/Dots/DotFall.h"
#include "GameLayer/PlayLayer/Rules/DotView.h"
#include "engine/sprites/Sprite.h"

class BalloonBunch;
class PlayLayer;

class DotSprite : public engine::Sprite, public DotView {
public:
    explicit DotSprite(PlayLayer& layer);
    static DotSprite* createWithType(const DotInfo& dot, PlayLayer& layer);
    /// The frame of a piece's picture; a coloured dot with an effect has one of its own.
    static std::string frameNameOf(DotType type, DotExtType ext = kDotExtNone);

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    DotType getType() const { return m_type; }
    void setType(DotType type) { m_type = type; }
    DotExtType getExtType() const { return m_extType; }
    bool getChainned() const { return m_chainned; }
    void setChainned(bool chainned) { m_chainned = chainned; }
    int getFrozenLevel() const { return m_frozenLevel; }
    void setFrozenLevel(int frozenLevel) { m_frozenLevel = frozenLevel; }
    /// The frozen cover, or null.
    engine::Sprite* getFronzenSprite() const { return m_frozenCover; }

    bool isLocked() const override { return m_locked; }
    void setLocked(bool locked) override { m_locked = locked; }
    void unLock() { m_locked = false; }
    bool getDisappearing() const { return m_disappearing; }
    void setDisappearing(bool disappearing) { m_disappearing = disappearing; }
    /// The colour that a rainbow takes with it.
    void setDisappearSrcType(DotType colour) { m_disappearSrcType = colour; }
    DotType getDisappearSrcType() const { return m_disappearSrcType; }
    bool getRainbowExt() const override { return m_rainbowExt; }
    void setRainbowExt(bool takenOver) override { m_rainbowExt = takenOver; }
    /// Whether a hit only takes a stage off the piece, so that this stays its picture.
    bool notRemoveFromDicDirectly() const;
    void resetZOrder();
    /// Only marks the sprite; the look of a bomb comes with `setExtType`.
    void changeToBomb() { m_markedAsBomb = true; }

    // Changes of kind.
    void setExtType(DotExtType ext) override;
    void changeToAnotherType(DotType type) override;
    void fadeToExtType(DotExtType ext) override;
    void fadeToType(DotType type) override;
    void changeToAnotherTypeWithAni(DotExtType ext, float wait, bool last, int movesLeft) override;
    void disappearForRainbowChangeToExt(DotExtType ext) override;
    void refreshPuzzle(const DotInfo& dot) override;

    // Disappearances. The sprite holds its cell, among the disappearing ones, until they end.
    void disappear();
    void disappearWithoutEffect() override;
    void disappearWithTenEffect(DotType rowColour, DotType columnColour) override;
    void disappearWithBigTenEffect(DotType colour) override;
    void disappearWithBigbombEffect() override;
    void disappearForFullscreen(bool centre, float wait, bool spin) override;
    void disappearForRainbow();
    void disappearForFrozen() override;
    void disappearForChainned() override;
    /// An eater has taken its place.
    void beiChile();

    void showScore(int points, float wait) override;
    /// Sends crumbs flying from the piece, if its type has any, and answers how long they fly: at least 0.2 s.
    float addLittleDot();

    // Motion.
    void orderToMove(int from, int to) override { m_fall.orderToMove(from, to); }
    void transportTo(int entrance, int exit) override { m_fall.transportTo(entrance, exit); }
    void moveToDes(float dt) { m_fall.moveToDes(dt); }
    /// A spawned sprite, which fades in when it first moves.
    void setJustEnter(bool justEnter) { m_fall.setJustEnter(justEnter); }
    /// Slides to the point, and then tells the scene's `swapCallback`.
    void swapTo(engine::Point point);
    void moveTo(engine::Point point);

private:
    /// Takes the dot's look: its kind, its balloons or colours, and its chain and cover.
    void initWithType(const DotInfo& dot);
    void showPicture();
    void blink(std::function<void()> change);
    void slideTo(engine::Point point, std::function<void()> then);

    bool beginDisappearing();
    void endDisappearing();
    void disappearAni(bool fireEffect, bool quiet);
    void disappearAniFinish();
    void leaveAfter(const engine::Action& exit);
    void burst();
    void implode();
    void loseBalloon();
    void addHighlight();
    void playMatchSound() const;

    PlayLayer& m_layer;
    DotFall m_fall;
    int m_index = kNoCell;
    DotType m_type = kDotNone;
    DotExtType m_extType = kDotExtNone;
    DotType m_disappearSrcType = kDotGreen;
    int m_frozenLevel = 0;
    bool m_chainned = false;
    bool m_locked = false;
    bool m_disappearing = false;
    bool m_rainbowExt = false;
    bool m_markedAsBomb = false;

    // Children.
    engine::Sprite* m_lockOverlay = nullptr;
    engine::Sprite* m_frozenCover = nullptr;
    BalloonBunch* m_balloons = nullptr;
    engine::Node* m_puzzleColours = nullptr;
};
