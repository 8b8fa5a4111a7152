/// What the rules may ask of the picture of one piece.
#pragma once

#include "Model/GameData/Board/DotInfo.h"

/// The class itself shows nothing, and stands in wherever a piece has no picture.
class DotView {
public:
    virtual ~DotView() = default;

    /// The rules overlook a piece for as long as its picture is moving, swapping, disappearing or parked.
    virtual bool isLocked() const { return false; }
    virtual void setLocked(bool) {}
    /// Whether a rainbow swapped with a special has taken the piece over. One without a picture cannot be left out.
    virtual bool getRainbowExt() const { return true; }
    virtual void setRainbowExt(bool) {}

    virtual void showScore(int /*points*/, float /*delay*/) {}

    // Changes of kind.
    virtual void setExtType(DotExtType) {}
    virtual void changeToAnotherType(DotType) {}
    /// The same two changes, hidden in a blink.
    virtual void fadeToExtType(DotExtType) {}
    virtual void fadeToType(DotType) {}
    /// A move left over becomes a special; the `last` to do so goes on with `GameDataManager::dismiss3Ext`.
    virtual void changeToAnotherTypeWithAni(DotExtType, float /*delay*/, bool /*last*/, int /*movesLeft*/) {}
    virtual void disappearForRainbowChangeToExt(DotExtType) {}
    virtual void refreshPuzzle(const DotInfo&) {}

    // Hits that the piece survives.
    virtual void disappearForFrozen() {}
    virtual void disappearForChainned() {}

    // The ends of two specials swapped together, and of a piece caught in a board clear.
    virtual void disappearWithoutEffect() {}
    virtual void disappearWithTenEffect(DotType /*rowColour*/, DotType /*columnColour*/) {}
    virtual void disappearWithBigTenEffect(DotType) {}
    virtual void disappearWithBigbombEffect() {}
    virtual void disappearForFullscreen(bool /*centre*/, float /*delay*/, bool /*spin*/) {}

    // One leg of a fall: to a cell below, or through a portal.
    virtual void orderToMove(int /*from*/, int /*to*/) {}
    virtual void transportTo(int /*entrance*/, int /*exit*/) {}
};
