/// What the title and the map have in common: their menu, their music, and the dialogs that both offer.
#pragma once

#include <functional>

namespace engine {
class Layer;
class Menu;
}  // namespace engine

/// The menu of the scene's fixed buttons, which hears of a touch before the level buttons do.
engine::Menu* addSceneMenu(engine::Layer& scene);
/// The click of a button, then the action.
std::function<void()> withClick(std::function<void()> action);
void playTitleMusic();

void rateItemAction(engine::Layer& scene);
/// The next featured game or, when there is none, the page of all our games.
void moreGameItemAction(engine::Layer& scene);
/// The featured game's dialog leaves the back key to its scene. Returns whether it was there.
bool dismissFeatureAlert(engine::Layer& scene);
