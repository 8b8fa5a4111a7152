#include "desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/MessageBoxes.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"

using namespace engine;

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a hitch the game loses time rather than leaping ahead.
constexpr double kLongestFrame = 0.1;
constexpr float kTallestWindow = 1280;
constexpr float kShareOfDisplay = 0.9f;
/// Heights are multiples of this, so that both shapes have whole widths.
constexpr float kHeightStep = 20;
constexpr int kBackgroundWaitMilliseconds = 250;

bool isReturnKey(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

/// Escape stands in for the phone's back key.
bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK;
}

Point pointIn(const GlWindow& window, int x, int y) {
    // On a HiDPI display the window has fewer units than pixels.
    int width = 1;
    SDL_GetWindowSize(window.handle(), &width, nullptr);
    return shared<View>().frameToDesign(Point{x, y} * (window.getPixelSize().width / static_cast<float>(width)));
}

void openOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace

Size DesktopHost::fittingWindow(Size shape) {
    float height = kTallestWindow;
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        const float tallest =
            std::min(static_cast<float>(display.h), static_cast<float>(display.w) * shape.height / shape.width);
        height = std::min(height, std::floor(tallest * kShareOfDisplay / kHeightStep) * kHeightStep);
    }
    return {std::round(height * shape.width / shape.height), height};
}

DesktopHost::DesktopHost(std::unique_ptr<GlWindow> window, std::string servicesFile, GameApp::Switches switches)
    : m_window(std::move(window)),
      m_java({std::move(servicesFile), [this](const MessageBox& box) { return ask(box); }, openOnDesktop}),
      m_game(switches) {
    shared<Audio>().openDevice();
    m_game.surfaceCreated(m_window->getPixelSize());
}

DesktopHost::~DesktopHost() {
    shutDown();
}

void DesktopHost::run() {
    auto& director = shared<Director>();
    auto lastFrame = SteadyClock::now();
    while (!director.hasEnded()) {
        if (!director.isAnimating()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (!director.isAnimating() || director.hasEnded()) continue;

        const auto now = SteadyClock::now();
        frame(static_cast<float>(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame)));
        std::this_thread::sleep_until(now + Seconds(director.getAnimationInterval()));
    }
    m_game.pause();
}

void DesktopHost::frame(float dt) {
    m_java.pump();
    shared<Director>().step(dt);
    shared<Director>().draw();
    m_window->present();

    const bool typing = shared<TextInput>().getFocus() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
}

int DesktopHost::ask(const MessageBox& box) {
    // The box takes the rest of a touch that is under way.
    shared<Input>().touchCancelled();
    return askIn(*m_window, box, [this](const SDL_Event& event) { handle(event); });
}

void DesktopHost::tell(const MessageBox& box) {
    const Size size = DrawnMessageBox::windowFor(box);
    auto window = GlWindow::open("Lumentide", size);
    if (!window) return;
    // The box is laid out once, for the window as it opens; one made larger or smaller shows it whole and centred.
    shared<View>().setDesignSize(size);
    shared<View>().setFrameSize(window->getPixelSize());
    askIn(*window, box, [&window](const SDL_Event& event) {
        if (event.type == SDL_QUIT) return shared<Director>().end();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            shared<View>().setFrameSize(window->getPixelSize());
    });
    // What was drawn goes while its context is still there.
    shutDown();
}

int DesktopHost::askIn(GlWindow& window, const MessageBox& box, const std::function<void(const SDL_Event&)>& hear) {
    // A box of the desktop's own would hold every event, a request to quit among them, until it was closed.
    DrawnMessageBox view(box);
    const int lastButton = static_cast<int>(box.buttons.size()) - 1;
    while (!shared<Director>().hasEnded()) {
        shared<Director>().draw();
        view.visit(shared<Renderer>(), {});
        shared<Renderer>().endFrame();
        window.present();

        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT) hear(event);
            if (const auto pressed = answerIn(window, event, view, lastButton)) return *pressed;
        }
    }
    return lastButton;
}

std::optional<int> DesktopHost::answerIn(const GlWindow& window, const SDL_Event& event, const DrawnMessageBox& view,
                                         int lastButton) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        return view.buttonAt(pointIn(window, event.button.x, event.button.y));
    if (event.type != SDL_KEYDOWN || event.key.repeat) return std::nullopt;
    if (isReturnKey(event.key.keysym.sym)) return 0;
    if (isBackKey(event.key.keysym.sym)) return lastButton;
    return std::nullopt;
}

/// SDL reports the first finger as the mouse, and SIGINT and SIGTERM as a request to quit.
void DesktopHost::handle(const SDL_Event& event) {
    auto& input = shared<Input>();
    switch (event.type) {
        case SDL_QUIT: return shared<Director>().end();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_KEYDOWN: return handle(event.key);
        case SDL_TEXTINPUT: return shared<TextInput>().insertText(event.text.text);
        case SDL_RENDER_DEVICE_RESET: return m_game.surfaceCreated(m_window->getPixelSize());
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchBegan(pointIn(*m_window, event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchEnded(pointIn(*m_window, event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.touchMoved(pointIn(*m_window, event.motion.x, event.motion.y));
            return;
        default: return;
    }
}

void DesktopHost::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return shared<View>().setFrameSize(m_window->getPixelSize());
        case SDL_WINDOWEVENT_MINIMIZED: shared<Input>().touchCancelled(); return m_game.pause();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return m_game.resume();
        default: return;
    }
}

void DesktopHost::handle(const SDL_KeyboardEvent& event) {
    auto& text = shared<TextInput>();
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_BACKSPACE) return text.deleteBackward();
    // Return, as the phone's done key does, and Tab, as a click elsewhere does, keep what was typed.
    if (isReturnKey(key) || key == SDLK_TAB) return text.endEditing();
    if (!isBackKey(key)) return;
    // While typing it puts back what the box had.
    if (text.getFocus()) return text.cancelEditing();
    if (!event.repeat) shared<Input>().backKeyPressed();
}
