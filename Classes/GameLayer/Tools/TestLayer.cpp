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

TextItem* item(std::string_view text, MenuItem::Callback action = {}) {
    return TextItem::create(text, std::move(action), fontSize());
}

const std::vector<ZTResolution>& supportedResolutions() {
    return ZTResolutionHelper::sharedResolutionHelper().getSupportResolutions();
}

MenuItem* languageSwitch() {
    auto* toggle = MenuItemToggle::create({item(toolText("ChooseEnglish")), item(toolText("ChooseChinese"))});
    toggle->setSelectedIndex(ZTLanguageHelper::isChinese());
    toggle->setCallback([toggle] {
        ZTLanguageHelper::setCurrentLanguage(toggle->getSelectedIndex() == 1 ? kZTLanguageChinese : kZTLanguageEnglish);
    });
    return toggle;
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
    toggle->setSelectedIndex(static_cast<int>(supportedResolutions().size()));
    return toggle;
}

MenuItem* editorModeSwitch() {
    TextItem* mode = item(toolText("EditorModeOff"));
    mode->setCallback([mode] {
        CONFIG_VERSION() = !CONFIG_VERSION();
        mode->setText(toolText(CONFIG_VERSION() ? "EditorModeOn" : "EditorModeOff"));
    });
    return mode;
}

}  // namespace

Scene* TestLayer::scene(bool languageTest, bool resolutionTest, FitResolution fitResolution) {
    const bool hasChoice = languageTest || (resolutionTest && supportedResolutions().size() > 1);
    if (!hasChoice) return SplashLayer::scene();
    return Scene::create(make<TestLayer>(languageTest, resolutionTest, std::move(fitResolution)));
}

TestLayer::TestLayer(bool languageTest, bool resolutionTest, FitResolution fitResolution)
    : m_fitResolution(std::move(fitResolution)) {
    placeOn(this, toolLabel(toolText("ChooseTestLanguageAndResolution"), fontSize()),
            {winSize().width / 2, winSize().height - kTitleDepth});

    Menu* menu = addChild(Menu::create());
    if (languageTest) menu->addChild(languageSwitch());
    if (resolutionTest) m_resolutionSwitch = menu->addChild(resolutionSwitch());
    menu->addChild(item(toolText("EnterGame"), [this] { enterSplash(); }));
    menu->addChild(editorModeSwitch());
    menu->alignItemsVertically();
}

void TestLayer::enterSplash() {
    if (m_resolutionSwitch && m_resolutionSwitch->getSelectedIndex() < std::ssize(supportedResolutions())) {
        const ZTResolution chosen = supportedResolutions()[m_resolutionSwitch->getSelectedIndex()];
        ZTResolutionHelper::sharedResolutionHelper().setSupportResolutions({chosen});
        m_fitResolution();
    }
    shared<Director>().replaceScene(SplashLayer::scene(), kSceneFadeSeconds);
}
