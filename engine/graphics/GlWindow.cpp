/*
 * Opens an SDL window together with its OpenGL ES context, and ties the validity of GL names to
 * that context's life. Both ways of opening meet in one helper, which undoes its steps on failure.
 * Creating or destroying a window makes earlier GL names read as none, so their owners build them
 * again.
 */
#include "engine/graphics/GlWindow.h"

#include <SDL.h>

#include "engine/graphics/GlName.h"

namespace engine {
namespace {

std::unique_ptr<GlWindow> openWindow(const std::string& title, Size size, Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // SDL reads these attributes while creating the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags);
    if (SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr)
        return std::make_unique<GlWindow>(window, context);

    // Copied first, because the clean-up calls below may replace SDL's error text.
    const std::string reason = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("%s", reason.c_str());
    return nullptr;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, Size size) {
    return openWindow(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::unique_ptr<GlWindow> GlWindow::openOffscreen(Size pixels) {
    // The override priority wins over a driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Asked before openWindow, which starts the video subsystem itself.
    const bool isFirst = !SDL_WasInit(SDL_INIT_VIDEO);
    auto window = openWindow("", pixels, SDL_WINDOW_HIDDEN);
    // The driver stays for the process: loading it is slow, and unloading it strands memory that it never frees.
    if (window && isFirst && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    return window;
}

std::string GlWindow::lastError() {
    return SDL_GetError();
}

bool GlWindow::isAnyOpen() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

GlWindow::GlWindow(SDL_Window* window, void* context) : m_window(window), m_context(context) {
    GlName::forgetAll();
}

GlWindow::~GlWindow() {
    // Names made so far now read as none, so a GlName destroyed later skips its deleter instead of
    // calling GL without its context.
    GlName::forgetAll();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    // Balances the SDL_InitSubSystem in openWindow; the constructor does not start the subsystem,
    // so whoever calls it directly must have done so.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size GlWindow::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void GlWindow::present() {
    SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
