/// Lets anyone ask for the next scene without including it.
#pragma once

#include <functional>

namespace engine {
class Scene;
}

inline constexpr float kSceneFadeSeconds = 0.5f;

class SceneRouter {
public:
    /// How the scenes are made; the application supplies them at launch. One that gives null declines to open.
    struct Scenes {
        std::function<engine::Scene*()> loading;
        std::function<engine::Scene*()> play;
        std::function<engine::Scene*(int level)> editor;
    };
    static void wire(Scenes scenes);

    /// The loading scene leads on to the map.
    static void goToLoading(float fadeSeconds = kSceneFadeSeconds);
    /// Starts the player's `PlayingLevel`.
    static void goToPlay();
    static void goToEditor(int level);
};
