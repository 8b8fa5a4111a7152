/*
 * Makes the labels, menus and text items of the tool screens, and shows notices in the running
 * scene. Text items and notices both get their words from `toolLabel`, so a change of font there
 * reaches them all.
 */
#include "GameLayer/Tools/Views/ToolWidgets.h"

#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr int kNoticeTag = 4001;
constexpr int kNoticeZOrder = 10000;
constexpr float kNoticeSeconds = 5;
constexpr float kNoticeFontSize = 24;
constexpr float kNoticeMargin = 24;
constexpr Color kNoticeColor{190, 40, 60};

}  // namespace

std::string toolText(std::string_view key) {
    return zentar::ZTLocalizedString::getLocalizedString(key, "Text/TestText.plist");
}

Label* toolLabel(std::string_view text, float fontSize, Color color) {
    Label* label = Label::create(text, kSystemFontName, fontSize);
    label->setColor(color);
    return label;
}

Menu* toolMenu() {
    Menu* menu = Menu::create();
    menu->setPosition({});
    menu->setTouchPriority(kToolMenuPriority);
    return menu;
}

TextItem::TextItem(std::string_view text, float fontSize, Callback callback)
    : MenuItemLabel(toolLabel(text, fontSize), std::move(callback)) {}

// The cast holds because the constructor passes a `Label`. The fit comes after the new text, whose
// size it needs.
void TextItem::setText(std::string_view text) {
    static_cast<Label*>(getLabel())->setString(text);
    fitLabel();
}

void showNotice(std::string_view text) {
    Label* label = toolLabel(text, kNoticeFontSize);
    // The width is set before the height is read, as wrapping decides the height: a text 60 high
    // gives a band of 108.
    label->setDimensions({winSize().width - 2 * kNoticeMargin, 0});
    const Size size{winSize().width, label->getContentSize().height + 2 * kNoticeMargin};
    ColorLayer* band = ColorLayer::create(kNoticeColor, kOpaque, size);
    band->setPosition(winSize().centre() - size.centre());
    centreOn(band, label);
    band->runAction(sequence(delay(kNoticeSeconds), removeSelf()));

    // A scene must be running. The former notice goes first, so that two never overlap and the tag
    // stays with one node.
    Scene* scene = shared<Director>().getRunningScene();
    scene->removeChildByTag(kNoticeTag);
    scene->addChild(band, kNoticeZOrder, kNoticeTag);
}
