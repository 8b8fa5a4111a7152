/// A window with an OpenGL ES 2.0 context and a stencil buffer, on the screen or off it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

class GlWindow {
public:
    /// Resizable and HiDPI-aware. Null when it cannot be had; `lastError` says why.
    static std::unique_ptr<GlWindow> open(const std::string& title, Size size);
    /// Needs no display.
    static std::unique_ptr<GlWindow> openOffscreen(Size pixels);
    static std::string lastError();
    static bool isAnyOpen();

    GlWindow(SDL_Window* window, void* context);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return m_window; }
    Size getPixelSize() const;
    void present();

private:
    SDL_Window* m_window;
    void* m_context;
};

}  // namespace engine
