/*
 * Builds a booster's picture twice, for the normal and the pressed state, and keeps the marks on
 * both alike. A node can have only one parent, so each face carries its own badge, count and
 * signs, and refresh writes to both sets whichever face is showing.
 */
#include "GameLayer/Common/Widgets/ChooseItemButton.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

bool ChooseItemButton::initWithType(int type, std::string_view folder, Callback action) {
    // createFace reads the type for the picture's name, so it is set before either face is made.
    m_type = type;
    setNormalImage(createFace(std::string(folder)));
    setSelectedImage(createFace(std::string(folder)));
    showPressed(*getSelectedImage(), Pressed::Faded);
    setCallback(std::move(action));
    // The faces are made with every mark visible; this hides them until the owner gives the real
    // state.
    refresh(0, false, false);
    return true;
}

Node* ChooseItemButton::createFace(const std::string& folder) {
    constexpr ZTResFactors at{0.53f, 0.65f};
    Sprite* face = sprite(format("%s/props_%d.png", folder.c_str(), m_type));
    Sprite* badge = placeOn(face, sprite(folder + "/bg_number.png"), at(160, 156));
    m_marks.push_back({
        .badge = badge,
        .count = centreOn(badge, numberLabel(0, "ItemNumFont")),
        .chosen = placeOn(face, sprite(folder + "/choosed.png"), at(166, 36)),
        .plus = placeOn(face, sprite(folder + "/plus.png"), resPoint({170, 20}, {90.1, 15}, {110.5, 13})),
    });
    return face;
}

void ChooseItemButton::refresh(int count, bool chosen, bool plus) {
    for (const Marks& marks : m_marks) {
        marks.count->setString(std::to_string(count));
        marks.badge->setVisible(count != 0);
        marks.chosen->setVisible(chosen);
        marks.plus->setVisible(plus);
    }
}
