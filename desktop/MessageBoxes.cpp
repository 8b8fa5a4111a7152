#include "desktop/MessageBoxes.h"

#include <SDL.h>

#include <algorithm>

#include "engine/text/Label.h"

using namespace engine;

namespace {

// The card is laid out for a window of this width, and scaled to the real one.
constexpr float kLayoutWidth = 480;
constexpr float kCardWidth = 420;
constexpr float kMargin = 20;
constexpr float kInnerWidth = kCardWidth - 2 * kMargin;
constexpr float kButtonHeight = 48;
constexpr float kTitleSize = 24;
constexpr float kTextSize = 18;

constexpr std::uint8_t kShadeOpacity = 170;
constexpr Color kPaper{250, 250, 247};
constexpr Color kInk{40, 48, 66};
constexpr Color kFirstButton{24, 128, 140};
constexpr Color kOtherButton{104, 112, 128};

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char byte) { return byte < 0x80; });
}

/// Placed by its bottom-left corner. A height of 0 fits the text.
Label* words(const std::string& text, float fontSize, Color color, Size room) {
    Label* label = Label::create(text, kSystemFontName, fontSize);
    label->setDimensions(room);
    label->setAlignment(TextAlignment::Centre, VerticalAlignment::Centre);
    label->setAnchorPoint(kAnchorBottomLeft);
    label->setColor(color);
    return label;
}

}  // namespace

std::optional<int> showNativeMessageBox(const MessageBox& box) {
    if (!isAscii(box.title + box.message) || !std::all_of(box.buttons.begin(), box.buttons.end(), isAscii))
        return std::nullopt;

    const int last = static_cast<int>(box.buttons.size()) - 1;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = 0; i <= last; ++i) {
        const Uint32 keys = (i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0) |
                            (i == last ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0);
        buttons.push_back({keys, i, box.buttons[i].c_str()});
    }
    const SDL_MessageBoxData data{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  .window = SDL_GL_GetCurrentWindow(),
                                  .title = box.title.c_str(),
                                  .message = box.message.c_str(),
                                  .numbuttons = last + 1,
                                  .buttons = buttons.data()};
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) return std::nullopt;
    return pressed < 0 ? last : pressed;
}

DrawnMessageBox::DrawnMessageBox(const MessageBox& box) : ColorLayer(kBlack, kShadeOpacity) {
    Node* card = addChild(ColorLayer::create(kPaper));
    addButtons(*card, box.buttons);

    float height = kButtonHeight + 2 * kMargin;
    for (Label* label : {words(box.message, kTextSize, kInk, {kInnerWidth, 0}),
                         words(box.title, kTitleSize, kInk, {kInnerWidth, 0})}) {
        card->addChild(label)->setPosition({kMargin, height});
        height += label->getContentSize().height + kMargin;
    }
    card->setContentSize({kCardWidth, height});
    card->setIgnoreAnchorForPosition(false);
    card->setPosition(winSize().centre());
    card->setScale(winSize().width / kLayoutWidth);
}

void DrawnMessageBox::addButtons(Node& card, const std::vector<std::string>& texts) {
    const float pitch = (kInnerWidth + kMargin) / static_cast<float>(std::max<std::size_t>(texts.size(), 1));
    const Size size{pitch - kMargin, kButtonHeight};
    for (const std::string& text : texts) {
        Node* button =
            card.addChild(ColorLayer::create(m_buttons.empty() ? kFirstButton : kOtherButton, kOpaque, size));
        button->setPosition({kMargin + pitch * static_cast<float>(m_buttons.size()), kMargin});
        button->addChild(words(text, kTextSize, kWhite, size));
        m_buttons.push_back(button);
    }
}

std::optional<int> DrawnMessageBox::buttonAt(Point point) const {
    for (int i = 0; i < std::ssize(m_buttons); ++i)
        if (m_buttons[i]->worldBoundingBox().contains(point)) return i;
    return std::nullopt;
}
