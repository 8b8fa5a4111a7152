/*
 * Makes a black text item that asks SceneRouter for the editor. The level is copied into the
 * callback when the link is made.
 */
#include "GameLayer/Common/Widgets/EditorLink.h"

#include "GameLayer/Common/SceneRouter.h"
#include "engine/text/Label.h"

using namespace engine;

MenuItem* editorLink(int level, float fontSize) {
    Label* label = Label::create("点我配置", kSystemFontName, fontSize);
    label->setColor(kBlack);
    return MenuItemLabel::create(label, [level] { enterConfigLayer(level); });
}

void enterConfigLayer(int level) {
    SceneRouter::goToEditor(level);
}
