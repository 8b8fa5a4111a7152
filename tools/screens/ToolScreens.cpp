/// The developer's start screen, the stock particles and the level editor, which on a phone only says what it needs.

#include <stdexcept>

#include "GameApp.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/TestLayer.h"
#include "engine_extension/Utilities/ParticleUtil.h"
#include "tools/driver/Routes.h"
#include "tools/screens/Screens.h"

namespace {

void showStartScreen(GameDriver& game) {
    game.launch();
    // The scene is made by a function that the driver calls, so it comes into being only after the
    // launch has set up the engine.
    game.skipTo([] { return TestLayer::scene(true, true, GameApp::fitResolution); });
}

// The name carries the number of the enumerator, so reordering `ParticleType` would rename the
// pictures.
Screen particles(ParticleType type) {
    return {"particles-" + std::to_string(static_cast<int>(type)), [type](GameDriver& game) {
                openMapAt(game, 2);
                auto* system = ParticleUtil::createWithParticleType(type);
                // Stops with the name of the file when the system could not be made, before the
                // pointer is used.
                if (!system) throw std::runtime_error("missing: " + ParticleUtil::getPlistFile(type));
                // Added beside the map and not inside it, so that the position is measured in the
                // window and does not shift with the map's scrolling.
                game.find<MapLayer>()->getParent()->addChild(system, 1)->setPosition(engine::winSize().centre());
                game.pass(0.4f);
            }};
}

Screen editor(const std::string& name, int level, const char* item) {
    return {"editor-" + name, [level, item](GameDriver& game) {
                openMapAt(game, level);
                SceneRouter::goToEditor(level);
                // The editor may not come up, and then there is no item to press. The press is
                // skipped and the picture shows what appeared instead. `item` is kept as a
                // pointer, so it must be a literal.
                if (game.waitFor<ConfigLayer>(1)) pressText(game, item);
                game.pass(0.5f);
            }};
}

const Screens kScreens{
    {"developer-start", showStartScreen}, particles(ParticleType::CoinUpsideDown), particles(ParticleType::CoinWater),
    particles(ParticleType::CoinRain),    particles(ParticleType::Comet),          particles(ParticleType::Explode),
    particles(ParticleType::Firework),    editor("terrain", 60, "地形"),           editor("dots", 107, "点点"),
    editor("effects", 90, "特效"),        editor("form", 1, "基本信息"),
};

}  // namespace
