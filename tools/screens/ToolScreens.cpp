/// The developer's start screen and the level editor. On the phones' designs the editor only says what it needs.

#include "GameApp.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/TestLayer.h"
#include "tools/driver/Routes.h"
#include "tools/screens/Screens.h"

namespace {

void showStartScreen(GameDriver& game) {
    game.launch();
    game.skipTo([] { return TestLayer::scene(true, true, GameApp::fitResolution); });
}

Screen editor(const std::string& name, int level, const char* item) {
    return {"editor-" + name, [level, item](GameDriver& game) {
                openMapAt(game, level);
                SceneRouter::goToEditor(level);
                if (game.waitFor<ConfigLayer>(1)) pressText(game, item);
                game.pass(0.5f);
            }};
}

const Screens kScreens{
    {"developer-start", showStartScreen}, editor("terrain", 60, "地形"), editor("dots", 107, "点点"),
    editor("effects", 90, "特效"),        editor("form", 1, "基本信息"),
};

}  // namespace
