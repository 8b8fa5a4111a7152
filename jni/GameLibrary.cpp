/*
 * Passes the host's surface, pause and resume events on to the app and the engine, with two flags
 * that tell a first call from a repeat.
 */
#include "jni/GameLibrary.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

void GameLibrary::surfaceCreated(Size pixels) {
    shared<View>().setFrameSize(pixels);
    // The flag is set before onLaunch runs and whatever it returns, so the app is launched once at
    // most.
    if (std::exchange(m_launched, true)) return shared<Renderer>().restoreContext();
    if (!m_app.onLaunch()) shared<Director>().end();
}

void GameLibrary::pause() {
    // A pause before the first surface is ignored and leaves m_paused false, so the resume that
    // follows it does nothing either.
    if (m_launched && !std::exchange(m_paused, true)) m_app.onEnterBackground();
}

void GameLibrary::resume() {
    if (std::exchange(m_paused, false)) m_app.onEnterForeground();
}
