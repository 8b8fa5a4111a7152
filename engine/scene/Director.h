/// Runs the scenes: steps time, changes from one scene to the next, and draws.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/scene/Scene.h"

namespace engine {

class Director {
public:
    /// The change begins at the end of the step. With a fade, the old scene darkens for half the time and the new one
    /// comes up for the rest; both run meanwhile, and neither gets input. Also runs the first scene.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// As `replaceScene`, but the old scene is kept, at rest, for `popScene`.
    void pushScene(Scene* scene, float fadeSeconds = 0);
    /// Returns to the scene below; ends the run when there is none.
    void popScene();
    /// During a fade this is the scene that is coming.
    Scene* getRunningScene() const { return m_running; }
    /// From the request for a scene until it has fully entered.
    bool isChangingScene() const { return m_change || m_fade; }

    /// Advances actions, then schedules, then the change of scene, and drains the autorelease pool.
    void step(float dt);
    /// Draws, and changes nothing.
    void draw();

    /// While the animation is stopped, steps do nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// The seconds that the host should leave between frames.
    double getAnimationInterval() const { return m_animationInterval; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }

    /// Asks the host to end the run.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Takes every scene out, with its exit call-backs.
    void removeAllScenes();

private:
    struct Change {
        RefPtr<Scene> scene;
        float fadeSeconds;
        bool keepsOld;
    };
    struct Fade {
        RefPtr<Scene> leaving;
        float seconds;
        bool keepsOld;
        float elapsed = 0;
    };

    void request(Scene* scene, float fadeSeconds, bool keepsOld);
    void beginChange();
    void finishFade();
    void retire(Scene* scene, bool kept);

    RefPtr<Scene> m_running;
    std::vector<RefPtr<Scene>> m_resting;
    std::optional<Change> m_change;
    std::optional<Fade> m_fade;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_ended = false;
};

/// Ends the run: scenes first, then every shared instance. The engine may be used afresh afterwards.
void shutDown();

}  // namespace engine
