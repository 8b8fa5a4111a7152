/*
 * Builds a start menu from the switches it is given and goes on to the splash scene. The scene
 * function skips the menu when there is nothing to choose. Language and editor mode take effect as
 * soon as they are tapped, while the resolution is only read from its switch on entering the game.
 * It must then be applied before the splash scene is created.
 */
#include "GameLayer/Tools/TestLayer.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/SplashLayer.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"
#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kTitleDepth = 50;

float fontSize() {
    return ZTResNumber(24, 24, 30, 30, 60).floatValue();
}

// The action may be left out and set later, which an item needs when its callback has to refer to
// the item itself.
TextItem* item(std::string_view text, MenuItem::Callback action = {}) {
    return TextItem::create(text, std::move(action), fontSize());
}

const std::vector<ZTResolution>& supportedResolutions() {
    return ZTResolutionHelper::sharedResolutionHelper().getSupportResolutions();
}

/// Each supported resolution, then the automatic choice, which shows first.
MenuItemToggle* resolutionSwitch() {
    std::vector<MenuItem*> choices;
    for (const ZTResolution& resolution : supportedResolutions()) {
        const std::string folder = ZTResolution::getDefaultSearchPath(resolution.getResolutionType());
        choices.push_back(item(toolText("Resolution") + ":" + folder));
    }
    choices.push_back(item(toolText("ResolutionAuto")));
    auto* toggle = MenuItemToggle::create(choices);
    // The automatic choice was added last, so its index equals the number of resolutions: with
    // three of them, 0 to 2 are resolutions and 3 is automatic. enterSplash relies on this.
    toggle->setSelectedIndex(static_cast<int>(supportedResolutions().size()));
    return toggle;
}

}  // namespace

Scene* TestLayer::scene(bool languageTest, bool resolutionTest, FitResolution fitResolution) {
    // A language test is enough by itself, but a resolution test needs at least two resolutions to
    // offer a choice.
    const bool hasChoice = languageTest || (resolutionTest && supportedResolutions().size() > 1);
    // The fitResolution callback is dropped uncalled on this path.
    if (!hasChoice) return SplashLayer::scene();
    return Scene::create(make<TestLayer>(languageTest, resolutionTest, std::move(fitResolution)));
}

TestLayer::TestLayer(bool languageTest, bool resolutionTest, FitResolution fitResolution)
    : languageTest(languageTest), resolutionTest(resolutionTest), m_fitResolution(std::move(fitResolution)) {
    createLayerForTest();
}

void TestLayer::createLayerForTest() {
    placeOn(this, toolLabel(toolText("ChooseTestLanguageAndResolution"), fontSize()),
            {winSize().width / 2, winSize().height - kTitleDepth});

    Menu* menu = addChild(Menu::create());
    if (languageTest) {
        auto* toggle = MenuItemToggle::create({item(toolText("ChooseEnglish")), item(toolText("ChooseChinese"))});
        // The truth value serves as the index, so English must stay at 0 and Chinese at 1;
        // switchLanguage reads the index the same way.
        toggle->setSelectedIndex(ZTLanguageHelper::isChinese());
        toggle->setCallback([this, toggle] { switchLanguage(toggle); });
        menu->addChild(toggle);
    }
    if (resolutionTest) {
        // Stays null without a resolution test, and enterSplash checks for that.
        m_resolutionSwitch = menu->addChild(resolutionSwitch());
        m_resolutionSwitch->setCallback([this] { switchResolution(); });
    }
    menu->addChild(item(toolText("EnterGame"), [this] { enterSplash(); }));
    TextItem* mode = menu->addChild(item(toolText("EditorModeOff")));
    mode->setCallback([this, mode] { switchEditMode(mode); });
    // Comes last so that every item is in the menu when it is laid out.
    menu->alignItemsVertically();
}

void TestLayer::switchLanguage(MenuItemToggle* toggle) {
    ZTLanguageHelper::setCurrentLanguage(toggle->getSelectedIndex() == 1 ? kZTLanguageChinese : kZTLanguageEnglish);
}

void TestLayer::switchEditMode(TextItem* item) {
    // Flips the setting in place, and the caption is then chosen from the new value.
    CONFIG_VERSION() = !CONFIG_VERSION();
    item->setText(toolText(CONFIG_VERSION() ? "EditorModeOn" : "EditorModeOff"));
}

void TestLayer::enterSplash() {
    // With no switch, or with the automatic choice at the index just past the list, the supported
    // resolutions are left alone.
    if (m_resolutionSwitch && m_resolutionSwitch->getSelectedIndex() < std::ssize(supportedResolutions())) {
        // Copied, because the next call replaces the list from which it is taken.
        const ZTResolution chosen = supportedResolutions()[m_resolutionSwitch->getSelectedIndex()];
        ZTResolutionHelper::sharedResolutionHelper().setSupportResolutions({chosen});
        // Runs after the list is narrowed to the chosen one and before the splash scene is built.
        // The callback must not be empty here, or the call throws.
        m_fitResolution();
    }
    shared<Director>().replaceScene(SplashLayer::scene(), kSceneFadeSeconds);
}
