/*
 * Steps and draws the running scene and moves between scenes. A request only records the change
 * and suspends input; step begins it after the actions and the scheduler have run, so the running
 * scene is not swapped under their callbacks. With a fade, the leaving scene stays until the time
 * is up; otherwise it is retired at once. Scenes covered by a push rest in a stack until popped.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/time/ActionPlayer.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    request(scene, fadeSeconds, false);
}

void Director::pushScene(Scene* scene, float fadeSeconds) {
    request(scene, fadeSeconds, true);
}

void Director::popScene() {
    // A push that has not begun is undone; one that is fading in leaves the scene below at rest first.
    if (m_change && m_change->keepsOld) return retire(std::exchange(m_change, std::nullopt)->scene, false);
    if (m_fade && m_fade->keepsOld) finishFade();
    if (m_resting.empty()) return end();
    replaceScene(m_resting.back());
    m_resting.pop_back();
}

void Director::request(Scene* scene, float fadeSeconds, bool keepsOld) {
    if (!check(scene && scene != m_running, "the next scene must be a new one")) return;
    // A waiting scene that is displaced gets retired, but asking for the same one again only
    // changes its terms.
    if (m_change && m_change->scene != scene) retire(m_change->scene, false);
    m_change = Change{scene, fadeSeconds, keepsOld};
    shared<Input>().setSuspended(true);
}

void Director::step(float dt) {
    if (!m_animating) return;
    shared<Clock>().step(dt);
    shared<Renderer>().advanceTime(dt);
    shared<ActionPlayer>().update(dt);
    shared<Scheduler>().update(dt);

    if (m_fade) {
        m_fade->elapsed += dt;
        // A new change cuts the fade short, so that there is only one leaving scene at a time.
        if (m_fade->elapsed >= m_fade->seconds || m_change) finishFade();
    }
    if (m_change) beginChange();
    shared<Input>().setSuspended(isChangingScene());
    drainAutoreleasePool();
}

void Director::beginChange() {
    // Comes before the swap, so layers holding the finger hear of it while their scene is still
    // running.
    shared<Input>().touchCancelled();
    // Emptied before enter runs, so a request made in there is kept for the next step.
    const Change change = *std::exchange(m_change, std::nullopt);
    const RefPtr<Scene> leaving = std::exchange(m_running, change.scene);
    if (change.fadeSeconds > 0) {
        m_fade = Fade{leaving, change.fadeSeconds, change.keepsOld};
        change.scene->enter();
        return;
    }
    retire(leaving, change.keepsOld);
    change.scene->enter();
    change.scene->finishEntry();
}

void Director::finishFade() {
    const Fade fade = *std::exchange(m_fade, std::nullopt);
    retire(fade.leaving, fade.keepsOld);
    m_running->finishEntry();
}

void Director::retire(Scene* scene, bool kept) {
    if (!scene) return;
    scene->exit();
    if (kept) {
        m_resting.emplace_back(scene);
    } else {
        // Only a scene that will not return is cleaned up; a resting one has merely exited.
        scene->cleanUp();
        autorelease(scene);
    }
}

void Director::draw() {
    auto& renderer = shared<Renderer>();
    renderer.beginFrame(shared<View>());
    // A fade has more than 0 seconds, so the division holds. Without one the progress is 1, which
    // picks the running scene.
    const float progress = m_fade ? m_fade->elapsed / m_fade->seconds : 1;
    if (Scene* shown = progress < 0.5f ? m_fade->leaving : m_running) shown->visit(renderer, {});
    if (m_fade) {
        // Darkness climbs to 1 at the middle and falls again: a progress of 0.25 gives 0.5. The
        // scenes thus swap under full black.
        const float darkness = std::clamp(1 - std::abs(2 * progress - 1), 0.f, 1.f);
        renderer.fillRect({{}, winSize()}, {}, kBlack, static_cast<std::uint8_t>(darkness * kOpaque));
    }
    renderer.endFrame();
}

void Director::removeAllScenes() {
    if (m_fade) retire(std::exchange(m_fade, std::nullopt)->leaving, false);
    retire(std::exchange(m_running, nullptr), false);
    if (m_change) retire(std::exchange(m_change, std::nullopt)->scene, false);
    for (Scene* scene : std::exchange(m_resting, {})) retire(scene, false);
}

void shutDown() {
    // Asking only for instances that exist avoids creating one during the shutdown.
    if (auto* director = sharedIfCreated<Director>()) director->removeAllScenes();
    // Ended actions and schedules still hold what they captured, which may need any shared instance as it dies.
    if (auto* player = sharedIfCreated<ActionPlayer>()) player->clear();
    if (auto* scheduler = sharedIfCreated<Scheduler>()) scheduler->clear();
    resetSharedInstances();
}

}  // namespace engine
