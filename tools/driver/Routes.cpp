/*
 * Common steps built on the driver: opening the map for a player at a given level, and pressing
 * things found by picture or text. A step that finds nothing throws at once, naming what was
 * sought.
 */
#include "tools/driver/Routes.h"

#include <stdexcept>

#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Player/GameUser.h"
#include "engine/time/Clock.h"

namespace {

/// The decorations come in, and the map begins to take drags.
constexpr float kMapEntrySeconds = 1.2f;

}  // namespace

void openMapAt(GameDriver& game, int level, const std::function<void(GameUser&)>& prepare) {
    game.launchAtLevel(level, [&prepare](GameUser& user) {
        // Set before `prepare`, so a caller can still put back an earlier claim.
        user.setLastDailyRewardTime(engine::shared<engine::Clock>().now());
        if (prepare) prepare(user);
    });
    game.skipTo([] { return MapLayer::scene(false); });
    if (!game.waitFor<MapLayer>()) throw std::runtime_error("the map does not open");
    game.pass(kMapEntrySeconds);
}

void press(GameDriver& game, std::string_view picture, float seconds) {
    if (!game.tapPicture(picture)) throw std::runtime_error("not on screen: " + std::string(picture));
    game.pass(seconds);
}

// Waits only the tap's own two frames, unlike `press`.
void pressText(GameDriver& game, std::string_view text) {
    const engine::Node* label = game.findText(text);
    if (!label) throw std::runtime_error("no such text on screen: " + std::string(text));
    game.tap(*label);
}
