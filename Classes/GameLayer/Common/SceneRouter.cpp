/*
 * Keeps one shared set of scene makers and turns each request into a faded change of scene. wire
 * has to run before the first request, because a maker that is not set fails the check and nothing
 * opens.
 */
#include "GameLayer/Common/SceneRouter.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

template <class... Args>
void fadeInto(const std::function<Scene*(Args...)>& makeScene, float fadeSeconds, Args... args) {
    if (!check(makeScene != nullptr, "the scene router has no such scene")) return;
    // The scene is made before the director hears of it, so a maker that declines leaves the
    // current scene running.
    if (Scene* scene = makeScene(args...)) shared<Director>().replaceScene(scene, fadeSeconds);
}

}  // namespace

void SceneRouter::wire(Scenes scenes) {
    shared<Scenes>() = std::move(scenes);
}

void SceneRouter::goToLoading(float fadeSeconds) {
    fadeInto(shared<Scenes>().loading, fadeSeconds);
}

void SceneRouter::goToPlay() {
    fadeInto(shared<Scenes>().play, kSceneFadeSeconds);
}

void SceneRouter::goToEditor(int level) {
    fadeInto(shared<Scenes>().editor, kSceneFadeSeconds, level);
}
