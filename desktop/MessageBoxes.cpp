/*
 * Lays a message box out as nodes and tells which button a point hits. The card and its contents
 * are measured in units of a window 480 wide, and scaling the card fits them to the real one. The
 * buttons keep the order of the box's texts, so an index into m_buttons is also the answer.
 */
#include "desktop/MessageBoxes.h"

#include <algorithm>
#include <cmath>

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

DrawnMessageBox::DrawnMessageBox(const MessageBox& box)
    : ColorLayer(kBlack, kShadeOpacity), m_card(addChild(ColorLayer::create(kPaper))) {
    addButtons(*m_card, box.buttons);

    // Built from the bottom up, so the message comes before the title. The buttons and their
    // margins take 88; a message 60 high sits at 88 and puts the title at 168.
    float height = kButtonHeight + 2 * kMargin;
    for (Label* label : {words(box.message, kTextSize, kInk, {kInnerWidth, 0}),
                         words(box.title, kTitleSize, kInk, {kInnerWidth, 0})}) {
        m_card->addChild(label)->setPosition({kMargin, height});
        height += label->getContentSize().height + kMargin;
    }
    m_card->setContentSize({kCardWidth, height});
    m_card->setIgnoreAnchorForPosition(false);
    m_card->setPosition(winSize().centre());
    // A window 768 wide gives 1.6, and so a card 672 wide.
    m_card->setScale(winSize().width / kLayoutWidth);
}

Size DrawnMessageBox::windowFor(const MessageBox& box) {
    // The shade shows as an even frame round the card.
    constexpr float kFrame = kLayoutWidth - kCardWidth;
    // The content size is unscaled, so the present window's width does not matter: a card 218 high
    // gives 480 by 278.
    return {kLayoutWidth, std::ceil(DrawnMessageBox(box).m_card->getContentSize().height + kFrame)};
}

void DrawnMessageBox::addButtons(Node& card, const std::vector<std::string>& texts) {
    // The last button needs no gap after it, hence the margin added. Two buttons have a pitch of
    // 200 and are 180 wide, at 20 and 220. An empty list counts as one, to avoid dividing by zero.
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
