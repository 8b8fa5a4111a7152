/// A bitmap-font label whose letters can be changed and animated one by one.
#pragma once

#include <functional>

#include "engine/time/Action.h"
#include "engine_extension/Labels/ZTLabelBMFont.h"

class ZTLabelBMFontAnimated : public ZTLabelBMFont {
public:
    using Callback = std::function<void()>;

    template <class... Args>
    static ZTLabelBMFontAnimated* create(Args&&... args) {
        return ZTLabelBMFont::create<ZTLabelBMFontAnimated>(std::forward<Args>(args)...);
    }

    void setCharScale(int index, float scale);
    void setCharOpacity(int index, std::uint8_t opacity);
    void setCharRotation(int index, float degrees);
    void setAllCharsScale(float scale);
    void setAllCharsOpacity(std::uint8_t opacity);
    void setAllCharsRotation(float degrees);
    void offsetAllCharsPositionBy(engine::Point offset);

    // The call-back, and then the removal of that one letter, follow the letter that starts last.
    void runActionOnSpriteAtIndex(int index, const engine::Action& action);
    void runActionOnAllSprites(const engine::Action& action, bool removeWhenDone = false,
                               const Callback& callback = {});
    /// The starts are spread evenly over the duration; needs two letters.
    void runActionOnAllSpritesSequentially(const engine::Action& action, float duration, bool removeWhenDone = false,
                                           const Callback& callback = {});
    void runActionOnAllSpritesSequentiallyReverse(const engine::Action& action, float duration,
                                                  bool removeWhenDone = false, const Callback& callback = {});
    void stopActionsOnAllSprites();

    void animateInTypewriter(float duration, bool removeWhenDone = false, const Callback& callback = {});
    void animateInFlyInFromLeft(float duration);
    void animateInFlyInFromRight(float duration);
    void animateInFlyInFromTop(float duration);
    void animateInFlyInFromBottom(float duration);
    void animateInDropFromTop(float duration);
    void animateInSwell(float duration);
    void animateSwell(float duration);
    void animateInRevealFromLeft(float duration);
    void animateJump(float duration, float height);
    void animateStretchElastic(float moveTime, float elasticTime, float factor);
    void animateInSpin(float duration, int turns);
    void animateRainbow(float duration);
    void flyPastAndRemove();
    void animateInVortex(float duration, int turns) { animateInVortex(false, true, duration, turns); }
    void animateInVortex(bool removeWhenDone, bool withGhosts, float duration, int turns);

private:
    void stagger(const engine::Action& action, float duration, bool reversed, bool removeWhenDone,
                 const Callback& callback);
    /// Sets the letters off by so many windows, and gives the move that brings one back.
    engine::Action moveInFrom(engine::Point windows);
    void addVortexGhosts(float duration, int turns);
};

/// A smaller label of the same kind, which only scales and fades single letters.
class BMFontAnimatedLabel final : public ZTLabelBMFont {
public:
    template <class... Args>
    static BMFontAnimatedLabel* create(Args&&... args) {
        return ZTLabelBMFont::create<BMFontAnimatedLabel>(std::forward<Args>(args)...);
    }

    void setCharScale(int index, float scale);
    void setCharOpacity(int index, std::uint8_t opacity);
};
