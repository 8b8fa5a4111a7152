/// What the host tells the game about its life: launched, put away, brought back.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the drawing surface has its size. Returns whether the game can run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
