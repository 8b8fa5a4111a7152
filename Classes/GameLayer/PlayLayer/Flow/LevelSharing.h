/// Shares a won level on the social network, and answers the outcome.
#pragma once

namespace engine {
class Node;
}
class GameData;

namespace level_sharing {

void shareGame(const GameData& result);
/// Only the first share ever is rewarded, and shows a dialog.
void showShareSucAlert(engine::Node& scene);
void showShareFailAlert(engine::Node& scene);

}  // namespace level_sharing
