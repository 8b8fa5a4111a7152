/// The tips that slide down from the top of a scene to show how far the daily missions have come.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}
class GameData;
enum ActivityTaskType : int;

/// The kinds of mission that a level has counted towards, when it is left before its end.
std::vector<ActivityTaskType> missionsAdvancedBy(const GameData& game);

/// Shows the first two of these kinds of mission that have something to tell. The pictures are those of `folder`
/// ("PlayLayerUI", "MapLayerUI"), whose sheet the scene keeps in use along with "Font/ActivityTipsFont.plist".
void showMissionTips(engine::Node& scene, const std::vector<ActivityTaskType>& types, const std::string& folder,
                     int zOrder);
